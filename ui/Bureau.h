// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Hands a link (mailto:, http:, file:) to the desktop's default handler.
#include <QString>

namespace zelmot {

// The desktop's answer is not examined: with no handler registered for the
// scheme nothing happens and nothing is reported.
void OuvreLien(const QString& texte);

}  // namespace zelmot
