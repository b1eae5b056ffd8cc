// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The single-instance guard inside one process: where the lock lives when
// there is no session bus and what keeps it, what the running instance
// accepts on the bus, how a later start's request reaches it, and how the
// window comes back. The bus cases need a session bus (ctest runs this under
// dbus-run-session).
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <future>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ActivationX11.h"
#include "AppelActivation.h"
#include "Echappe.h"
#include "InstanceUnique.h"
#include "Reveil.h"
#include "VerrouUtilisateur.h"

using zelmot::app::InstanceUnique;
using zelmot::app::VerrouUtilisateur;
using Issue = InstanceUnique::Issue;
using Prise = VerrouUtilisateur::Prise;

// The Activate call a start makes before anything else, as the program does.
zelmot::app::ReponseAppel AppelDuDemarrage() {
    return zelmot::app::AppelleActivate(zelmot::app::DonneesDeLEnvironnement(), zelmot::app::DelaiAppel);
}

namespace {

constexpr uid_t Personne = 65534;  // nobody

mode_t Mode(const QString& chemin) {
    struct stat st {};
    if (::lstat(QFile::encodeName(chemin).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

void Chmod(const QString& chemin, mode_t mode) {
    QCOMPARE(::chmod(QFile::encodeName(chemin).constData(), mode), 0);
}
void Chown(const QString& chemin, uid_t uid) {
    QCOMPARE(::lchown(QFile::encodeName(chemin).constData(), uid, uid), 0);
}

// The folders a row prepares: the runtime folder, the temporary folder and
// the fallback folder in it, whose path is known before it exists.
struct Dossiers {
    QString execution, tmp, repli;
};
using Preparation = void (*)(const Dossiers&);

// A child process that holds the lock until it is killed.
pid_t Detenteur(const std::string& dossier) {
    int tube[2];
    if (::pipe(tube) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        VerrouUtilisateur v;
        const char pris = v.Prend(dossier, "org.zelmot.Zelmot.lock") == Prise::Prise ? 'o' : 'n';
        (void)::write(tube[1], &pris, 1);
        for (;;)
            ::pause();
    }
    char pris = 0;
    ::close(tube[1]);
    const bool ok = ::read(tube[0], &pris, 1) == 1 && pris == 'o';
    ::close(tube[0]);
    return ok ? pid : -1;
}

// Takes the lock in `dossier`, then fails to take it a second time (flock
// locks belong to an open file, not to a process): 0 when both verdicts are
// right.
int PriseEtTenue(const std::string& dossier) {
    VerrouUtilisateur premier, second;
    if (premier.Prend(dossier, "org.zelmot.Zelmot.lock") != Prise::Prise) return 1;
    if (second.Prend(dossier, "org.zelmot.Zelmot.lock") != Prise::Tenue) return 2;
    return 0;
}

bool BusPresent() {
    return QDBusConnection::sessionBus().isConnected();
}

QDBusMessage Requete(const char* methode, const QVariantList& arguments) {
    QDBusMessage m = QDBusMessage::createMethodCall(
        QLatin1String(zelmot::app::NomService), QLatin1String(zelmot::app::CheminObjet),
        QLatin1String(zelmot::app::InterfaceApplication), QLatin1String(methode));
    m.setArguments(arguments);
    return m;
}

// Runs the event loop until the future is ready: the call under test blocks
// its own thread while the instance answers from this one.
template <typename T>
T Attend(std::future<T>& f) {
    while (f.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return f.get();
}

}  // namespace

Q_DECLARE_METATYPE(Preparation)

class InstanceUniqueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> racine_;
    Dossiers d_;

private slots:
    void init() {
        racine_ = std::make_unique<QTemporaryDir>();
        QVERIFY(racine_->isValid());
        d_.execution = racine_->filePath(QStringLiteral("run"));
        d_.tmp = racine_->filePath(QStringLiteral("tmp"));
        d_.repli = d_.tmp + QStringLiteral("/zelmot-%1").arg(::geteuid());
        QVERIFY(QDir().mkpath(d_.execution));
        QVERIFY(QDir().mkpath(d_.tmp));
        Chmod(d_.execution, 0700);
        Chmod(d_.tmp, 01777);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(d_.execution));
        qputenv("TMPDIR", QFile::encodeName(d_.tmp));
    }

    void cleanup() {
        qunsetenv("TMPDIR");
        racine_.reset();
        // A failed case may have left the name owned by this process.
        if (BusPresent())
            QDBusConnection::sessionBus().unregisterService(QLatin1String(zelmot::app::NomService));
    }

    // The lock lives in a folder nobody else can write to, or nowhere.
    void dossierPrive_data() {
        QTest::addColumn<Preparation>("preparation");
        QTest::addColumn<QString>("attendu");  // "run", "repli" or "" (unguarded)
        QTest::addColumn<bool>("rootSeulement");
        auto row = [](const char* nom, Preparation p, const char* attendu, bool root = false) {
            QTest::newRow(nom) << p << QString::fromLatin1(attendu) << root;
        };
        row(
            "a private runtime folder is used", [](const Dossiers&) {}, "run");
        row(
            "without a runtime folder, the fallback is made in the temporary folder",
            [](const Dossiers&) { qunsetenv("XDG_RUNTIME_DIR"); }, "repli");
        row(
            "a runtime folder writable by all is passed over",
            [](const Dossiers& d) { Chmod(d.execution, 0777); }, "repli");
        row(
            "a relative runtime folder is passed over",
            [](const Dossiers&) { qputenv("XDG_RUNTIME_DIR", "run"); }, "repli");
        row(
            "a fallback we left too open is closed again",
            [](const Dossiers& d) {
                qunsetenv("XDG_RUNTIME_DIR");
                QVERIFY(QDir().mkpath(d.repli));
                Chmod(d.repli, 0755);
            },
            "repli");
        row(
            "a temporary folder writable by all and not sticky is refused",
            [](const Dossiers& d) {
                qunsetenv("XDG_RUNTIME_DIR");
                Chmod(d.tmp, 0777);
            },
            "");
        row(
            "a fallback that is a link, even to a folder of ours, is refused",
            [](const Dossiers& d) {
                qunsetenv("XDG_RUNTIME_DIR");
                QVERIFY(QDir().mkpath(d.execution + QStringLiteral("/ailleurs")));
                QVERIFY(QFile::link(d.execution + QStringLiteral("/ailleurs"), d.repli));
            },
            "");
        row(
            "a runtime folder of another user is passed over",
            [](const Dossiers& d) { Chown(d.execution, Personne); }, "repli", true);
        row(
            "a fallback made first by another user is refused",
            [](const Dossiers& d) {
                qunsetenv("XDG_RUNTIME_DIR");
                QVERIFY(QDir().mkpath(d.repli));
                Chmod(d.repli, 0777);
                Chown(d.repli, Personne);
            },
            "", true);
        row(
            "a sticky temporary folder of another user is refused",
            [](const Dossiers& d) {
                qunsetenv("XDG_RUNTIME_DIR");
                Chown(d.tmp, Personne);
            },
            "", true);
    }

    void dossierPrive() {
        QFETCH(Preparation, preparation);
        QFETCH(QString, attendu);
        QFETCH(bool, rootSeulement);
        if (rootSeulement && ::geteuid() != 0) QSKIP("needs root to give a folder to another user");
        preparation(d_);
        const QString dossier = QString::fromStdString(zelmot::app::DossierPrive());
        const QString voulu = attendu == QLatin1String("run")     ? d_.execution
                              : attendu == QLatin1String("repli") ? d_.repli
                                                                  : QString();
        QCOMPARE(dossier, voulu);
        if (dossier == d_.repli) QCOMPARE(Mode(d_.repli), mode_t(0700));
    }

    // The lock belongs to a live process only: a holder killed outright
    // frees it at once, with nothing to clean up.
    void verrouDuVivant() {
        const std::string dossier = zelmot::app::DossierPrive();
        const pid_t detenteur = Detenteur(dossier);
        QVERIFY(detenteur > 0);
        VerrouUtilisateur v;
        QCOMPARE(v.Prend(dossier, "org.zelmot.Zelmot.lock"), Prise::Tenue);
        QCOMPARE(::kill(detenteur, SIGKILL), 0);
        QCOMPARE(::waitpid(detenteur, nullptr, 0), detenteur);
        QCOMPARE(v.Prend(dossier, "org.zelmot.Zelmot.lock"), Prise::Prise);
        QCOMPARE(Mode(d_.execution + QStringLiteral("/org.zelmot.Zelmot.lock")), mode_t(0600));
    }

    // What stands at the lock's path is never followed nor truncated.
    void verrouImpossible_data() {
        QTest::addColumn<Preparation>("preparation");
        QTest::newRow("a link in place of the lock file") << Preparation([](const Dossiers& d) {
            QVERIFY(QFile::link(d.execution + QStringLiteral("/cible"),
                                d.execution + QStringLiteral("/org.zelmot.Zelmot.lock")));
        });
        QTest::newRow("a folder in place of the lock file") << Preparation([](const Dossiers& d) {
            QVERIFY(QDir().mkpath(d.execution + QStringLiteral("/org.zelmot.Zelmot.lock")));
        });
    }

    void verrouImpossible() {
        QFETCH(Preparation, preparation);
        preparation(d_);
        VerrouUtilisateur v;
        QCOMPARE(v.Prend(d_.execution.toStdString(), "org.zelmot.Zelmot.lock"), Prise::Impossible);
        QVERIFY(!v.Erreur().empty());
        QVERIFY(!QFile::exists(d_.execution + QStringLiteral("/cible")));
    }

    // A lock file that can only be read, in a folder that can only be read,
    // still guards: flock works on a read-only descriptor. Root, whom
    // permissions do not stop, checks it as nobody.
    void verrouEnLectureSeule() {
        const QString fichier = d_.execution + QStringLiteral("/org.zelmot.Zelmot.lock");
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Chmod(fichier, 0400);
        Chmod(d_.execution, 0500);
        const std::string dossier = d_.execution.toStdString();
        if (::geteuid() != 0) {
            QCOMPARE(PriseEtTenue(dossier), 0);
        } else {
            Chown(fichier, Personne);
            Chown(d_.execution, Personne);
            Chmod(racine_->path(), 0711);  // nobody goes through
            const pid_t enfant = ::fork();
            if (enfant == 0)
                ::_exit(::setgid(Personne) == 0 && ::setuid(Personne) == 0 ? PriseEtTenue(dossier) : 3);
            int statut = -1;
            QCOMPARE(::waitpid(enfant, &statut, 0), enfant);
            QVERIFY(WIFEXITED(statut));
            QCOMPARE(WEXITSTATUS(statut), 0);
        }
        Chmod(d_.execution, 0700);
    }

    // Outside text on stderr: one line, nothing for the terminal to obey,
    // everything readable left as it is.
    void texteEchappe_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QByteArray>("ecrit");
        QTest::newRow("a token of letters, digits and quotes is kept")
            << QByteArray("jeton-42 \"7\"_TIME4242") << QByteArray("jeton-42 \"7\"_TIME4242");
        QTest::newRow("accents are kept") << QByteArray("résistance µ") << QByteArray("résistance µ");
        QTest::newRow("a newline cannot forge a line")
            << QByteArray("a\nzelmot.instance: primary") << QByteArray("a\\x0azelmot.instance: primary");
        QTest::newRow("an escape sequence cannot reach the terminal")
            << QByteArray("\x1b]0;titre\x07\x1b[2J") << QByteArray("\\x1b]0;titre\\x07\\x1b[2J");
        QTest::newRow("the backslash is doubled, so that escapes read back")
            << QByteArray("a\\x0a") << QByteArray("a\\\\x0a");
        QTest::newRow("C1 controls and DEL are escaped")
            << QByteArray("\xc2\x9b[2J\x7f") << QByteArray("\\x9b[2J\\x7f");
        QTest::newRow("a bidirectional override cannot reorder the line")
            << QByteArray("abc\u202edef") << QByteArray("abc\\u{202e}def");
        QTest::newRow("bytes that are not UTF-8 are written as bytes")
            << QByteArray("\xff\xc3(\xe2\x82") << QByteArray("\\xff\\xc3(\\xe2\\x82");
        QTest::newRow("an overlong form is not UTF-8") << QByteArray("\xc0\x8a") << QByteArray("\\xc0\\x8a");
    }

    void texteEchappe() {
        QFETCH(QByteArray, texte);
        QFETCH(QByteArray, ecrit);
        QCOMPARE(QByteArray::fromStdString(zelmot::app::Echappe(texte.toStdString())), ecrit);
    }

    // On the bus: the running instance answers every well-formed request,
    // raises the window for Activate alone, once for requests that come
    // together, and takes only a string as the activation token.
    void requetes_data() {
        QTest::addColumn<QList<QDBusMessage>>("appels");
        QTest::addColumn<bool>("acceptes");
        QTest::addColumn<int>("reveils");
        QTest::addColumn<QString>("jeton");
        const auto donnees = [](const QVariant& jeton) {
            return QVariantList{QVariantMap{{QStringLiteral("activation-token"), jeton}}};
        };
        const QDBusMessage active = Requete("Activate", donnees(QStringLiteral("jeton-1")));
        QTest::newRow("Activate with a token raises and hands the token on")
            << QList<QDBusMessage>{active} << true << 1 << QStringLiteral("jeton-1");
        QTest::newRow("Activate without platform data raises")
            << QList<QDBusMessage>{Requete("Activate", {QVariantMap{}})} << true << 1 << QString();
        QTest::newRow("three Activate at once raise once")
            << QList<QDBusMessage>{active, active, active} << true << 1 << QStringLiteral("jeton-1");
        QTest::newRow("a token that is not a string is dropped")
            << QList<QDBusMessage>{Requete("Activate", donnees(42))} << true << 1 << QString();
        QTest::newRow("a token of 100 000 characters is dropped")
            << QList<QDBusMessage>{Requete("Activate", donnees(QString(100000, QLatin1Char('j'))))} << true
            << 1 << QString();
        QTest::newRow("Open is answered and ignored")
            << QList<QDBusMessage>{Requete(
                   "Open", {QStringList{QStringLiteral("file:///etc/passwd")}, QVariantMap{}})}
            << true << 0 << QString();
        QTest::newRow("ActivateAction is answered and ignored")
            << QList<QDBusMessage>{Requete("ActivateAction",
                                           {QStringLiteral("quit"), QVariantList{}, QVariantMap{}})}
            << true << 0 << QString();
        QTest::newRow("Activate with the wrong arguments is refused")
            << QList<QDBusMessage>{Requete("Activate", {QStringLiteral("jeton")})} << false << 0 << QString();
        QTest::newRow("an unknown method is refused")
            << QList<QDBusMessage>{Requete("Quit", {})} << false << 0 << QString();
    }

    void requetes() {
        if (!BusPresent()) QSKIP("no session bus");
        QFETCH(QList<QDBusMessage>, appels);
        QFETCH(bool, acceptes);
        QFETCH(int, reveils);
        QFETCH(QString, jeton);
        InstanceUnique instance;
        QCOMPARE(instance.Demarre(AppelDuDemarrage()), Issue::Premiere);
        QCOMPARE(instance.Publie(), Issue::Premiere);
        QSignalSpy reveil(&instance, &InstanceUnique::ReveilDemande);

        // From a connection of its own, as another process would call.
        QDBusConnection client =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
        QList<QDBusPendingCall> envois;
        for (const QDBusMessage& m : appels)
            envois.append(client.asyncCall(m, 5000));
        // Waiting would block the very thread that has to answer.
        for (QDBusPendingCall& e : envois) {
            QTRY_VERIFY(e.isFinished());
            QCOMPARE(e.isError(), !acceptes);
        }
        QCoreApplication::processEvents();
        QCOMPARE(reveil.count(), reveils);
        if (reveils > 0) QCOMPARE(reveil.first().first().toString(), jeton);
        instance.Quitte();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // A later start reaches the running instance with the desktop's data
    // and ends; once the instance has quit, the next start is the first.
    void secondeRelaie() {
        if (!BusPresent()) QSKIP("no session bus");
        InstanceUnique premiere;
        QCOMPARE(premiere.Demarre(AppelDuDemarrage()), Issue::Premiere);
        QCOMPARE(premiere.Publie(), Issue::Premiere);
        QSignalSpy reveil(&premiere, &InstanceUnique::ReveilDemande);

        qputenv("XDG_ACTIVATION_TOKEN", "jeton-wayland");
        qputenv("DESKTOP_STARTUP_ID", "bureau_TIME42");
        auto seconde =
            std::async(std::launch::async, [] { return InstanceUnique().Demarre(AppelDuDemarrage()); });
        QCOMPARE(Attend(seconde), Issue::Relayee);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
        QTRY_COMPARE(reveil.count(), 1);
        QCOMPARE(reveil.first().at(0).toString(), QStringLiteral("jeton-wayland"));
        QCOMPARE(reveil.first().at(1).toString(), QStringLiteral("bureau_TIME42"));

        premiere.Quitte();
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QLatin1String(zelmot::app::NomService)));
        InstanceUnique suivante;
        QCOMPARE(suivante.Demarre(AppelDuDemarrage()), Issue::Premiere);
    }

    // Another user's process cannot reach the running instance: the
    // session bus turns it away, while the same call from this user goes
    // through. Root only.
    void autreUtilisateur() {
        if (!BusPresent()) QSKIP("no session bus");
        if (::geteuid() != 0) QSKIP("needs root to call as another user");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        const QString gdbus = QStandardPaths::findExecutable(QStringLiteral("gdbus"));
        QVERIFY2(!setpriv.isEmpty() && !gdbus.isEmpty(),
                 "setpriv (util-linux) and gdbus (libglib2.0-bin) are needed");
        InstanceUnique instance;
        QCOMPARE(instance.Demarre(AppelDuDemarrage()), Issue::Premiere);
        QCOMPARE(instance.Publie(), Issue::Premiere);
        QSignalSpy reveil(&instance, &InstanceUnique::ReveilDemande);
        const QStringList appel{gdbus,
                                QStringLiteral("call"),
                                QStringLiteral("--session"),
                                QStringLiteral("--dest"),
                                QLatin1String(zelmot::app::NomService),
                                QStringLiteral("--object-path"),
                                QLatin1String(zelmot::app::CheminObjet),
                                QStringLiteral("--method"),
                                QStringLiteral("org.freedesktop.Application.Activate"),
                                QStringLiteral("{}")};
        auto lance = [](const QString& programme, const QStringList& arguments) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(programme, arguments);
            // The instance answers from this thread: keep it running.
            if (!QTest::qWaitFor([&] { return p->state() == QProcess::NotRunning; }, 15000)) {
                p->kill();
                p->waitForFinished();
            }
            return p;
        };

        const auto etranger =
            lance(setpriv, QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                       QStringLiteral("--clear-groups")} +
                               appel);
        QVERIFY(etranger->exitCode() != 0);
        QVERIFY2(etranger->readAll().contains("connect"), "refused for another reason than the connection");
        QCoreApplication::processEvents();
        QCOMPARE(reveil.count(), 0);

        const auto moi = lance(appel.first(), appel.mid(1));
        QCOMPARE(moi->exitCode(), 0);
        QTRY_COMPARE(reveil.count(), 1);
        instance.Quitte();
    }

    // Data the bus cannot carry (not UTF-8) is left out; the request goes.
    void donneesIllisibles() {
        qputenv("XDG_ACTIVATION_TOKEN", "\xff\xfe");
        qputenv("DESKTOP_STARTUP_ID", "id\xc3");
        const zelmot::app::DonneesActivation d = zelmot::app::DonneesDeLEnvironnement();
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
        QVERIFY(d.jeton.empty());
        QVERIFY(d.idDemarrage.empty());
    }

    // An instance that owns the name but never answers (here: blocked in
    // this very thread) holds a later start for the call's time and no
    // longer; that start does not run. The request left waiting is served
    // once the instance runs again.
    void instanceBloquee() {
        if (!BusPresent()) QSKIP("no session bus");
        InstanceUnique premiere;
        QCOMPARE(premiere.Demarre(AppelDuDemarrage()), Issue::Premiere);
        QCOMPARE(premiere.Publie(), Issue::Premiere);
        QSignalSpy reveil(&premiere, &InstanceUnique::ReveilDemande);
        QElapsedTimer t;
        t.start();
        QCOMPARE(InstanceUnique().Demarre(AppelDuDemarrage()), Issue::Injoignable);
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        QTRY_COMPARE(reveil.count(), 1);
        premiere.Quitte();
    }

    // The time of the user's request, read off the X11 startup id; an id
    // that carries none gives 0, and the window manager's own rule applies.
    void instantDeLaDemande_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<unsigned>("instant");
        QTest::newRow("a launcher's id") << QStringLiteral("lanceur-123-hote-zelmot-0_TIME4242") << 4242u;
        QTest::newRow("the last _TIME counts") << QStringLiteral("a_TIME1_TIME99") << 99u;
        QTest::newRow("no time") << QStringLiteral("lanceur-123") << 0u;
        QTest::newRow("a time that is not a number") << QStringLiteral("x_TIME12ab") << 0u;
        QTest::newRow("a time beyond 32 bits") << QStringLiteral("x_TIME4294967296") << 0u;
        QTest::newRow("a negative time") << QStringLiteral("x_TIME-5") << 0u;
    }

    void instantDeLaDemande() {
        QFETCH(QString, id);
        QFETCH(unsigned, instant);
        QCOMPARE(zelmot::app::InstantDeLaDemande(id), instant);
    }

    // The window comes back from the minimised state, on top and active;
    // the activation token is spent on it and not left for later.
    void fenetreRamenee() {
        QWidget autre;
        autre.setWindowTitle(QStringLiteral("autre"));
        QWidget principale;
        principale.setWindowTitle(QStringLiteral("principale"));
        principale.move(120, 80);
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        const QPoint place = principale.pos();
        principale.showMinimized();
        autre.show();
        autre.activateWindow();
        QTRY_VERIFY(autre.isActiveWindow());

        zelmot::app::RameneAuPremierPlan(&principale, QStringLiteral("jeton"));
        QVERIFY(!(principale.windowState() & Qt::WindowMinimized));
        QVERIFY(principale.isVisible());
        QTRY_VERIFY(principale.isActiveWindow());
        QCOMPARE(principale.pos(), place);
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }

    // With the About dialog up, the main window is hidden behind it: the
    // dialog comes forward and the main window stays hidden.
    void fenetreModale() {
        QWidget principale;
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        QDialog apropos;
        bool cachee = false, devant = false;
        QTimer::singleShot(0, &apropos, [&] {
            principale.hide();
            apropos.showMinimized();
            zelmot::app::RameneAuPremierPlan(&principale);
            cachee = !principale.isVisible();
            devant = QTest::qWaitFor([&] { return apropos.isActiveWindow(); }, 2000) &&
                     !(apropos.windowState() & Qt::WindowMinimized);
            apropos.reject();
        });
        apropos.exec();
        QVERIFY(cachee);
        QVERIFY(devant);
    }
};

QTEST_MAIN(InstanceUniqueTest)
#include "InstanceUniqueTest.moc"
