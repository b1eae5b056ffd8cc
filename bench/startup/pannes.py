#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts of the program against a desktop that lets it down: how long until
the user has something (a window, or the end of the start), median of RUNS.

    bench/startup/pannes.sh [ZELMOT] [RUNS]   (runs this under Xvfb and a
                                               private session bus)

Each case prints its median and its range. A start that shows nothing
within LIMITE seconds is reported as such and ended.
"""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ZELMOT = os.path.abspath(sys.argv[1])
TOURS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
LIMITE = 60.0
ICI = os.path.dirname(os.path.abspath(__file__))
ESSAIS = os.path.join(ICI, "..", "..", "tests", "app")
PYTHON = "/usr/bin/python3"


def environnement(dossier, **en_plus):
    env = dict(os.environ)
    env.update(QT_LOGGING_RULES="qt.widgets.painting=true;zelmot.instance.info=true",
               QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=dossier)
    for cle in ("XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"):
        env.pop(cle, None)
    env.update(en_plus)
    return env


def lance(dossier, **en_plus):
    return subprocess.Popen([ZELMOT], env=environnement(dossier, **en_plus), stderr=subprocess.PIPE,
                            stdout=subprocess.DEVNULL)


def issue(p, debut):
    """Reads the start's stderr until its first frame or its end: what the
    user got and after how long (ms)."""
    lu = b""
    os.set_blocking(p.stderr.fileno(), False)
    while time.monotonic() - debut < LIMITE:
        morceau = p.stderr.read() or b""
        lu += morceau
        if b"Flushing" in lu:
            return "window", (time.monotonic() - debut) * 1000
        if p.poll() is not None:
            lu += p.stderr.read() or b""
            if b"Flushing" in lu:
                return "window", (time.monotonic() - debut) * 1000
            etat = p.returncode
            quoi = f"end, status {etat}" if etat >= 0 else f"killed by signal {-etat}"
            return quoi, (time.monotonic() - debut) * 1000
        time.sleep(0.002)
    return f"nothing within {LIMITE:.0f} s", None


def arrete(p):
    if p.poll() is None:
        os.kill(p.pid, signal.SIGCONT)
        p.kill()
    p.wait()


def auxiliaire(*arguments):
    a = subprocess.Popen([PYTHON, *arguments], stdout=subprocess.PIPE)
    assert a.stdout.readline() == b"pret\n"
    return a


def mesure(nom, un_tour):
    issues, temps = [], []
    for _ in range(TOURS):
        with tempfile.TemporaryDirectory() as dossier:
            os.chmod(dossier, 0o700)
            quoi, ms = un_tour(dossier)
            issues.append(quoi)
            if ms is not None:
                temps.append(ms)
    quoi = max(set(issues), key=issues.count)
    if temps:
        print(f"{nom}: {quoi}, median {statistics.median(temps):.0f} ms "
              f"({min(temps):.0f}-{max(temps):.0f}, {len(temps)} runs)", flush=True)
    else:
        print(f"{nom}: {quoi} ({TOURS} runs)", flush=True)


def avec_auxiliaire(script, mode, bus=False):
    """A start beside a stand-in (tests/app/SCRIPT MODE): a fake bus of its
    own when `bus`, else another program on the session bus."""
    def tour(dossier):
        socket = os.path.join(dossier, "bus")
        a = auxiliaire(os.path.join(ESSAIS, script), mode, *([socket] if bus else []))
        try:
            p = lance(dossier, **({"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + socket} if bus else {}))
            r = issue(p, time.monotonic())
            arrete(p)
            return r
        finally:
            a.kill()
            a.wait()
    return tour


def apres_instance(quoi):
    """A start beside a running instance that `quoi` was done to."""
    def tour(dossier):
        premiere = lance(dossier)
        issue(premiere, time.monotonic())
        try:
            quoi(premiere)
            p = lance(dossier)
            r = issue(p, time.monotonic())
            arrete(p)
            return r
        finally:
            arrete(premiere)
    return tour


def apres_gros_message(dossier):
    """One 64 MiB message to the instance, then starts until one hands over
    (the instance reads the message for seconds, a start meanwhile runs its
    own window): from the message sent to that start's end."""
    premiere = lance(dossier)
    issue(premiere, time.monotonic())
    try:
        debut = time.monotonic()
        subprocess.run([PYTHON, os.path.join(ESSAIS, "gros-message.py"), "jeton", "63"], check=True)
        while time.monotonic() - debut < LIMITE:
            p = lance(dossier)
            quoi, _ = issue(p, time.monotonic())
            arrete(p)
            if quoi == "end, status 0":
                return "handed over", (time.monotonic() - debut) * 1000
        return f"no hand-over within {LIMITE:.0f} s", None
    finally:
        arrete(premiere)


def fenetres():
    """The program's windows shown on the display."""
    liste = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    return liste.count('"Zelmot par ')


def flux_fermes(dossier):
    """A start with stdin, stdout and stderr closed and a warning of Qt's due
    (no runtime folder): until its window shows, seen on the display."""
    debut = time.monotonic()
    p = subprocess.Popen([ZELMOT], env=environnement(dossier, XDG_RUNTIME_DIR=""), stdin=None,
                         stdout=None, stderr=None, preexec_fn=lambda: [os.close(fd) for fd in (0, 1, 2)])
    try:
        while time.monotonic() - debut < LIMITE / 4:
            if fenetres():
                return "window", (time.monotonic() - debut) * 1000
            if p.poll() is not None:
                return f"end, status {p.returncode}", (time.monotonic() - debut) * 1000
            time.sleep(0.01)
        return f"nothing within {LIMITE / 4:.0f} s", None
    finally:
        arrete(p)
        while fenetres():
            time.sleep(0.01)


def sans_affichage(dossier):
    p = lance(dossier, DISPLAY=":4242")
    r = issue(p, time.monotonic())
    arrete(p)
    return r


def rafale(n):
    """n starts at once: the slowest of those that hand over, from exec to
    their end, and the windows left."""
    def tour(dossier):
        debut = time.monotonic()
        tous = [lance(dossier) for _ in range(n)]
        fins = {}
        while len(fins) < n - 1 and time.monotonic() - debut < LIMITE:
            for p in tous:
                if p.pid not in fins and p.poll() is not None:
                    fins[p.pid] = (time.monotonic() - debut) * 1000
            time.sleep(0.005)
        time.sleep(1)
        restants = sum(1 for p in tous if p.poll() is None)
        for p in tous:
            p.stderr.close()
            arrete(p)
        if len(fins) < n - 1:
            return f"{restants} running", None
        return f"{restants} running", max(fins.values())
    return tour


mesure("bus that accepts and never answers", avec_auxiliaire("bus-factice.py", "muet", bus=True))
mesure("bus silent after the handshake", avec_auxiliaire("bus-factice.py", "apres-poignee", bus=True))
mesure("bus silent after Hello", avec_auxiliaire("bus-factice.py", "apres-hello", bus=True))
mesure("stopped instance", apres_instance(lambda p: os.kill(p.pid, signal.SIGSTOP)))
mesure("name owner that never answers", avec_auxiliaire("squatteur.py", "muet"))
mesure("name owner that answers an error", avec_auxiliaire("squatteur.py", "erreur"))
mesure("no reachable display", sans_affichage)
mesure("stdin, stdout and stderr closed, window seen", flux_fermes)
mesure("hand-over after a 63 MiB message to the instance", apres_gros_message)
mesure("burst of 50 starts, slowest hand-over", rafale(50))
