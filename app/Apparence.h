// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows the desktop's light or dark preference without the desktop's Qt
// theme.
//
// The program starts with QGuiApplication::setDesktopSettingsAware(false):
// under GNOME the desktop's theme plugin loads GTK, which took the first
// frame from 54 to 92 ms and peak memory from 31 to 45 MiB. The window needs
// one thing of that theme, whether the user prefers dark, and the
// freedesktop settings portal tells it over the session bus that Qt has
// already connected: org.freedesktop.appearance color-scheme (1: prefer
// dark), read once, then followed through SettingChanged. A dark preference
// sets PaletteSombre() on the application; otherwise the palette Qt started
// with is left as it is, so the light window does not change by a pixel.
//
// The question goes out when the object is made and never blocks on its
// own. AttendReponse() waits a bounded time so that the window is first shown
// in the right palette; an answer that comes later is applied when it comes.
// No bus, no portal or no such setting: the light palette.
#include <QDBusConnection>
#include <QObject>
#include <QPalette>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace zelmot::app {

class Apparence : public QObject {
    Q_OBJECT

public:
    // Long enough for a portal that runs; one still being started by the bus
    // answers later, after the first frame.
    static constexpr int AttenteAvantFenetre = 20;  // ms

    explicit Apparence(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // Runs the event loop until the portal has answered or `ms` have passed.
    void AttendReponse(int ms);

    bool Sombre() const { return sombre_; }

    // Fusion's roles, in dark: light text on dark grey faces.
    static QPalette PaletteSombre();

private slots:
    void ParametreChange(const QDBusMessage& message);

private:
    void LitReponse(QDBusPendingCallWatcher* lecture);
    void Applique(const QVariant& schema);

    QPalette claire_;
    QDBusPendingCallWatcher* lecture_ = nullptr;
    bool sombre_ = false;
};

}  // namespace zelmot::app
