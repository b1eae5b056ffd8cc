# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The whole program driven with the keyboard alone, through real X key
presses: every control in Tab order, the selectors with arrows and
type-ahead, the access keys, the popup menu and each of its commands, the
About box with its mail link, and Quit. What the keys did is read back from
the accessibility bus, the clipboard and the X server.

    TestClavierSeul.py ZELMOT   (inside a session bus and an X display)
"""
import subprocess
import sys
import unittest

from Programme import (ADRESSE, TITRE, Attend, Etats, ItemsMenu, Pompe, Programme, Texte, TexteDe)

EXECUTABLE = None

COMMANDES = ["Copier la valeur dans le presse-papiers", "Nombre de couleurs",
             "Toujours au premier plan", "Valeurs normalisées", "Lire un marquage…",
             "Coller une valeur", "Copier sous une autre forme", "Combiner des résistances…"]
RESUME = "Résistance : 1 Ohm | Tolérance : 10 % (Résistance comprise entre 0,9 Ohm et 1,1 Ohm)"


def PressePapiers(selection="clipboard"):
    r = subprocess.run(["xclip", "-o", "-selection", selection], capture_output=True, text=True,
                       timeout=10)
    return r.stdout if r.returncode == 0 else None


class Clavier(unittest.TestCase):
    def setUp(self):
        self.p = Programme(EXECUTABLE)
        self.addCleanup(self.p.Ferme)
        self.champ = self.p.Cherche("Valeur de la résistance")

    def Valeur(self):
        return Texte(self.champ)

    def AttendValeur(self, texte):
        Attend(lambda: self.Valeur() == texte,
               lambda: f"value field reads {self.Valeur()!r}, expected {texte!r}")

    def Montre(self, nom):
        return "showing" in Etats(self.p.Cherche(nom))

    def Commande(self, *touches):
        """Opens the popup menu with the menu key from a selector, then
        presses `touches` in it."""
        self.p.TabJusqua("Unité")
        menu = self.p.OuvreMenu("Menu")
        self.assertEqual(list(ItemsMenu(menu)), COMMANDES)
        self.p.Touches(*touches)
        Attend(lambda: "showing" not in Etats(menu), "the popup menu stays open")

    def Position(self):
        r = subprocess.run(["xdotool", "getwindowgeometry", self.p.idX], capture_output=True,
                           text=True, check=True)
        return r.stdout.split("Position:")[1].split()[0]

    def test_ordre_de_tabulation(self):
        self.assertEqual(self.p.NomDuFocus(), "Valeur de la résistance")
        ordres = {
            "4": ["Unité", "Tolérance", "Premier chiffre", "Deuxième chiffre", "Multiplicateur",
                  "Couleur de la tolérance", "Valeur de la résistance"],
            "6": ["Unité", "Tolérance", "Coefficient de température", "Premier chiffre",
                  "Deuxième chiffre", "Troisième chiffre", "Multiplicateur",
                  "Couleur de la tolérance", "Couleur du coefficient de température",
                  "Valeur de la résistance"],
        }
        for bandes in ("6", "4"):
            with self.subTest(bandes=bandes):
                self.Commande("n", bandes)
                self.p.TabJusqua("Valeur de la résistance")
                self.assertEqual([self.p.Tab() for _ in ordres[bandes]], ordres[bandes])
                self.assertEqual(self.p.Tab("shift+Tab"), ordres[bandes][-2])

    def test_fleches_et_frappe_dans_un_selecteur(self):
        self.p.TabJusqua("Premier chiffre")
        # (key or typed letters, value field after them); brown, black, gold
        # start as 1 ohm. Letters typed together search on; after a pause
        # they start anew.
        for touche, lettres, valeur in (("Down", None, "2"), ("Up", None, "1"), ("End", None, "9"),
                                        ("Home", None, "0"), (None, "vi", "7"), (None, "v", "5")):
            with self.subTest(touche=touche, lettres=lettres):
                Pompe(0.6)
                if touche:
                    self.p.Touches(touche)
                else:
                    self.p.Tape(lettres)
                self.AttendValeur(valeur)
        # Focus never left the selector for the value field.
        self.assertEqual(self.p.NomDuFocus(), "Premier chiffre")

    def test_touches_d_acces(self):
        # Alt+O, from the value field, opens the menu and types nothing.
        menu = self.p.OuvreMenu("alt+o")
        self.assertEqual(list(ItemsMenu(menu)), COMMANDES)
        self.p.Touches("Escape")
        self.assertEqual(self.Valeur(), "1")
        # Alt+A, from a selector, opens the About box in place of the window.
        self.p.TabJusqua("Multiplicateur")
        self.p.Touches("alt+a")
        dialogue = self.p.AttendFenetre("A Propos de Zelmot")
        self.assertNotIn("showing", Etats(self.p.fenetre))
        self.p.Touches("alt+o")  # the box's own OK
        Attend(lambda: "showing" not in Etats(dialogue), "Alt+O leaves the About box open")
        self.p.AttendFenetre(TITRE)
        # Alt+Q, from the value field, ends the program at once.
        self.p.Active(self.p.idX)
        self.p.TabJusqua("Valeur de la résistance")
        self.p.Touches("alt+q")
        self.assertEqual(self.p.processus.wait(timeout=10), 0)

    def test_commandes_du_menu(self):
        self.Commande("c")
        Attend(lambda: PressePapiers() == RESUME, lambda: f"clipboard holds {PressePapiers()!r}")

        self.Commande("n", "6")
        Attend(lambda: self.Montre("Coefficient de température"), "6 bands do not show the coefficient")
        self.assertTrue(self.Montre("Troisième chiffre"))
        self.Commande("c")
        Attend(lambda: PressePapiers() == RESUME + " | Coefficient de température : 100 ppm/°C",
               lambda: f"clipboard holds {PressePapiers()!r}")

        self.Commande("n", "5")
        Attend(lambda: not self.Montre("Coefficient de température"), "5 bands show the coefficient")
        self.assertTrue(self.Montre("Troisième chiffre"))
        self.Commande("n", "4")
        Attend(lambda: not self.Montre("Troisième chiffre"), "4 bands show a third digit")

        avant = self.Position()
        for marque in (True, False):
            with self.subTest(premier_plan=marque):
                self.Commande("t")
                self.p.TabJusqua("Unité")
                menu = self.p.OuvreMenu("Menu")
                self.assertEqual(ItemsMenu(menu)["Toujours au premier plan"], marque)
                self.p.Touches("Escape")
                self.assertEqual(self.Position(), avant)
                self.assertEqual(self.Valeur(), "1")

    def test_la_selection_primaire_reste_celle_de_l_utilisateur(self):
        # Text the user selected in another program: xclip serves it as the
        # primary selection until somebody else claims it.
        ailleurs = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", "primary"],
                                    stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(ailleurs.kill)
        ailleurs.stdin.write("texte d'ailleurs")
        ailleurs.stdin.close()
        Attend(lambda: PressePapiers("primary") == "texte d'ailleurs", "xclip holds no primary selection")

        # Deleting the whole value repairs it to "1", which the window selects
        # for the next key to replace: a selection of the program's, not
        # the user's.
        self.p.Touches("End", "BackSpace")
        self.AttendValeur("1")
        self.assertEqual(PressePapiers("primary"), "texte d'ailleurs")
        self.p.Tape("47")
        self.AttendValeur("47")

        # What the user selects in the field is the primary selection, as
        # everywhere on X11.
        self.p.Touches("shift+Home")
        Attend(lambda: PressePapiers("primary") == "47",
               lambda: f"primary selection holds {PressePapiers('primary')!r}")

    def test_touche_menu_dans_le_champ_ouvre_l_edition(self):
        menu = self.p.OuvreMenu("Menu")
        self.assertNotIn(COMMANDES[0], ItemsMenu(menu), "the value field keeps its editing menu")
        self.p.Touches("Escape")

    def test_maj_f10_ouvre_le_menu(self):
        self.p.TabJusqua("Unité")
        menu = self.p.OuvreMenu("shift+F10")
        self.assertEqual(list(ItemsMenu(menu)), COMMANDES)

    def OuvreAPropos(self):
        self.p.Active(self.p.idX)
        self.p.Touches("alt+a")
        dialogue = self.p.AttendFenetre("A Propos de Zelmot")
        Attend(lambda: self.p.NomDuFocus() == "OK", lambda: f"focus on {self.p.NomDuFocus()!r}, not OK")
        return dialogue

    def test_lien_de_l_a_propos(self):
        dialogue = self.OuvreAPropos()
        self.assertEqual(self.p.Tab(), ADRESSE, "Tab from OK must reach the mail link")
        self.assertEqual(TexteDe(self.p.Focus()), ADRESSE)
        for n, touche in enumerate(("Return", "space"), start=1):
            with self.subTest(touche=touche):
                self.p.Touches(touche)
                Attend(lambda: len(self.p.Liens()) == n, lambda: f"links: {self.p.Liens()}")
                self.assertEqual(self.p.Liens()[-1], "mailto:" + ADRESSE)
                self.assertIn("showing", Etats(dialogue), f"{touche} on the link closes the box")
        self.assertEqual(self.p.Tab(), "OK")

    def test_a_propos_se_ferme_au_clavier(self):
        avant = self.Position()
        for touche in ("space", "Return", "alt+o", "Escape"):
            with self.subTest(touche=touche):
                dialogue = self.OuvreAPropos()
                self.p.Touches(touche)
                Attend(lambda: "showing" not in Etats(dialogue), f"{touche} leaves the box open")
                Attend(lambda: "showing" in Etats(self.p.fenetre), "the main window does not come back")
                self.assertEqual(self.Position(), avant, "the window moved")
                self.assertEqual(self.Valeur(), "1")
        self.assertEqual(self.p.Liens(), [])


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
