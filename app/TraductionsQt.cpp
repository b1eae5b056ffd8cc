// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zelmot::app {

bool ChargeTraductionsQt(QCoreApplication& app) {
    // Named outright rather than looked up from the locale: the program is
    // French under any LANG.
    auto* traducteur = new QTranslator(&app);
    if (traducteur->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traducteur))
        return true;
    delete traducteur;
    return false;
}

}  // namespace zelmot::app
