# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program on a virtual display, read through the accessibility bus
as a screen reader reads it and driven with real X input (XTest, xdotool).

Every test starts its own program: a private runtime folder, and a stand-in
for the desktop's link opener that writes each link it gets to a file.
"""
import collections
import os
import shutil
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DELAI = 10.0  # seconds to wait for anything the program should do at once

# Texts of the program, as the user reads them.
AUTEUR = os.environ.get("ZELMOT_AUTEUR", "l'équipe Zelmot")
ADRESSE = os.environ.get("ZELMOT_ADRESSE", "zelmot@example.org")
TITRE = "Zelmot par " + AUTEUR


def Pompe(duree=0.0):
    """Delivers the bus events that arrived, for at least `duree` seconds."""
    fin = time.monotonic() + duree
    contexte = GLib.MainContext.default()
    while True:
        while contexte.iteration(False):
            pass
        if time.monotonic() >= fin:
            return
        time.sleep(0.01)


def Attend(condition, message, delai=DELAI):
    """Waits until condition() is true; fails with `message` otherwise."""
    fin = time.monotonic() + delai
    while True:
        Pompe()
        resultat = condition()
        if resultat:
            return resultat
        if time.monotonic() > fin:
            raise AssertionError(message() if callable(message) else message)
        time.sleep(0.03)


# --- Reading objects, never from a stale cache --------------------------

def Frais(o):
    o.clear_cache()
    return o


def Role(o):
    return Frais(o).get_role_name()


def Nom(o):
    return Frais(o).get_name()


def Etats(o):
    return {s.value_nick for s in Frais(o).get_state_set().get_states()}


def Enfants(o):
    Frais(o)
    return [o.get_child_at_index(i) for i in range(o.get_child_count())]


def Texte(o):
    """The object's text through the Text interface, or None without one."""
    if Frais(o).get_text_iface() is None:
        return None
    return Atspi.Text.get_text(o, 0, -1)


def TexteDe(o):
    """What a reader says of a label: its text, or else its name."""
    texte = Texte(o)
    return texte if texte is not None else Nom(o)


def Liste(combo):
    """The list of a combo box's items, or None."""
    listes = [e for e in Enfants(combo) if Role(e) == "list"]
    return listes[0] if len(listes) == 1 else None


def ItemCourant(combo):
    """A selector's value as a screen reader reads it: its text."""
    return Texte(combo)


def ItemsMenu(menu):
    """The commands of a menu: {caption without '&': marked?}."""
    return {Nom(i).replace("&", ""): "checked" in Etats(i)
            for i in Enfants(menu) if Role(i) in ("menu item", "check menu item", "radio menu item", "menu")}


def Parcours(o):
    yield o
    for e in Enfants(o):
        if e is not None:
            yield from Parcours(e)


def Decrit(o, marge=""):
    """The tree as lines of role, name and text, for failure messages."""
    texte = Texte(o)
    ligne = f"{marge}{Role(o)} {Nom(o)!r}" + (f" texte={texte!r}" if texte is not None else "")
    etats = Etats(o) & {"showing", "focused", "checked", "selected", "modal"}
    ligne += f" [{','.join(sorted(etats))}]" if etats else ""
    return "\n".join([ligne] + [Decrit(e, marge + "  ") for e in Enfants(o) if e is not None])


Evenement = collections.namedtuple("Evenement", "type source chemin detail donnee")


class Evenements:
    """Records the bus events of the given kinds."""

    def __init__(self, *types):
        self.recus = []
        self.ecouteur_ = Atspi.EventListener.new(self.Recoit_)
        self.types_ = types
        for t in types:
            self.ecouteur_.register(t)

    def Recoit_(self, e):
        donnee = e.any_data if isinstance(e.any_data, (str, int)) else None
        self.recus.append(Evenement(e.type, e.source, e.source.path, e.detail1, donnee))

    def Vide(self):
        Pompe(0.3)
        self.recus.clear()

    def De(self, objet, *types):
        """The events from this object, of the given kinds (prefixes)."""
        Pompe(0.3)
        return [r for r in self.recus
                if r.chemin == objet.path and (not types or r.type.startswith(types))]

    def Ferme(self):
        for t in self.types_:
            self.ecouteur_.deregister(t)


class Programme:
    """One run of the program under test."""

    def __init__(self, executable):
        self.dossier_ = tempfile.mkdtemp(prefix="zelmot-a11y-")
        os.chmod(self.dossier_, 0o700)
        self.liens_ = os.path.join(self.dossier_, "liens")
        outils = os.path.join(self.dossier_, "outils")
        os.mkdir(outils)
        # The desktop's opener: whatever Qt finds first on PATH.
        for nom in ("xdg-open", "gio", "kde-open", "gnome-open"):
            chemin = os.path.join(outils, nom)
            with open(chemin, "w") as f:
                f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{self.liens_}"\n')
            os.chmod(chemin, 0o755)
        env = dict(os.environ)
        for cle in ("QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "BROWSER"):
            env.pop(cle, None)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", XDG_RUNTIME_DIR=self.dossier_,
                   PATH=outils + os.pathsep + env.get("PATH", "/usr/bin:/bin"))
        self.focus_ = Evenements("object:state-changed:focused")
        self.processus = subprocess.Popen([executable], env=env)
        self.app = Attend(self.TrouveApplication_,
                          "the program did not appear on the accessibility bus "
                          f"within {DELAI:.0f} s")
        self.fenetre = Attend(lambda: self.FenetreMontree(TITRE),
                              lambda: f"no showing window named {TITRE!r} on the bus:\n"
                                      + Decrit(self.app))
        self.idX = self.AttendFenetreX(TITRE)
        self.Active(self.idX)

    def Ferme(self):
        self.focus_.Ferme()
        if self.processus.poll() is None:
            self.processus.kill()
            self.processus.wait()
        shutil.rmtree(self.dossier_, ignore_errors=True)

    # --- the program on the bus

    def TrouveApplication_(self):
        bureau = Frais(Atspi.get_desktop(0))
        for i in range(bureau.get_child_count()):
            app = bureau.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.processus.pid:
                    return app
            except GLib.Error:
                continue
        if self.processus.poll() is not None:
            raise AssertionError(f"the program ended with code {self.processus.returncode}")
        return None

    def FenetreMontree(self, nom):
        for f in Enfants(self.app):
            if f is not None and Nom(f) == nom and "showing" in Etats(f):
                return f
        return None

    def AttendFenetre(self, nom):
        return Attend(lambda: self.FenetreMontree(nom),
                      lambda: f"no showing window named {nom!r}; the program shows:\n"
                              + Decrit(self.app))

    def Cherche(self, nom, role=None, racine=None):
        """The one object of the window with this name (and role)."""
        trouves = [o for o in Parcours(racine or self.fenetre)
                   if Nom(o) == nom and (role is None or Role(o) == role)]
        if len(trouves) != 1:
            raise AssertionError(f"{len(trouves)} objects named {nom!r}"
                                 f"{' of role ' + role if role else ''} in:\n"
                                 + Decrit(racine or self.fenetre))
        return trouves[0]

    def Focus(self):
        """The object that holds the keyboard focus, or None: the last one
        said to take it, as a screen reader follows it."""
        for e in reversed(self.focus_.recus):
            if e.detail == 1:
                try:
                    return e.source if "focused" in Etats(e.source) else None
                except GLib.Error:  # gone with its window
                    return None
        return None

    def NomDuFocus(self):
        o = self.Focus()
        return None if o is None else Nom(o)

    def Liens(self):
        """The links handed to the desktop so far."""
        if not os.path.exists(self.liens_):
            return []
        with open(self.liens_) as f:
            return f.read().splitlines()

    # --- X input

    def AttendFenetreX(self, nom):
        def Cherche():
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + nom + "$"],
                               capture_output=True, text=True)
            ids = r.stdout.split()
            return ids[0] if ids else None
        return Attend(Cherche, f"no mapped X window named {nom!r}")

    def Active(self, idX):
        """Gives the keyboard to the window, as a window manager would."""
        subprocess.run(["xdotool", "windowfocus", "--sync", idX], check=True)

    def Touches(self, *touches):
        """Presses each key (xdotool names, chords as 'alt+q') in turn."""
        for t in touches:
            subprocess.run(["xdotool", "key", t], check=True)
            Pompe(0.03)

    def Tab(self, touche="Tab"):
        """Presses Tab (or `touche`) and returns the name of the control the
        focus moved to."""
        avant = self.Focus()
        self.Touches(touche)
        Attend(lambda: self.Focus() is not None and (avant is None or self.Focus().path != avant.path),
               f"{touche} from {None if avant is None else Nom(avant)!r} moves the focus nowhere",
               delai=3)
        return self.NomDuFocus()

    def TabJusqua(self, nom):
        """Presses Tab until the control named `nom` has the focus."""
        for _ in range(12):
            if self.NomDuFocus() == nom:
                return
            self.Tab()
        raise AssertionError(f"Tab never reaches {nom!r}")

    def OuvreMenu(self, *touches):
        """Presses the keys that open a popup menu, and returns the menu.
        Popup menus are no children of the program on the bus: they are
        known from the event that shows them."""
        montres = Evenements("object:state-changed:showing")
        try:
            self.Touches(*touches)
            menus = Attend(lambda: [e.source for e in montres.recus
                                    if e.detail == 1 and Role(e.source) == "popup menu"],
                           f"{' '.join(touches)} opens no popup menu")
            return menus[-1]
        finally:
            montres.Ferme()

    def Tape(self, texte):
        subprocess.run(["xdotool", "type", "--delay", "60", texte], check=True)
        Pompe(0.1)
