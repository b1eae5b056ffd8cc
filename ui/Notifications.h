// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Messages a screen reader says whatever has the focus, for a status line
// whose changes it would not read.
//
// Orca 43 (Debian 12) reads aloud only what happens to the object it follows:
// it drops name and text changes of every other object, and of a combo box
// even when it has the focus; Qt 6.4 has no announcement event (Qt 6.8 adds
// one). What it does say at once, whatever has the focus, is a notification
// that shows up; inside a status bar, its name alone, without the role's.
// So each message is the name of a zero-sized notification, a child of the
// status line, shown for that message. Orca reads the name when it gets to
// the event, a second or more later on a loaded machine: a notification
// reused at once would have it say the next message twice and this one
// never, hence a ring of them, each reused eight messages later.
// The one shown is hidden with its window: shown again with the window (the
// main one after the About box, the reader reopened), it would be read
// again, a message of another moment.
#include <array>
#include <cstddef>

#include <QObject>
#include <QString>

class QWidget;

namespace zelmot::ui {

class Notifications : public QObject {
public:
    static constexpr const char* Nom = "annonce";  // the notifications' object name

    explicit Notifications(QWidget* ligne);  // owned by the status line

    void Montre(const QString& message);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    std::array<QWidget*, 8> anneau_{};
    std::size_t suivante_ = 0;  // the one last shown
};

}  // namespace zelmot::ui
