# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader gets from the running program over the accessibility
bus: the roles and names of its windows, the selectors as combo boxes with
their current item, and the events that make it speak after each action.

    TestBusAccessibilite.py ZELMOT   (inside a session bus and an X display)
"""
import sys
import unittest

from Programme import (ADRESSE, AUTEUR, TITRE, Atspi, Attend, Decrit, Enfants, Etats, Evenements,
                       Frais, ItemCourant, Liste, Nom, Programme, Role, Texte, TexteDe)

EXECUTABLE = None

NOM_ENCADREMENT = "Encadrement de la valeur selon la tolérance"  # its description's first line
ROLES_FENETRE = {"frame", "window"}
ROLES_ANNONCE = {"status bar", "notification"}  # a label that speaks its changes
# Events that carry the text a reader speaks: a selector's new item must
# come with one of them (its fixed name alone tells nothing), and the range
# label speaks through them.
PAROLES = ("object:text-changed:insert", "object:property-change:accessible-name")
# Qt sends an event only while someone listens for its kind (a combo box's
# item change only to listeners of value changes): listen as a reader does.
ECOUTES = ("object:text-changed", "object:property-change:accessible-name",
           "object:property-change:accessible-value", "object:selection-changed")

# French name, items, current item at start (4 bands, 1 ohm, 10 %).
COULEURS = ["noir", "marron", "rouge", "orange", "jaune", "vert", "bleu", "violet", "gris", "blanc"]
SELECTEURS = [
    ("Premier chiffre", COULEURS, "marron"),
    ("Deuxième chiffre", COULEURS, "noir"),
    ("Troisième chiffre", COULEURS, "noir"),
    ("Multiplicateur", ["argent", "or", "noir", "marron", "rouge", "orange", "jaune", "vert", "bleu"], "or"),
    ("Couleur de la tolérance", ["argent", "or", "marron", "rouge", "vert", "bleu", "violet", "gris"],
     "argent"),
    ("Couleur du coefficient de température",
     ["marron", "rouge", "orange", "jaune", "bleu", "violet", "blanc"], "marron"),
    ("Unité", ["Ω", "KΩ", "MΩ"], "Ω"),
    ("Tolérance", ["10 %", "5 %", "1 %", "2 %", "0,5 %", "0,25 %", "0,1 %", "0,05 %"], "10 %"),
    ("Coefficient de température",
     ["100 ppm/°C", "50 ppm/°C", "15 ppm/°C", "25 ppm/°C", "10 ppm/°C", "5 ppm/°C", "1 ppm/°C"],
     "100 ppm/°C"),
]


class Cas(unittest.TestCase):
    def setUp(self):
        self.p = Programme(EXECUTABLE)
        self.addCleanup(self.p.Ferme)
        self.ev = Evenements(*ECOUTES)
        self.addCleanup(self.ev.Ferme)

    def Encadrement(self):
        trouves = [o for o in Enfants(self.p.Cherche("Valeur, tolérance et coefficient"))
                   if (Frais(o).get_description() or "").split("\n")[0] == NOM_ENCADREMENT]
        self.assertEqual(len(trouves), 1, Decrit(self.p.fenetre))
        return trouves[0]

    def ItemsAnnonces(self, nom):
        """The texts a selector's events gave a reader to speak."""
        return [e.donnee for e in self.ev.De(self.Selecteur(nom), *PAROLES)]

    def Selecteur(self, nom):
        return self.p.Cherche(nom, "combo box")

    def AttendItem(self, nom, item):
        combo = self.Selecteur(nom)
        Attend(lambda: ItemCourant(combo) == item,
               lambda: f"{nom!r} reads {ItemCourant(combo)!r}, expected {item!r}")


class Arbre(Cas):
    """The roles and names of both windows and of the message box."""

    def test_fenetre_principale(self):
        f = self.p.fenetre
        self.assertIn(Role(f), ROLES_FENETRE, f"main window role; tree:\n{Decrit(f)}")
        self.assertEqual(Nom(f), TITRE)
        attendus = [("text", "Valeur de la résistance"), ("push button", "Options"),
                    ("push button", "A Propos"), ("push button", "Quitter"),
                    ("label", "Calcul de résistance")]
        attendus += [("combo box", nom) for nom, _, _ in SELECTEURS]
        for role, nom in attendus:
            with self.subTest(nom=nom):
                self.assertEqual(Role(self.p.Cherche(nom)), role)
        # The painted bands, left to right, as the start-up resistor has them.
        montrees = [Nom(o) for o in Enfants(f) if Nom(o).startswith("Bande ") and "showing" in Etats(o)]
        self.assertEqual(sorted(montrees), ["Bande 1 : marron", "Bande 2 : noir", "Bande 3 : or",
                                            "Bande 4 : argent"])
        self.assertEqual(Texte(self.p.Cherche("Valeur de la résistance")), "1")
        encadrement = self.Encadrement()
        self.assertIn(Role(encadrement), ROLES_ANNONCE, "the range label must speak its changes")
        self.assertEqual(TexteDe(encadrement), "Résistance comprise entre \n0,9 Ohm et 1,1 Ohm")

    def test_selecteurs_sont_des_listes_deroulantes(self):
        for nom, items, courant in SELECTEURS:
            with self.subTest(selecteur=nom):
                combo = self.Selecteur(nom)
                self.assertIn("focusable", Etats(combo))
                liste = Liste(combo)
                self.assertIsNotNone(liste, f"{nom!r} offers no list of its items:\n{Decrit(combo)}")
                self.assertEqual([Nom(i) for i in Enfants(liste)], items)
                self.assertEqual(ItemCourant(combo), courant)

    def test_boite_a_propos(self):
        self.p.Touches("alt+a")
        d = self.p.AttendFenetre("A Propos de Zelmot")
        self.assertEqual(Role(d), "dialog")
        self.assertNotIn("showing", Etats(self.p.fenetre), "the main window gives way to the dialog")
        for nom in (f"Auteur : {AUTEUR}", "Version : 2.0", "Calcul de résistance"):
            with self.subTest(nom=nom):
                self.assertEqual(Role(self.p.Cherche(nom, racine=d)), "label")
        lien = self.p.Cherche(ADRESSE, racine=d)
        self.assertIn(Role(lien), {"link", "push button"}, "the address is something to activate")
        self.assertIn("focusable", Etats(lien), "the mail link must be reachable with Tab")
        self.assertEqual(Role(self.p.Cherche("OK", racine=d)), "push button")
        # A screen reader opens the link with the object's own press action.
        self.assertIsNotNone(Frais(lien).get_action_iface(), "the mail link offers no action")
        actions = [Atspi.Action.get_action_name(lien, i) for i in range(Atspi.Action.get_n_actions(lien))]
        presse = [i for i, nom in enumerate(actions) if nom.lower() in ("press", "click", "activate")]
        self.assertEqual(len(presse), 1, f"the mail link's actions: {actions}")
        self.assertTrue(Atspi.Action.do_action(lien, presse[0]))
        Attend(lambda: self.p.Liens() == ["mailto:" + ADRESSE],
               lambda: f"links handed to the desktop: {self.p.Liens()}")
        self.assertIn("showing", Etats(d), "the dialog stays open")

    def test_boite_de_message_puis_retour_au_champ(self):
        champ = self.p.Cherche("Valeur de la résistance")
        self.p.Tape("x")  # the whole "1" is selected at start: "x" replaces it
        alerte = self.p.AttendFenetre("Erreur")
        self.assertEqual(Role(alerte), "alert")
        self.assertTrue(any(TexteDe(o) == "Entrez une valeur numérique dans le champ 'valeur' !"
                            for o in Enfants(alerte)), Decrit(alerte))
        self.assertNotIn("sensitive", Etats(self.p.fenetre), "the main window waits for the box")
        self.ev.Vide()
        self.p.Touches("Return")
        Attend(lambda: self.p.FenetreMontree("Erreur") is None, "the message box stays open")
        Attend(lambda: Texte(champ) == "1", lambda: f"value field reads {Texte(champ)!r}")
        self.assertIn("1", [e.donnee for e in self.ev.De(champ, "object:text-changed:insert")],
                      "the repaired text is announced")
        # Without a window manager on this display, nobody gives the keyboard
        # back to the main window once the box is gone: do as one would.
        self.p.Active(self.p.idX)
        Attend(lambda: "focused" in Etats(champ),
               lambda: f"the focus is on {self.p.NomDuFocus()!r}, not back on the value field")
        selection = Atspi.Text.get_selection(champ, 0)
        self.assertEqual((selection.start_offset, selection.end_offset), (0, 1),
                         "the repaired text is selected whole")
        self.p.Tape("47")
        Attend(lambda: Texte(champ) == "47", lambda: f"typing 47 gives {Texte(champ)!r}")

    def test_focus_rendu_au_selecteur_apres_une_boite(self):
        self.p.TabJusqua("Premier chiffre")
        self.p.Touches("Home")  # black, black, gold: the value field shows "0"
        champ = self.p.Cherche("Valeur de la résistance")
        Attend(lambda: Texte(champ) == "0", lambda: f"value field reads {Texte(champ)!r}")
        self.assertEqual(self.p.Tab("shift+Tab"), "Tolérance")
        self.p.Touches("Down")  # 5 %: the "0" is below the lower limit
        alerte = self.p.AttendFenetre("Dépassement de valeur limite")
        self.assertEqual(Role(alerte), "alert")
        self.p.Touches("Return")
        Attend(lambda: self.p.FenetreMontree("Dépassement de valeur limite") is None, "the box stays open")
        Attend(lambda: Texte(champ) == "0,1", lambda: f"value field reads {Texte(champ)!r}")
        self.p.Active(self.p.idX)  # as a window manager would
        Attend(lambda: self.p.NomDuFocus() == "Tolérance",
               lambda: f"the focus is on {self.p.NomDuFocus()!r}, not back on the selector")


class Annonces(Cas):
    """Each action makes the controls it changed speak, and the range once."""

    def CompteAnnonces(self, objet):
        evenements = self.ev.De(objet, *PAROLES)
        return {t: sum(1 for e in evenements if e.type.startswith(t)) for t in PAROLES}

    def VerifieUneAnnonce(self, objet, action):
        parType = self.CompteAnnonces(objet)
        self.assertTrue(all(n <= 1 for n in parType.values()) and 1 in parType.values(),
                        f"{action}: the range label must speak once, got {parType}")

    def test_choix_de_couleur_puis_conversion(self):
        self.p.TabJusqua("Multiplicateur")
        encadrement = self.Encadrement()
        champ = self.p.Cherche("Valeur de la résistance")
        self.ev.Vide()
        self.p.Touches("Down")  # "or" -> "noir": 10 ohms
        Attend(lambda: Texte(champ) == "10", lambda: f"value field reads {Texte(champ)!r}")
        self.assertTrue(self.ev.De(champ, "object:text-changed"), "the new value is not announced")
        self.assertEqual(TexteDe(encadrement), "Résistance comprise entre \n9 Ohm et 11 Ohm")
        self.VerifieUneAnnonce(encadrement, "a colour pick")
        self.AttendItem("Multiplicateur", "noir")
        self.assertIn("noir", self.ItemsAnnonces("Multiplicateur"),
                      "the selector the user moved does not announce its new item")

    def test_saisie_deplace_les_selecteurs(self):
        encadrement = self.Encadrement()
        attendus = {"4": ("jaune", "noir", "or", "3,6 Ohm et 4,4 Ohm"),
                    "7": ("jaune", "violet", "noir", "42,3 Ohm et 51,7 Ohm"),
                    "0": ("jaune", "violet", "marron", "423 Ohm et 517 Ohm")}
        for touche in "470":
            sign, sign2, mult, bornes = attendus[touche]
            with self.subTest(touche=touche):
                self.ev.Vide()
                self.p.Tape(touche)
                Attend(lambda: TexteDe(encadrement) == "Résistance comprise entre \n" + bornes,
                       lambda: f"the range reads {TexteDe(encadrement)!r}")
                self.VerifieUneAnnonce(encadrement, f"typing {touche!r}")
                for nom, item in (("Premier chiffre", sign), ("Deuxième chiffre", sign2),
                                  ("Multiplicateur", mult)):
                    self.AttendItem(nom, item)
        # A selector the conversion moved announces it as a pick would.
        self.ev.Vide()
        self.p.Tape("0")  # 4700 ohms: the multiplier goes to "rouge"
        self.AttendItem("Multiplicateur", "rouge")
        self.assertIn("rouge", self.ItemsAnnonces("Multiplicateur"),
                      "a selector moved by a conversion does not announce its new item")
        self.assertEqual(self.ItemsAnnonces("Premier chiffre"), [],
                         "a selector that kept its item speaks again")

    def test_reparation_annoncee_une_fois(self):
        # 47 megohms, then the field emptied: the repair writes "1" in
        # megohms, then in ohms; a reader hears only where it ends.
        encadrement = self.Encadrement()
        self.p.Tape("47")
        self.p.TabJusqua("Unité")
        self.p.Touches("End")
        self.AttendItem("Unité", "MΩ")
        self.assertEqual(self.p.Tab("shift+Tab"), "Valeur de la résistance")
        self.ev.Vide()
        self.p.Touches("Delete")
        champ = self.p.Cherche("Valeur de la résistance")
        Attend(lambda: Texte(champ) == "1", lambda: f"value field reads {Texte(champ)!r}")
        self.AttendItem("Unité", "Ω")
        self.assertEqual(TexteDe(encadrement), "Résistance comprise entre \n0,9 Ohm et 1,1 Ohm")
        self.VerifieUneAnnonce(encadrement, "a repair")

    def test_tolerance_deplace_sa_couleur(self):
        self.p.TabJusqua("Tolérance")
        self.ev.Vide()
        self.p.Touches("Down")  # "10 %" -> "5 %": the tolerance band turns gold
        self.AttendItem("Tolérance", "5 %")
        self.AttendItem("Couleur de la tolérance", "or")
        for nom, item in (("Tolérance", "5 %"), ("Couleur de la tolérance", "or")):
            with self.subTest(selecteur=nom):
                self.assertIn(item, self.ItemsAnnonces(nom), f"{nom!r} does not announce {item!r}")
        self.assertEqual(TexteDe(self.Encadrement()),
                         "Résistance comprise entre \n0,95 Ohm et 1,05 Ohm")


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
