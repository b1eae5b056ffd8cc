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
#include <optional>

#include <QClipboard>
#include <QString>

namespace zelmot::ui {

inline constexpr int DelaiPressePapiers = 1000;  // ms

// The plain text of the clipboard (or of the primary selection); nothing
// when its owner did not answer in time. A text too large to come in one
// piece (X11's INCR transfer, hundreds of kilobytes) reads as empty.
std::optional<QString> TextePressePapiers(QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace zelmot::ui
