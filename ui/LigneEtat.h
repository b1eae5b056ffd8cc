// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label whose text is a result that assistive technology reads out when it
// changes: its role is a status line, and its accessible name is the text as
// of the last Annonce().
//
// QLabel announces every setText() as a name change. The range label is
// written up to three times in one action of the user (a repaired value, then
// its unit), so the window announces it itself, once per action, with the
// text the action leaves. While the accessible name is set, QLabel stays quiet.
// Orca ignores name changes of a label it does not follow: what it says of
// the result comes from the notifications under this label (Notifications.h).
#include <QLabel>

namespace zelmot::ui {

class LigneEtat : public QLabel {
    Q_OBJECT
public:
    explicit LigneEtat(QWidget* parent = nullptr);

    // Announces the text shown, if it differs from the one last announced.
    void Annonce();
};

}  // namespace zelmot::ui
