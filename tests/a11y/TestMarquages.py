"""Markings in the real window, driven with real X key presses and read back
through the accessibility bus: the marking reader and « Afficher dans
Zelmot », « Coller une valeur » with another program's clipboard, and the
reverse-reading line of the range label's hint. No message box may appear
where none is due.

    TestMarquages.py ZELMOT   (inside a session bus and an X display)
"""
import os
import subprocess
import sys
import unittest

from Programme import (TITRE, Attend, Enfants, Etats, Evenements, ItemCourant, ItemsMenu, Nom, Parcours, Pompe,
                       Programme, Role, Texte)

EXECUTABLE = None
LECTEUR = "Lire un marquage"


def Description(o):
    o.clear_cache()
    return o.get_description()


class Marquages(unittest.TestCase):
    def setUp(self):
        self.p = Programme(EXECUTABLE)
        self.addCleanup(self.p.Ferme)

    # --- reading the window

    def Valeur(self):
        return Texte(self.p.Cherche("Valeur de la résistance"))

    def Selecteur(self, nom):
        return ItemCourant(self.p.Cherche(nom, "combo box"))

    def Bandes(self):
        """The visible bands' colours in order, as their names say them."""
        bandes = sorted(Nom(o) for o in Parcours(self.p.fenetre)
                        if Role(o) == "image" and (Nom(o) or "").startswith("Bande ")
                        and "masquée" not in Nom(o))
        return " ".join(n.split(" : ")[1] for n in bandes)

    def Panneau(self):
        return (self.Valeur(), self.Selecteur("Unité"), self.Selecteur("Tolérance"), self.Bandes())

    def Fenetres(self):
        return sorted(Nom(f) for f in Enfants(self.p.app) if f is not None and "showing" in Etats(f))

    def SansBoite(self, *attendues):
        Pompe(0.5)  # a box would be up by now
        self.assertEqual(self.Fenetres(), sorted((TITRE,) + attendues))

    def AttendPanneau(self, panneau):
        Attend(lambda: self.Panneau() == panneau,
               lambda: f"the panel reads {self.Panneau()}, expected {panneau}")

    # --- acting as the user

    def Commande(self, *touches):
        """The popup menu opened with the Menu key from a selector, then `touches`."""
        self.p.Active(self.p.idX)
        self.p.TabJusqua("Unité")
        menu = self.p.OuvreMenu("Menu")
        self.p.Touches(*touches)
        Attend(lambda: "showing" not in Etats(menu), "the popup menu stays open")

    def PressePapiers(self, texte):
        """Another program owns the clipboard with `texte`, as long as the test runs."""
        xclip = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(xclip.kill)
        xclip.stdin.write(texte)
        xclip.stdin.close()
        Attend(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                      text=True, timeout=10).stdout == texte, "xclip holds no clipboard")

    def Clique(self, o):
        """A left click in the middle of the object, through the X server."""
        from gi.repository import Atspi
        r = o.get_extents(Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", "--sync", str(r.x + r.width // 2), str(r.y + r.height // 2),
                        "click", "1"], check=True)
        Pompe(0.1)

    def Lit(self, marquage):
        """Opens the reader from the menu and types `marquage`; returns the reader."""
        self.Commande("l")
        lecteur = self.p.AttendFenetre(LECTEUR)
        Attend(lambda: self.p.NomDuFocus() == "Marquage", lambda: f"focus on {self.p.NomDuFocus()!r}")
        if marquage:
            self.p.Tape(marquage)
        return lecteur

    # --- the tests

    def test_24C_afficher_dans_zelmot(self):
        lecteur = self.Lit("")
        resultat = [o for o in Parcours(lecteur) if Role(o) == "status bar"]
        self.assertEqual(len(resultat), 1)
        # Each keystroke changes the reading once, and it is spoken once.
        paroles = Evenements("object:text-changed", "object:property-change:accessible-name")
        self.addCleanup(paroles.Ferme)
        self.p.Tape("24C")
        Attend(lambda: (Nom(resultat[0]) or "").startswith("17,4 kΩ"), "the reader does not read 24C")
        self.assertEqual([e.type for e in paroles.De(resultat[0])],
                         ["object:property-change:accessible-name"] * 3)
        # The reading line is the command line's, to the character.
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        ligne = subprocess.run([EXECUTABLE, "--marquage", "24C"], capture_output=True, text=True, env=env,
                               check=True, timeout=10).stdout.rstrip("\n")
        Attend(lambda: (Nom(resultat[0]) or "").split("\n")[0] == ligne,
               lambda: f"the reader says {Nom(resultat[0])!r}, the command line {ligne!r}")
        self.assertIn("EIA-96 : 24C", Nom(resultat[0]).split("\n"))

        self.p.Touches("Return")
        self.AttendPanneau(("17,4", "KΩ", "10 %", "marron violet jaune rouge argent"))
        self.SansBoite(LECTEUR)
        Attend(lambda: "active" in Etats(self.p.fenetre), "the main window is not brought forward")
        self.assertIn("showing", Etats(self.p.Cherche("Troisième chiffre", "combo box")))
        # The reader stays; Escape closes it.
        self.p.Active(self.p.AttendFenetreX(LECTEUR))
        self.p.Touches("Escape")
        Attend(lambda: "showing" not in Etats(lecteur), "Escape leaves the reader open")

    def MenusMontres(self, *touches):
        """The popup menus the keys show."""
        montres = Evenements("object:state-changed:showing")
        try:
            self.p.Touches(*touches)
            Pompe(0.5)  # a menu would be up by now
            return [e.source for e in montres.recus if e.detail == 1 and Role(e.source) == "popup menu"]
        finally:
            montres.Ferme()

    def test_seules_les_touches_du_lecteur_agissent(self):
        lecteur = self.Lit("4K7")
        self.p.Active(self.p.AttendFenetreX(LECTEUR))
        champ = self.p.Cherche("Marquage", "text", lecteur)
        # The main window's Alt+O (its menu) and Alt+Q (quit) act nowhere,
        # and type nothing.
        self.assertEqual(self.MenusMontres("alt+o"), [])
        self.p.Touches("alt+q")
        Pompe(0.5)
        self.assertIsNone(self.p.processus.poll(), "Alt+Q in the reader quits the program")
        self.SansBoite(LECTEUR)
        self.assertEqual(Texte(champ), "4K7")
        # Alt+A is the reader's « Afficher dans Zelmot », not « A Propos ».
        self.p.Touches("alt+a")
        self.AttendPanneau(("4,7", "KΩ", "10 %", "jaune violet rouge argent"))
        self.SansBoite(LECTEUR)
        # Shift+F10 opens the field's own menu: its « Coller » pastes into
        # the reader's field, not into the main window's.
        self.PressePapiers("150M")
        self.p.Active(self.p.AttendFenetreX(LECTEUR))
        self.p.Touches("ctrl+a", "BackSpace")
        Attend(lambda: Texte(champ) == "", lambda: f"the reader's field reads {Texte(champ)!r}")
        menus = self.MenusMontres("shift+F10")
        self.assertEqual(len(menus), 1, "Shift+F10 opens no single menu")
        self.assertIn("Coller", [n.split("\t")[0] for n in ItemsMenu(menus[0])])
        self.p.Touches("l")  # its access key in Qt's French texts: « Co&ller »
        Attend(lambda: Texte(champ) == "150M", lambda: f"the reader's field reads {Texte(champ)!r}")
        self.assertEqual(self.Valeur(), "4,7")

    def Resultat(self, lecteur):
        resultat = [o for o in Parcours(lecteur) if Role(o) == "status bar"]
        self.assertEqual(len(resultat), 1)
        return resultat[0]

    def AttendLecture(self, resultat, debut):
        Attend(lambda: (Nom(resultat) or "").startswith(debut),
               lambda: f"the reader says {Nom(resultat)!r}, expected {debut!r} first")

    def test_six_couleurs_et_texte_colle_trop_long(self):
        # Six colour words take 41 characters.
        lecteur = self.Lit("marron marron marron marron marron marron")
        resultat = self.Resultat(lecteur)
        self.AttendLecture(resultat, "1,11 kΩ ±1 % 100 ppm/°C (couleurs, 6 bandes)")
        # A longer paste is cut to a marking's length, and the status line says so.
        self.PressePapiers("1" * 120)
        self.p.Active(self.p.AttendFenetreX(LECTEUR))
        self.p.Touches("ctrl+a", "ctrl+v")
        self.AttendLecture(resultat, "Texte coupé à 100 caractères.\n")
        self.assertEqual(Texte(self.p.Cherche("Marquage", "text", lecteur)), "1" * 100)

    def test_raison_sur_la_ligne_d_etat(self):
        lecteur = self.Lit("")
        resultat = self.Resultat(lecteur)
        afficher = self.p.Cherche("Afficher dans Zelmot", "push button", lecteur)
        for marquage, lecture, raison in (
                ("1L5", "0,0015 Ω (code RKM)",
                 "0,0015 Ω est en dessous de 0,1 Ω, la plus petite valeur codée en couleurs"),
                ("1G", "1 GΩ (code RKM)", "1 GΩ dépasse 999 MΩ, la limite des résistances à 5 bandes")):
            with self.subTest(marquage):
                self.p.Touches("ctrl+a", "BackSpace")
                self.p.Tape(marquage)
                # The reason follows the reading, before the forms.
                self.AttendLecture(resultat, f"{lecture}\nAfficher dans Zelmot : impossible, {raison}\n\n")
                self.assertNotIn("enabled", Etats(afficher))

    def test_resultat_au_clavier(self):
        lecteur = self.Lit("4K7")
        resultat = self.Resultat(lecteur)
        self.AttendLecture(resultat, "4,7 kΩ (code RKM)\n")
        # Tab goes from the field to the result, which the keys select and copy.
        self.assertEqual(self.p.Tab(), Nom(resultat))
        self.p.Touches("ctrl+a", "ctrl+c")
        Attend(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                      text=True, timeout=10).stdout == Nom(resultat),
               "Ctrl+A, Ctrl+C on the result copies nothing")

    def Annonce(self):
        """The message the main window shows to a screen reader now."""
        montrees = [Nom(o) for o in Parcours(self.p.fenetre) if Role(o) == "notification" and "showing" in Etats(o)]
        return montrees[-1] if montrees else None

    def test_tolerance_gardee_dite(self):
        lecteur = self.Lit("rouge rouge noir")
        resultat = self.Resultat(lecteur)
        self.AttendLecture(resultat, "22 Ω ±20 % (couleurs, 3 bandes)")
        self.p.Touches("Return")
        self.AttendPanneau(("22", "Ω", "10 %", "rouge rouge noir argent"))
        ligne = "tolérance ±20 % : Zelmot garde 10 %"
        Attend(lambda: Nom(resultat).endswith("\n" + ligne), lambda: f"the reader says {Nom(resultat)!r}")
        Attend(lambda: (self.Annonce() or "").startswith(ligne + ". "), lambda: f"the window says {self.Annonce()!r}")
        # A marking without a tolerance: the tolerance of before stays, and that is said.
        self.p.Active(self.p.AttendFenetreX(LECTEUR))
        self.p.Touches("ctrl+a", "BackSpace")
        self.p.Tape("4K7J")
        self.p.Touches("Return")
        self.AttendPanneau(("4,7", "KΩ", "5 %", "jaune violet rouge or"))
        self.p.Active(self.p.AttendFenetreX(LECTEUR))
        self.p.Touches("ctrl+a", "BackSpace")
        self.p.Tape("103")
        self.AttendLecture(resultat, "10 kΩ (code CMS à 3 chiffres)")
        self.p.Touches("Return")
        self.AttendPanneau(("10", "KΩ", "5 %", "marron noir orange or"))
        Attend(lambda: Nom(resultat).endswith("\ntolérance non marquée : Zelmot garde 5 %"),
               lambda: f"the reader says {Nom(resultat)!r}")
        # « Coller une valeur » says it the same way.
        self.PressePapiers("4K7M")
        self.Commande("o")
        self.AttendPanneau(("4,7", "KΩ", "5 %", "jaune violet rouge or"))
        Attend(lambda: (self.Annonce() or "").startswith("tolérance ±20 % : Zelmot garde 5 %. "),
               lambda: f"the window says {self.Annonce()!r}")
        self.SansBoite(LECTEUR)

    def test_taille_bornee(self):
        self.Lit("4K7")
        # A bounded size, which no window manager maximises to the screen.
        indications = subprocess.run(["xprop", "-id", self.p.AttendFenetreX(LECTEUR), "WM_NORMAL_HINTS"],
                                     capture_output=True, text=True, check=True).stdout
        self.assertIn("program specified maximum size", indications)

    def test_sans_boite_depuis_zero(self):
        # Black, black: the field reads "0", which the band switch to 5
        # would refuse with a box.
        self.p.TabJusqua("Premier chiffre")
        self.p.Touches("Home")
        Attend(lambda: self.Valeur() == "0", lambda: f"value field reads {self.Valeur()!r}")
        lecteur = self.Lit("150M")
        self.Clique(self.p.Cherche("Afficher dans Zelmot", "push button", lecteur))
        self.AttendPanneau(("150", "MΩ", "10 %", "marron vert noir bleu argent"))
        self.SansBoite(LECTEUR)

    def test_forme_impossible_dit_pourquoi(self):
        # Black, black: 0 Ω, which no EIA-96 code writes. The disabled item
        # says why in its name, which assistive technology reads.
        self.p.TabJusqua("Premier chiffre")
        self.p.Touches("Home")
        Attend(lambda: self.Valeur() == "0", lambda: f"value field reads {self.Valeur()!r}")
        self.p.TabJusqua("Unité")
        self.p.OuvreMenu("Menu")
        copier = self.p.OuvreMenu("p")
        items = {Nom(i).replace("&", ""): "enabled" in Etats(i) for i in Enfants(copier)}
        raison = "EIA-96 : impossible, 0 Ω ne s'écrit pas en code EIA-96 : un pont s'écrit 0, 000 ou 0000"
        self.assertIn(raison, items, list(items))
        self.assertFalse(items[raison])
        self.assertTrue(items["RKM : 0R"])
        self.p.Touches("Escape", "Escape")

    def test_coller_150_megohms_depuis_4_bandes(self):
        self.PressePapiers("150M\nautre ligne")
        self.Commande("o")
        self.AttendPanneau(("150", "MΩ", "10 %", "marron vert noir bleu argent"))
        self.SansBoite()

    def test_coller_sans_valeur(self):
        avant = self.Panneau()
        self.assertEqual(avant, ("1", "Ω", "10 %", "marron noir or argent"))
        self.PressePapiers("sans valeur")
        self.Commande("o")
        boite = self.p.AttendFenetre("Coller une valeur")
        textes = [Nom(o) or Texte(o) or "" for o in Parcours(boite)]
        # The box says where the text came from, in a sentence.
        self.assertIn("Texte collé depuis le presse-papiers : valeur illisible : « sans valeur ».", textes)
        self.p.Touches("Return")
        Attend(lambda: "showing" not in Etats(boite), "Return leaves the box open")
        self.assertEqual(self.Panneau(), avant)

    def test_lecture_inverse_dans_la_bulle(self):
        # Brown, black, red, red: 1 kΩ ±2 %, or 22 Ω ±1 % from the other end.
        for selecteur in ("Multiplicateur", "Couleur de la tolérance"):
            self.p.TabJusqua(selecteur)
            Pompe(0.6)  # a new type-ahead search
            self.p.Tape("r")
            Attend(lambda: self.Selecteur(selecteur) == "rouge",
                   lambda: f"{selecteur} reads {self.Selecteur(selecteur)!r}")
        self.assertEqual(self.Bandes(), "marron noir rouge rouge")
        encadrement = [o for o in Parcours(self.p.fenetre) if Role(o) == "status bar"][0]
        Attend(lambda: Description(encadrement).split("\n")[-1] ==
               "Lu dans l'autre sens : 22 Ohm ±1 %, valeur normalisée (E24) aussi : mesurez la résistance.",
               lambda: f"the range label's hint reads {Description(encadrement)!r}")


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
