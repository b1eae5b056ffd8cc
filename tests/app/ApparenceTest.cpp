// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's light or dark preference, read from a stand-in settings
// portal on the private session bus of the test (run under dbus-run-session).
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Apparence.h"

using zelmot::app::Apparence;

namespace {

const QString ServicePortail = QStringLiteral("org.freedesktop.portal.Desktop");

// The stand-in portal: answers `schema` ("absent": no such setting) after
// `delai` ms, until the object goes.
class Portail {
public:
    explicit Portail(const QString& schema, int delai = 0) {
        processus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processus_.start(QStringLiteral(ZELMOT_PYTHON3),
                         {QStringLiteral(ZELMOT_PORTAIL), schema, QString::number(delai)});
        // It prints a line once it owns the portal's name.
        if (!processus_.waitForReadyRead(10000)) qFatal("the stand-in portal did not start");
    }
    ~Portail() {
        processus_.kill();
        processus_.waitForFinished();
        // The next portal may take the name only once this one has let it go.
        auto* bus = QDBusConnection::sessionBus().interface();
        for (int i = 0; i < 200 && bus->isServiceRegistered(ServicePortail); ++i)
            QTest::qWait(10);
    }
    // Sends SettingChanged(espace, cle, valeur) as the portal does.
    void Emet(const QString& espace, const QString& cle, uint valeur) {
        QDBusMessage m =
            QDBusMessage::createMethodCall(ServicePortail, QStringLiteral("/org/freedesktop/portal/desktop"),
                                           QStringLiteral("org.zelmot.Essai"), QStringLiteral("Emet"));
        m << espace << cle << valeur;
        QDBusConnection::sessionBus().call(m);
    }

private:
    QProcess processus_;
};

bool EstSombre(const QPalette& p) {
    return p.color(QPalette::Window).lightness() < 80;
}

// WCAG relative luminance and contrast ratio: an independent witness of
// "light text on a dark face".
double Luminance(const QColor& c) {
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class ApparenceTest : public QObject {
    Q_OBJECT

    QPalette claire_;

private slots:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        claire_ = QApplication::palette();
        QVERIFY(!EstSombre(claire_));
    }
    void init() { QApplication::setPalette(claire_); }

    void reponseAuDemarrage_data() {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<bool>("sombre");
        QTest::newRow("the desktop prefers dark") << "1" << true;
        QTest::newRow("the desktop has no preference") << "0" << false;
        QTest::newRow("the desktop prefers light") << "2" << false;
        QTest::newRow("the portal has no such setting") << "absent" << false;
        QTest::newRow("no portal runs") << QString() << false;
    }
    void reponseAuDemarrage() {
        QFETCH(QString, schema);
        QFETCH(bool, sombre);
        std::unique_ptr<Portail> portail;
        if (!schema.isNull()) portail = std::make_unique<Portail>(schema);

        Apparence apparence;
        apparence.AttendReponse(5000);
        QCOMPARE(apparence.Sombre(), sombre);
        if (sombre)
            QCOMPARE(QApplication::palette(), Apparence::PaletteSombre());
        else
            QCOMPARE(QApplication::palette(), claire_);  // untouched: the light window is today's
    }

    void suitLesChangementsDuBureau() {
        Portail portail(QStringLiteral("0"));
        Apparence apparence;
        apparence.AttendReponse(5000);
        QVERIFY(!apparence.Sombre());

        portail.Emet(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
        QTRY_VERIFY(apparence.Sombre());
        QCOMPARE(QApplication::palette(), Apparence::PaletteSombre());

        // Another setting of the same name space changes nothing.
        portail.Emet(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 0);
        portail.Emet(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 0);
        QTest::qWait(200);
        QVERIFY(apparence.Sombre());

        portail.Emet(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 0);
        QTRY_VERIFY(!apparence.Sombre());
        QCOMPARE(QApplication::palette(), claire_);
    }

    void reponseTardiveAppliqueeQuandElleVient() {
        Portail portail(QStringLiteral("1"), 1500);
        Apparence apparence;
        apparence.AttendReponse(20);  // the window would be shown now, in light
        QVERIFY(!apparence.Sombre());
        QTRY_VERIFY_WITH_TIMEOUT(apparence.Sombre(), 10000);
        QVERIFY(EstSombre(QApplication::palette()));
    }

    void changementPlusRecentQueLaReponse() {
        // The portal's answer (light) comes after a change to dark: the
        // change is the newer state and stays.
        Portail portail(QStringLiteral("0"), 1500);
        Apparence apparence;
        portail.Emet(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
        QTRY_VERIFY(apparence.Sombre());
        QTest::qWait(2500);
        QVERIFY(apparence.Sombre());
    }

    void paletteSombreLisible() {
        const QPalette p = Apparence::PaletteSombre();
        QVERIFY(EstSombre(p));
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> paires[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::HighlightedText, QPalette::Highlight}};
        for (const auto& [texte, fond] : paires) {
            const double c = Contraste(p.color(texte), p.color(fond));
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("role %1 on %2: %3:1").arg(texte).arg(fond).arg(c)));
        }
        // Disabled text stays apart from enabled text and readable.
        QVERIFY(p.color(QPalette::Disabled, QPalette::Text) != p.color(QPalette::Active, QPalette::Text));
        QVERIFY(Contraste(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Window)) >= 3);
    }
};

QTEST_MAIN(ApparenceTest)
#include "ApparenceTest.moc"
