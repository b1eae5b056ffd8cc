// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Apparence.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

namespace zelmot::app {

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Chemin = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString Espace = QStringLiteral("org.freedesktop.appearance");
const QString Cle = QStringLiteral("color-scheme");
constexpr uint PrefereSombre = 1;

// Read wraps the value in one variant more than SettingChanged does, and
// portals differ in how many: unwrap them all.
QVariant Deballe(QVariant v) {
    while (v.metaType() == QMetaType::fromType<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}

}  // namespace

Apparence::Apparence(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), claire_(QGuiApplication::palette()) {
    if (!bus.isConnected()) return;
    // Any sender: naming the portal's service would make Qt ask the bus for
    // its owner, a blocking round trip; a stray signal can only repaint.
    QDBusConnection(bus).connect(QString(), Chemin, Interface, QStringLiteral("SettingChanged"), this,
                                 SLOT(ParametreChange(QDBusMessage)));
    QDBusMessage question =
        QDBusMessage::createMethodCall(Service, Chemin, Interface, QStringLiteral("Read"));
    question << Espace << Cle;
    lecture_ = new QDBusPendingCallWatcher(bus.asyncCall(question), this);
    connect(lecture_, &QDBusPendingCallWatcher::finished, this, &Apparence::LitReponse);
}

void Apparence::AttendReponse(int ms) {
    if (!lecture_) return;
    QEventLoop boucle;
    connect(lecture_, &QDBusPendingCallWatcher::finished, &boucle, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void Apparence::LitReponse(QDBusPendingCallWatcher* lecture) {
    lecture->deleteLater();
    if (lecture != lecture_) return;
    lecture_ = nullptr;
    const QDBusPendingReply<QDBusVariant> reponse = *lecture;
    if (!reponse.isError()) Applique(reponse.value().variant());
}

void Apparence::ParametreChange(const QDBusMessage& message) {
    const QVariantList args = message.arguments();
    if (args.size() != 3 || args[0].toString() != Espace || args[1].toString() != Cle) return;
    // The change is newer than any answer still on its way.
    if (lecture_) {
        lecture_->deleteLater();
        lecture_ = nullptr;
    }
    Applique(args[2]);
}

void Apparence::Applique(const QVariant& schema) {
    bool lu = false;
    const uint valeur = Deballe(schema).toUInt(&lu);
    const bool sombre = lu && valeur == PrefereSombre;
    if (sombre == sombre_) return;
    sombre_ = sombre;
    QApplication::setPalette(sombre ? PaletteSombre() : claire_);
}

QPalette Apparence::PaletteSombre() {
    const QColor face(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor texte(0xf0, 0xf0, 0xf0);
    const QColor eteint(0x80, 0x80, 0x80);
    const QColor accent(0x2a, 0x6f, 0xb8);
    // Derived as Fusion derives its light palette from the button face.
    QPalette p(texte, face, face.lighter(150), face.darker(130), face.darker(120), texte, Qt::white, base,
               face);
    p.setColor(QPalette::Midlight, face.lighter(125));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, texte);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, accent.lighter(130));
    p.setColor(QPalette::LinkVisited, QColor(0xb0, 0x80, 0xe0));
    p.setColor(QPalette::PlaceholderText, eteint);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, eteint);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Highlight, eteint);
    return p;
}

}  // namespace zelmot::app
