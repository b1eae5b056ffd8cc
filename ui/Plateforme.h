// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The services of the desktop that the windows use: fonts, the error box,
// the clipboard, the context-menu key and the access keys of menus.
#include <string>

#include <QFont>
#include <QString>

class QLabel;
class QMenu;
class QWidget;

namespace zelmot::ui {

// Fonts of the layout: the metric-compatible free families of the Windows
// ones, which keep the texts in place, or the Windows families where those
// are missing.
QFont PoliceFenetre();  // "MS Sans Serif" 8 pt: character height 11 px
QFont PoliceTexte();    // "Times New Roman" 8 pt: 11 px
QFont PoliceTitre();    // "Comic Sans MS" 14 pt bold: 19 px

// Where a fallback font is too wide for the fixed layout, the text's font
// shrinks a pixel at a time, down to PolicePlusPetite, rather than the text
// being cut. With the layout's fonts every text fits: nothing changes.
inline constexpr int PolicePlusPetite = 8;
// `police`, made small enough for `texte` (its widest line) to fit `largeur`.
QFont PoliceQuiTient(QFont police, const QString& texte, int largeur);
// Makes the label at least as large as its text, its font small enough for
// the text to end before `droite` (in the parent's coordinates).
void AjusteAuTexte(QLabel* etiquette, int droite);

// Engine text to Qt text: a CR alone, or CR LF, becomes a new line.
QString TexteAffiche(const std::string& texte);

// A modal message box with the error icon, one OK button and no owner.
// `fenetre` (may be null) is disabled while the box is up; its focus is
// given back afterwards.
void BoiteErreur(QWidget* fenetre, const QString& texte, const QString& titre);

// Replaces the clipboard with `texte` as plain text, then reads it back;
// false when the clipboard does not hold it.
bool PlaceDansPressePapiers(const QString& texte);

// Shift+F10, the desktop's other context-menu key (Qt maps only the Menu
// key), in `fenetre` alone: asks its focused control for its menu, as the
// Menu key does, so a text field shows its editing menu.
void MenuAuClavier(QWidget* fenetre);

// Gives each item of the menu that has no access key the first letter or
// digit of its caption that no item above it has taken.
void AttribueTouchesAcces(QMenu* menu);

}  // namespace zelmot::ui
