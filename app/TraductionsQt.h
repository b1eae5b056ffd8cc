// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own texts in French (the editing menu of a text field, the buttons of
// the boxes Qt builds), whatever the user's locale: every other text of the
// program is French, and an English "Cut" or "Cancel" beside them reads as a
// fault. The catalogue is Qt's, from Debian's qt6-translations-l10n.
class QCoreApplication;

namespace zelmot::app {

// Installs Qt's French catalogue on `app` for the life of the process. False
// when the catalogue is missing: Qt's English texts stay and nothing is
// reported, as the program shows no message of its own.
bool ChargeTraductionsQt(QCoreApplication& app);

}  // namespace zelmot::app
