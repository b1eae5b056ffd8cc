#!/usr/bin/python3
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


def bus_factice(mode):
    def tour(dossier):
        socket = os.path.join(dossier, "bus")
        faux = auxiliaire(os.path.join(ESSAIS, "bus-factice.py"), mode, socket)
        try:
            p = lance(dossier, DBUS_SESSION_BUS_ADDRESS="unix:path=" + socket)
            r = issue(p, time.monotonic())
            arrete(p)
            return r
        finally:
            faux.kill()
            faux.wait()
    return tour


def instance_arretee(dossier):
    premiere = lance(dossier)
    issue(premiere, time.monotonic())
    os.kill(premiere.pid, signal.SIGSTOP)
    try:
        p = lance(dossier)
        r = issue(p, time.monotonic())
        arrete(p)
        return r
    finally:
        arrete(premiere)


def squatteur(mode):
    def tour(dossier):
        s = auxiliaire(os.path.join(ESSAIS, "squatteur.py"), mode)
        try:
            p = lance(dossier)
            r = issue(p, time.monotonic())
            arrete(p)
            return r
        finally:
            s.kill()
            s.wait()
    return tour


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


mesure("bus that accepts and never answers", bus_factice("muet"))
mesure("bus silent after the handshake", bus_factice("apres-poignee"))
mesure("stopped instance", instance_arretee)
mesure("name owner that never answers", squatteur("muet"))
mesure("name owner that answers an error", squatteur("erreur"))
mesure("no reachable display", sans_affichage)
mesure("burst of 50 starts, slowest hand-over", rafale(50))
