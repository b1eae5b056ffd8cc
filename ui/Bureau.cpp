// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bureau.h"

#include <QDesktopServices>
#include <QUrl>

namespace zelmot {

void OuvreLien(const QString& texte) {
    // TolerantMode keeps an address with unusual characters usable as typed.
    QDesktopServices::openUrl(QUrl(texte, QUrl::TolerantMode));
}

}  // namespace zelmot
