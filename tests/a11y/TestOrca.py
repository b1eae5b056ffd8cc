# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program heard through Debian's own screen reader, Orca, as a blind
user hears it: Orca runs unmodified, in French, with its debug log as the
transcript of what it would say ("SPEECH OUTPUT" lines; no synthesizer is
needed), and the program is driven with real key presses. Each step waits
for what it should hear with a generous deadline, then for the speech to
settle, and checks what was said, in what order and how many times.

    TestOrca.py ZELMOT [Ecoute.test_...]   (inside a session bus and an X display)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from Programme import Attend, Pompe, Programme

EXECUTABLE = None
DELAI_ORCA = 120.0  # Orca's start on a loaded machine: far above the usual 5 s
DELAI = 30.0  # what a key should make Orca say
CALME = 2.0  # seconds without new speech before a step is judged

# Orca's log: each entry starts with its time; the lines of a text that
# spans several follow, indented by the width of that time. An utterance is
# read whole, from its entry and every line it continues on, and only once
# its closing quote is written (the log is flushed mid-entry at times).
ENTREE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
SUITE = " " * 18
PAROLE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(\{.*\})?$", re.S)


def Entrees(lignes):
    """The log's entries, each with the lines it continues on."""
    entrees, suite = [], False
    for ligne in lignes:
        debut = ENTREE.match(ligne)
        if suite and not debut and ligne.startswith(SUITE):
            entrees[-1] += "\n" + ligne[len(SUITE):]
        else:
            entrees.append(ligne[debut.end():] if debut else ligne)
            suite = bool(debut)
    return entrees


class Orca:
    """Orca on the session's accessibility bus, writing its debug log."""

    def __init__(self):
        if shutil.which("orca") is None:
            raise AssertionError("orca missing (scripts/deps.sh installs it)")
        self.dossier_ = tempfile.mkdtemp(prefix="zelmot-orca-")
        self.journal_ = os.path.join(self.dossier_, "orca.log")
        env = dict(os.environ, LANG="fr_FR.UTF-8", LC_ALL="fr_FR.UTF-8", LANGUAGE="fr",
                   HOME=self.dossier_, XDG_CONFIG_HOME=self.dossier_, XDG_DATA_HOME=self.dossier_,
                   # Speech Dispatcher, which Orca starts, keeps its socket here.
                   XDG_CACHE_HOME=self.dossier_, XDG_RUNTIME_DIR=self.dossier_)
        lanceur = os.path.join(os.path.dirname(os.path.abspath(__file__)), "LanceOrca.py")
        self.processus = subprocess.Popen(
            [sys.executable, lanceur, "--user-prefs", os.path.join(self.dossier_, "prefs"),
             "--debug-file", self.journal_],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca says that it runs once it listens.
        self.AttendParole(lambda p: True, 0, "Orca never spoke", DELAI_ORCA)

    def Ferme(self):
        if self.processus.poll() is None:
            self.processus.terminate()
            try:
                self.processus.wait(10)
            except subprocess.TimeoutExpired:
                self.processus.kill()
                self.processus.wait()
        if os.environ.get("ZELMOT_JOURNAL_ORCA") and os.path.exists(self.journal_):
            shutil.copy(self.journal_, os.environ["ZELMOT_JOURNAL_ORCA"])  # kept for reading
        shutil.rmtree(self.dossier_, ignore_errors=True)

    def Paroles(self):
        """Everything said so far, one utterance a row, each whole."""
        try:
            with open(self.journal_, encoding="utf-8", errors="replace") as f:
                lignes = f.read().splitlines()
        except FileNotFoundError:
            return []
        return [m.group(1).strip() for m in map(PAROLE.match, Entrees(lignes)) if m]

    def AttendParole(self, condition, depuis, message, delai=DELAI):
        """Waits until an utterance after the first `depuis` meets condition."""
        if self.processus.poll() is not None:
            raise AssertionError(f"Orca ended with code {self.processus.returncode}")
        return Attend(lambda: any(condition(p) for p in self.Paroles()[depuis:]),
                      lambda: f"{message}; Orca said: {self.Paroles()[depuis:]}", delai)

    def AttendCalme(self):
        """Waits until Orca has said nothing new for CALME seconds."""
        nombre, depuis = len(self.Paroles()), time.monotonic()
        fin = depuis + DELAI
        while time.monotonic() < fin:
            Pompe(0.2)
            n = len(self.Paroles())
            if n != nombre:
                nombre, depuis = n, time.monotonic()
            elif time.monotonic() - depuis >= CALME:
                return
        raise AssertionError(f"Orca never stops speaking: {self.Paroles()[-20:]}")


class Etape:
    """One step: keys pressed, then what Orca must say, in this order, each
    once, and what it must not say."""

    def __init__(self, nom, touches, dits, jamais=(), tape=None, puis=None, principale=False):
        self.nom, self.touches, self.dits, self.jamais, self.tape = nom, touches, dits, jamais, tape
        self.puis = puis  # (what is heard first, the keys pressed then)
        # The main window is given the keyboard first, as a window manager
        # does when the window above it closes (the virtual display has none).
        self.principale = principale


# Starting from 1 ohm at 10 %, 4 bands, the value field focused.
SELECTIONNE = r"\bsélectionnée?\b"
ETAPES = [
    Etape("typing 4,7 echoes each key, then says the range once typing pauses",
          [], tape="4,7",
          dits=[r"^4$", r"^virgule$", r"^7$", r"entre 4,23 Ohm et 5,17 Ohm"],
          jamais=[r"entre 3,6 Ohm"]),  # nothing for the "4" alone
    Etape("Tab to the first digit says its name and colour",
          ["Tab", "Tab", "Tab"], dits=[r"^Premier chiffre liste déroulante", r"^jaune"]),
    Etape("Down on the first digit says the new colour, then the new range",
          ["Down"], dits=[r"^vert\b.*entre 5,13 Ohm et 6,27 Ohm"],
          jamais=[SELECTIONNE, r"^5,7$"]),  # nothing from the value field, which has no focus
    Etape("Tab to the multiplier",
          ["Tab", "Tab"], dits=[r"^Multiplicateur liste déroulante"]),
    Etape("type-ahead r on the multiplier says rouge, then the range",
          ["r"], dits=[r"^rouge\b.*entre 5,13 KiloOhm et 6,27 KiloOhm"], jamais=[SELECTIONNE]),
    Etape("choosing 5 in the band-count submenu says it",
          ["shift+F10", "n", "5"], dits=[r"^Menu\.?$", r"^5 bandes\b"],
          jamais=[r"^Zelmot par"]),
    Etape("copying the summary says it was copied",
          ["shift+F10", "c"], dits=[r"^Menu\.?$", r"^Valeur copiée dans le presse-papiers\.?$"],
          jamais=[r"^Zelmot par"]),
    Etape("stay on top says it",
          ["shift+F10", "t"], dits=[r"^Menu\.?$", r"^Toujours au premier plan\.?$"],
          jamais=[r"^Zelmot par"]),
    # With 5 bands, 5,7 KiloOhm is 570 times marron: the next item is rouge.
    Etape("a pick in the multiplier's opened list says the item, then the result",
          ["alt+Down", "Down", "Return"],
          dits=[r"^rouge\. 57 KiloOhm\. Résistance comprise entre 51,3 KiloOhm et 62,7 KiloOhm"]),
    Etape("Tab from the multiplier round to the value field",
          ["Tab", "Tab"], dits=[r"^Résistance : texte"]),
    Etape("0 typed in KiloOhm is repaired to 0,1 Ohm after the box: value and unit said, then the range",
          [], tape="0", puis=(r"^OK bouton", ["Return"]),
          dits=[r"^alerte Dépassement de valeur limite",
                r"^0,1 Ohm\. Résistance comprise entre 0,09 Ohm et 0,11 Ohm"]),
    Etape("Tab from the value field to the multiplier, 5 bands",
          ["Tab"] * 6, principale=True, dits=[r"^Multiplicateur liste déroulante"]),
    # « o » and « or » find or, « ora » orange: only the last is the result.
    Etape("type-ahead ora on the multiplier says one result, orange's",
          [], tape="ora", dits=[r"^orange\. .*Résistance comprise"],
          jamais=[r"^or\. .*Résistance comprise"]),
    Etape("choosing 6 in the band-count submenu says it",
          ["shift+F10", "n", "6"], dits=[r"^Menu\.?$", r"^6 bandes\b"]),
    Etape("Tab to the coefficient's colour",
          ["Tab", "Tab"], dits=[r"^Couleur du coefficient de température liste déroulante"]),
    Etape("Down on the coefficient's colour says the colour, the coefficient, then the range",
          ["Down"], dits=[r"^rouge\. 50 ppm/°C\. .*Résistance comprise"]),
    Etape("Tab round to the coefficient says its full name",
          ["Tab"] * 4, dits=[r"^Coefficient de température :? ?liste déroulante"], jamais=[r"Coef\. Temp"]),
]

# From the start, the marking reader opened from the first digit's menu: its
# reading is said though the focus stays in its field.
ETAPES_LECTEUR = [
    Etape("the marking reader opens with the focus in its field, its prompt said",
          ["Tab", "Tab", "Tab", "shift+F10", "l"],
          dits=[r"^Menu\.?$", r"^Lire un marquage\b", r"^Tapez un marquage : des couleurs", r"^Marquage\b"]),
    Etape("typing a marking in the reader says the reading once typing pauses, alone: "
          "neither the window's title nor the forms' table",
          [], tape="4K7", dits=[r"^4,7 KiloOhm \(code RKM\)\.?$"],
          jamais=[r"kΩ", r"RKM 4 caractères", r"Lire un marquage", r"boîte de dialogue", r"barre d.état"]),
    Etape("Tab to the result reads the forms",
          ["Tab"], dits=[r"^4,7 kΩ \(code RKM\)\n[\s\S]*RKM 4 caractères : 4K70"]),
    Etape("Escape closes the reader", ["Escape"], dits=[r"^échap$"]),
    Etape("the reader opened again says no message of before",
          ["shift+F10", "l"], principale=True, dits=[r"^Menu\.?$", r"^Lire un marquage\b"],
          jamais=[r"KiloOhm"]),
]

# From the start, the combinations' window opened from the first digit's
# menu: the best result is said once typing pauses, though the focus stays
# in the target's field.
ETAPES_COMBINAISONS = [
    Etape("the combinations' window opens with the focus in its target field, its prompt said",
          ["Tab", "Tab", "Tab", "shift+F10", "m"],
          dits=[r"^Combiner des résistances\b", r"^Tapez la valeur cherchée", r"^Valeur cherchée\b"]),
    Etape("typing a value says the best result once typing pauses, alone, units and ‖ as words",
          [], tape="9k",
          dits=[r"^Meilleur résultat : 2 pièces, 18 KiloOhm parallèle 18 KiloOhm, 9 KiloOhm, écart 0 %$"],
          jamais=[r"kΩ", r"‖", r"Combiner des résistances", r"Pièces du résultat", r"boîte de dialogue",
                  r"barre d.état"]),
    Etape("Escape closes the window", ["Escape"], dits=[r"^échap$"]),
]


class Ecoute(unittest.TestCase):
    def Demarre(self):
        """Orca, then the program, read out as it opens."""
        orca = Orca()
        self.addCleanup(orca.Ferme)
        p = Programme(EXECUTABLE)
        self.addCleanup(p.Ferme)
        orca.AttendParole(lambda t: t.startswith("Zelmot par"), 0, "Orca does not read the window")
        orca.AttendCalme()
        return orca, p

    def test_ce_que_dit_orca(self):
        orca, p = self.Demarre()
        with self.subTest("the buttons take no focus: their keys are read with the window"):
            touches = "Alt+O : Options, Alt+A : A Propos, Alt+Q : Quitter"
            self.assertTrue([t for t in orca.Paroles() if touches in t],
                            f"the buttons' keys are not read: {orca.Paroles()}")
        self.Joue(orca, p, ETAPES)

    def test_lecteur_de_marquage(self):
        self.Joue(*self.Demarre(), ETAPES_LECTEUR)

    def test_combinaisons(self):
        self.Joue(*self.Demarre(), ETAPES_COMBINAISONS)

    def Joue(self, orca, p, etapes):
        for etape in etapes:
            with self.subTest(etape.nom):
                debut = len(orca.Paroles())
                if etape.principale:
                    p.Active(p.idX)
                if etape.tape:
                    subprocess.run(["xdotool", "type", "--delay", "150", etape.tape], check=True)
                p.Touches(*etape.touches)
                if etape.puis:
                    motif = re.compile(etape.puis[0])
                    orca.AttendParole(lambda t: motif.search(t), debut, f"{etape.nom}: not heard")
                    p.Touches(*etape.puis[1])
                dernier = re.compile(etape.dits[-1])
                orca.AttendParole(lambda t: dernier.search(t), debut, f"{etape.nom}: not heard")
                orca.AttendCalme()
                dit = orca.Paroles()[debut:]
                print(f"\n--- {etape.nom}:\n" + "\n".join(f"    « {t} »" for t in dit), flush=True)
                positions = []
                for motif in etape.dits:
                    trouves = [i for i, t in enumerate(dit) if re.search(motif, t)]
                    self.assertEqual(len(trouves), 1, f"{motif!r} said {len(trouves)} times in {dit}")
                    positions += trouves
                self.assertEqual(positions, sorted(positions), f"said out of order: {dit}")
                for motif in etape.jamais:
                    self.assertEqual([t for t in dit if re.search(motif, t)], [],
                                     f"{motif!r} should not be said")


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
