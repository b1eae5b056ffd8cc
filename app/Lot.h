// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Batch mode: "-" in place of the value of --code, --valeur or --marquage
// reads the values from standard input, one a line, and answers each on
// one line of stdout, in order. A parts list is one process instead of one
// process a line: 100,000 lines took 200 s of CPU as 100,000 processes.
//
// Each line is answered as the same command with that value would be
// (LigneDeCommande.h), a marking's two readings on its one line separated
// by a tab. A line without an answer gives an empty line; remarks and
// errors go to stderr as the command's own, after "zelmot: ligne N : ".
// An empty line gives an empty line and nothing else; a CRLF end reads as
// LF. A line that is not UTF-8, holds a NUL byte or is longer than
// LongueurMaxLigne is not answered (status 2), and nothing after it moves.
// The exit status is the worst of the lines'. Wrong options are said once,
// before any line is read.
//
// Memory stays bounded whatever the input: a line is held up to
// LongueurMaxLigne bytes, the rest of a longer one is read and dropped.
// stdout is flushed after each line when it is a terminal or a pipe, so
// that whoever reads it sees each answer as it comes; into a file it goes
// in blocks.
#include <cstddef>
#include <optional>
#include <span>

namespace zelmot::app {

// Far beyond any value or marking; a line of a parts list is shorter.
inline constexpr std::size_t LongueurMaxLigne = 4096;

// The exit status after answering standard input line by line when
// `arguments` (the command line without the program name) give "-" as the
// value of --code, --valeur or --marquage; nothing otherwise.
std::optional<int> RepondLot(std::span<const char* const> arguments);

}  // namespace zelmot::app
