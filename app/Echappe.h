// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text from outside the program (the desktop's activation data, another
// process's error reply, a path from the environment) as it may go to
// stderr: on one line, and unable to drive the terminal. A newline in a
// token would forge a line of the trace; an escape sequence would reach the
// terminal, a bidirectional override would reorder what it shows.
#include <string>
#include <string_view>

namespace zelmot::app {

// `texte` read as UTF-8, with the backslash, control characters (C0, DEL,
// C1), line and paragraph separators and bidirectional controls written
// \xNN or \u{NNNN}, and a byte that is not UTF-8 written \xNN. Everything
// else, quotes and accents included, is left as it is.
std::string Echappe(std::string_view texte);

// Whether `texte` is UTF-8 throughout (no overlong form, surrogate or value
// beyond Unicode), by the rule Echappe reads it with.
bool EstUtf8(std::string_view texte);

}  // namespace zelmot::app
