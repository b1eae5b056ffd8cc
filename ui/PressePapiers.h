// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads the clipboard or the primary selection without hanging on its owner.
//
// On X11 another program's clipboard is read by asking that program, and
// QClipboard waits for its answer up to 15 s with the whole window frozen:
// on a paste, on the value field's menu (which asks whether there is
// anything to paste) and on a middle click, a stopped or hung owner froze
// the window 15 s each time. Qt offers no shorter wait. When another program
// owns the selection, the text is therefore asked for here, on an X
// connection of its own, and waited for DelaiPressePapiers at most. When
// this program owns it, and on other platforms, QClipboard answers without
// asking anybody and is used.
//
// A text of about a megabyte and more comes by X11's INCR transfer, in
// pieces: they are taken within the same deadline (it read as empty). At
// most TaillePressePapiers bytes are read, the start of a longer text: no
// field takes more than a line, and the reader's field, through QClipboard,
// kept 78 MB of memory for good after its menu over a 10 MB clipboard.
#include <optional>

#include <QClipboard>
#include <QString>

namespace zelmot::ui {

inline constexpr int DelaiPressePapiers = 1000;                       // ms
inline constexpr qsizetype TaillePressePapiers = qsizetype{1} << 20;  // bytes

// The plain text of the clipboard (or of the primary selection), its first
// TaillePressePapiers bytes when longer; nothing when its owner did not
// answer in time.
std::optional<QString> TextePressePapiers(QClipboard::Mode mode = QClipboard::Clipboard);
// Whether there is text to paste, its first bytes asked for; false when
// the owner did not answer in time.
bool PressePapiersNonVide(QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace zelmot::ui
