// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Single instance with real processes of the program. ctest runs this under
// dbus-run-session on a virtual display (xvfb.sh): the programs share a session bus and an X
// display, each test gives them a runtime folder of its own, and the cases
// without a bus take the bus and the display away from the program. The
// running instance's trace (category zelmot.instance) tells what it did.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

const QByteArray SurLeBus = "primary instance on the session bus";
const QByteArray AvecVerrou = "primary instance holding the lock";
const QByteArray Demande = "activation requested";
const QByteArray Leve = "raising the window";
const QByteArray DejaLancee = "an instance is already running";

// How a process of the program is started.
enum class Cadre {
    Bus,            // on the tests' session bus and display
    BusEspace,      // the same, in a PID namespace of its own
    SansBus,        // no session bus, no display
    SansBusEspace,  // the same, in a PID namespace of its own
};

bool DansUnEspace(Cadre c) {
    return c == Cadre::BusEspace || c == Cadre::SansBusEspace;
}
bool AvecBus(Cadre c) {
    return c == Cadre::Bus || c == Cadre::BusEspace;
}

// One process of the program.
class Zelmot {
public:
    explicit Zelmot(const QString& execution, Cadre cadre = Cadre::Bus, const QStringList& arguments = {},
                    const QProcessEnvironment& enPlus = {},
                    const QString& programme = QStringLiteral(ZELMOT_EXE)) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zelmot.instance.info=true"));
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        const bool x11 = AvecBus(cadre) && env.contains(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   x11 ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
        if (!AvecBus(cadre)) {
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
            env.remove(QStringLiteral("DISPLAY"));  // no bus launched for an X display either
        }
        for (const QString& k : enPlus.keys())
            env.insert(k, enPlus.value(k));
        p_.setProcessEnvironment(env);
        p_.setProcessChannelMode(QProcess::MergedChannels);
        if (DansUnEspace(cadre))
            p_.start(QStringLiteral("unshare"),
                     QStringList{QStringLiteral("-pf"), QStringLiteral("--mount-proc"),
                                 QStringLiteral("--kill-child"), programme} +
                         arguments);
        else
            p_.start(programme, arguments);
    }

    ~Zelmot() {
        if (p_.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(p_.processId()), SIGCONT);
            p_.kill();
            p_.waitForFinished(5000);
        }
    }

    QProcess& Processus() { return p_; }
    bool EnCours() const { return p_.state() != QProcess::NotRunning; }

    // The program's own process: under unshare, the child it forked.
    pid_t Pid() {
        const auto pid = static_cast<pid_t>(p_.processId());
        QFile enfants(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (!enfants.open(QIODevice::ReadOnly)) return pid;
        const QByteArray e = enfants.readAll().trimmed();
        return e.isEmpty() ? pid : static_cast<pid_t>(e.split(' ').first().toInt());
    }

    QByteArray Sortie() {
        sortie_ += p_.readAll();
        return sortie_;
    }

    // Waits, at most ms, until the output holds `texte` n times.
    bool Attend(const QByteArray& texte, int ms = 15000, int n = 1) {
        QElapsedTimer t;
        t.start();
        while (Sortie().count(texte) < n) {
            if (t.elapsed() > ms) return false;
            if (!p_.waitForReadyRead(50)) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Waits for the end of a process that must end by itself; its status.
    int Fin(int ms = 20000) {
        if (!p_.waitForFinished(ms) || p_.exitStatus() != QProcess::NormalExit) return -1;
        return p_.exitCode();
    }

private:
    QProcess p_;
    QByteArray sortie_;
};

QProcessEnvironment Env(std::initializer_list<std::pair<const char*, const char*>> valeurs) {
    QProcessEnvironment env;
    for (const auto& [k, v] : valeurs)
        env.insert(QLatin1String(k), QLatin1String(v));
    return env;
}

// Mapped top-level windows of the program on the X display, or -1 without
// a display to look at.
int FenetresVisibles() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") ||
        QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        return -1;
    QProcess x;
    x.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    x.waitForFinished(5000);
    const QList<QByteArray> lignes = x.readAllStandardOutput().split('\n');
    int n = 0;
    for (const QByteArray& l : lignes) {
        if (!l.contains("\"Zelmot par ")) continue;
        QProcess i;
        i.start(QStringLiteral("xwininfo"),
                {QStringLiteral("-id"), QString::fromLatin1(l.trimmed().split(' ').first())});
        i.waitForFinished(5000);
        n += i.readAllStandardOutput().contains("IsViewable");
    }
    return n;
}

bool Racine() {
    return ::geteuid() == 0;
}

// Milliseconds from `depuis` until at least n windows of the program show,
// or -1 after ms.
qint64 AttendFenetres(const QElapsedTimer& depuis, int n, int ms = 20000) {
    while (FenetresVisibles() < n) {
        if (depuis.elapsed() > ms) return -1;
        QTest::qWait(20);
    }
    return depuis.elapsed();
}

// A stand-in started from Python: it prints "pret" once ready.
class Auxiliaire {
public:
    explicit Auxiliaire(const QStringList& arguments) {
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(QStringLiteral(ZELMOT_PYTHON3), arguments);
        QElapsedTimer t;
        t.start();
        while (!p_.canReadLine() && p_.state() != QProcess::NotRunning && t.elapsed() < 15000)
            p_.waitForReadyRead(100);
        pret_ = p_.canReadLine() && p_.readLine() == "pret\n";
    }
    ~Auxiliaire() {
        p_.kill();
        p_.waitForFinished(5000);
    }
    bool Pret() const { return pret_; }

private:
    QProcess p_;
    bool pret_ = false;
};

// The start's bound on the bus, as a test may check it on a loaded machine:
// ten times the 1.5 s deadline, the measured figures printed.
constexpr qint64 Plafond = 15000;

// Spoils the guard's folders for a start without a bus; returns what the
// start's environment needs for it.
using Gachis = QProcessEnvironment (*)(const QString& execution);

}  // namespace

Q_DECLARE_METATYPE(Cadre)
Q_DECLARE_METATYPE(Gachis)

class ProcessusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier_;
    QString execution_;

private slots:
    void initTestCase() {
        QVERIFY(QFileInfo(QStringLiteral(ZELMOT_EXE)).isExecutable());
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run under dbus-run-session");
    }

    void init() {
        dossier_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier_->isValid());
        execution_ = dossier_->filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(execution_));
        QVERIFY(QFile::setPermissions(execution_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void cleanup() { dossier_.reset(); }

    // A second start, whatever its command line, brings the first forward
    // with the desktop's activation data and ends with 0; one window stays.
    // On X11 the window manager is asked to activate it at the time the
    // startup id carries, and the launch feedback for that id ends.
    void secondeInstance() {
        Zelmot premiere(execution_);
        QVERIFY2(premiere.Attend(SurLeBus), premiere.Sortie().constData());
        const bool x11 = FenetresVisibles() >= 0;
        if (x11) QTRY_COMPARE_WITH_TIMEOUT(FenetresVisibles(), 1, 10000);
        QProcess guetteur;
        if (x11) {
            guetteur.start(QStringLiteral(GUETTEUR_X11), {QStringLiteral("20")});
            QVERIFY(guetteur.waitForReadyRead(5000));
            QCOMPARE(guetteur.readLine(), QByteArray("pret\n"));
        }

        Zelmot seconde(
            execution_, Cadre::Bus, {QStringLiteral("--inconnu"), QStringLiteral("fichier.txt")},
            Env({{"XDG_ACTIVATION_TOKEN", "jeton-42"}, {"DESKTOP_STARTUP_ID", "bureau \"7\"_TIME4242"}}));
        QCOMPARE(seconde.Fin(), 0);
        QVERIFY2(!seconde.Sortie().contains("primary"), seconde.Sortie().constData());
        QVERIFY2(premiere.Attend(Demande + ", token jeton-42 startup id bureau \"7\"_TIME4242"),
                 premiere.Sortie().constData());
        QVERIFY(premiere.Attend(Leve));
        QVERIFY(premiere.EnCours());
        if (x11) {
            QByteArray entendu;
            QTRY_VERIFY_WITH_TIMEOUT((entendu += guetteur.readAll()).contains("startup"), 5000);
            guetteur.kill();
            guetteur.waitForFinished();
            QVERIFY2(QRegularExpression(QStringLiteral("active [1-9][0-9]* 1 4242\n"))
                         .match(QString::fromLatin1(entendu))
                         .hasMatch(),
                     entendu.constData());
            QVERIFY2(entendu.contains("startup remove: ID=\"bureau \\\"7\\\"_TIME4242\"\n"),
                     entendu.constData());
            QCOMPARE(FenetresVisibles(), 1);
        }
    }

    // The program's file name does not matter: a renamed copy is the same
    // program, whichever of the two runs first. The start loads the window's
    // library from ../lib/zelmot, so the copy takes it along.
    void nomDuProgramme() {
        const QDir copies(dossier_->path());
        QVERIFY(copies.mkpath(QStringLiteral("bin")) && copies.mkpath(QStringLiteral("lib/zelmot")));
        const QString copie = copies.filePath(QStringLiteral("bin/calcul-resistances"));
        QVERIFY(QFile::copy(QStringLiteral(ZELMOT_EXE), copie));
        QVERIFY(QFile::setPermissions(copie, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString bibliotheque = QStringLiteral("lib/zelmot/libzelmot-programme.so");
        QVERIFY(QFile::copy(
            QFileInfo(QStringLiteral(ZELMOT_EXE)).dir().filePath(QStringLiteral("../") + bibliotheque),
            copies.filePath(bibliotheque)));

        Zelmot premiere(execution_, Cadre::Bus, {}, {}, copie);
        QVERIFY2(premiere.Attend(SurLeBus), premiere.Sortie().constData());
        Zelmot seconde(execution_);
        QCOMPARE(seconde.Fin(), 0);
        QVERIFY(premiere.Attend(Demande));
    }

    // A start that hands over ends before Qt or the window's program is
    // loaded: the dynamic loader's own trace names what it loaded.
    void relaisSansQt() {
        Zelmot premiere(execution_);
        QVERIFY2(premiere.Attend(SurLeBus), premiere.Sortie().constData());
        QProcessEnvironment trace;
        trace.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        Zelmot seconde(execution_, Cadre::Bus, {}, trace);
        QCOMPARE(seconde.Fin(), 0);
        const QByteArray charges = seconde.Sortie();
        QVERIFY2(charges.contains("libdbus-1.so"), charges.constData());
        QVERIFY2(!charges.contains("libQt6") && !charges.contains("zelmot-programme"), charges.constData());
        QVERIFY(premiere.Attend(Demande));
    }

    // Twenty starts at the same moment leave exactly one running instance
    // with one window, and every other start handed over to it.
    void demarragesSimultanes() {
        constexpr int N = 20;
        std::vector<std::unique_ptr<Zelmot>> tous;
        for (int i = 0; i < N; ++i)
            tous.push_back(std::make_unique<Zelmot>(execution_));

        auto finis = [&] {
            return std::count_if(tous.begin(), tous.end(), [](auto& z) { return !z->EnCours(); });
        };
        QElapsedTimer t;
        t.start();
        while (finis() < N - 1 && t.elapsed() < 90000) {
            for (auto& z : tous)
                z->Processus().waitForFinished(20);
        }
        QCOMPARE(finis(), N - 1);
        QTest::qWait(300);  // a second survivor would still be starting
        QCOMPARE(finis(), N - 1);

        Zelmot* survivant = nullptr;
        QByteArray ratees;
        for (auto& z : tous) {
            if (z->EnCours())
                survivant = z.get();
            else if (z->Processus().exitStatus() != QProcess::NormalExit || z->Processus().exitCode() != 0 ||
                     z->Sortie().contains("primary"))
                ratees += z->Sortie() + "----\n";
        }
        QVERIFY2(ratees.isEmpty(), ratees.constData());
        QVERIFY(survivant);
        QVERIFY2(survivant->Attend(SurLeBus), survivant->Sortie().constData());
        QVERIFY2(survivant->Attend(Demande, 15000, N - 1), survivant->Sortie().constData());
        QTRY_VERIFY_WITH_TIMEOUT(FenetresVisibles() != 0, 10000);
        const int fenetres = FenetresVisibles();
        QVERIFY2(fenetres == 1 || fenetres == -1, qPrintable(QString::number(fenetres)));
    }

    // The instance killed outright, the next start becomes the instance at
    // once and serves the start after it: on the bus or with the lock, and
    // inside a PID namespace of its own, where the dead instance and the
    // new one may carry the same PID.
    void apresKill9_data() {
        QTest::addColumn<Cadre>("cadre");
        QTest::newRow("on the session bus") << Cadre::Bus;
        QTest::newRow("on the session bus, in a PID namespace") << Cadre::BusEspace;
        QTest::newRow("without a bus, with the lock") << Cadre::SansBus;
        QTest::newRow("without a bus, in a PID namespace") << Cadre::SansBusEspace;
    }

    void apresKill9() {
        QFETCH(Cadre, cadre);
        if (DansUnEspace(cadre) && !Racine()) QSKIP("a PID namespace needs root here");
        const QByteArray primaire = AvecBus(cadre) ? SurLeBus : AvecVerrou;
        {
            Zelmot tuee(execution_, cadre);
            QVERIFY2(tuee.Attend(primaire), tuee.Sortie().constData());
            QCOMPARE(::kill(tuee.Pid(), SIGKILL), 0);
            QVERIFY(tuee.Processus().waitForFinished(5000));
        }

        QElapsedTimer t;
        t.start();
        Zelmot suivante(execution_, cadre);
        QVERIFY2(suivante.Attend(primaire, 10000), suivante.Sortie().constData());
        qInfo("running instance again after %lld ms", static_cast<long long>(t.elapsed()));
        QVERIFY2(!suivante.Sortie().contains("did not answer"), suivante.Sortie().constData());

        Zelmot autre(execution_, cadre);
        QCOMPARE(autre.Fin(), 0);
        if (AvecBus(cadre))
            QVERIFY(suivante.Attend(Demande));
        else
            QVERIFY2(autre.Sortie().contains(DejaLancee), autre.Sortie().constData());
    }

    // Without a bus, a guard that cannot be set up never keeps the program
    // from starting: it runs, and says on stderr that it runs unguarded.
    void sansGarde_data() {
        QTest::addColumn<Gachis>("gachis");
        QTest::newRow("a folder stands where the lock file goes") << Gachis([](const QString& execution) {
            QDir().mkpath(execution + QStringLiteral("/org.zelmot.Zelmot.lock"));
            return QProcessEnvironment();
        });
        QTest::newRow("neither the runtime folder nor the temporary folder is private")
            << Gachis([](const QString& execution) {
                   QFile::setPermissions(execution, QFileDevice::Permissions(0x7777));
                   QProcessEnvironment env;
                   env.insert(QStringLiteral("TMPDIR"), execution);  // open to all, not sticky
                   return env;
               });
    }

    void sansGarde() {
        QFETCH(Gachis, gachis);
        Zelmot z(execution_, Cadre::SansBus, {}, gachis(execution_));
        QVERIFY2(z.Attend("running unguarded"), z.Sortie().constData());
        QTest::qWait(300);
        QVERIFY2(z.EnCours(), z.Sortie().constData());
        QVERIFY(!z.Sortie().contains("primary"));
    }

    // A script reaches the running instance the way desktops do: Activate
    // raises the window with the token given; Open and ActivateAction are
    // answered and change nothing.
    void appelDeScript() {
        const QString gdbus = QStandardPaths::findExecutable(QStringLiteral("gdbus"));
        if (gdbus.isEmpty()) QSKIP("gdbus missing (Debian package libglib2.0-bin)");
        Zelmot premiere(execution_);
        QVERIFY2(premiere.Attend(SurLeBus), premiere.Sortie().constData());
        auto appelle = [&](const QString& methode, const QStringList& arguments) {
            QProcess g;
            g.start(gdbus,
                    QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                                QStringLiteral("org.zelmot.Zelmot"), QStringLiteral("--object-path"),
                                QStringLiteral("/org/zelmot/Zelmot"), QStringLiteral("--method"),
                                QStringLiteral("org.freedesktop.Application.") + methode} +
                        arguments);
            return g.waitForFinished(5000) && g.exitCode() == 0;
        };
        QVERIFY(appelle(QStringLiteral("Open"), {QStringLiteral("['file:///tmp/x']"), QStringLiteral("{}")}));
        QVERIFY(appelle(QStringLiteral("ActivateAction"),
                        {QStringLiteral("quit"), QStringLiteral("[]"), QStringLiteral("{}")}));
        QVERIFY(
            appelle(QStringLiteral("Activate"), {QStringLiteral("{'activation-token': <'jeton-script'>}")}));
        QVERIFY2(premiere.Attend(Demande + ", token jeton-script"), premiere.Sortie().constData());
        QVERIFY(premiere.Attend(Leve));
        QCOMPARE(premiere.Sortie().count(Demande), 1);
        QVERIFY(premiere.EnCours());
    }

    // A stopped instance does not hang later starts: each opens a window of
    // its own, unguarded, after the call's deadline, and says why. Once the
    // instance runs again, the requests left waiting raise it once.
    void instanceFigee() {
        Zelmot premiere(execution_);
        QVERIFY2(premiere.Attend(SurLeBus), premiere.Sortie().constData());
        const bool x11 = FenetresVisibles() >= 0;
        if (x11) QTRY_COMPARE_WITH_TIMEOUT(FenetresVisibles(), 1, 10000);
        const pid_t pid = premiere.Pid();
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        std::vector<std::unique_ptr<Zelmot>> suivantes;
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer t;
            t.start();
            suivantes.push_back(std::make_unique<Zelmot>(execution_));
            Zelmot& z = *suivantes.back();
            QVERIFY2(z.Attend("running unguarded", Plafond), z.Sortie().constData());
            const qint64 fenetre = x11 ? AttendFenetres(t, 2 + i, Plafond) : t.elapsed();
            qInfo("window of start %d after %lld ms", i + 1, static_cast<long long>(fenetre));
            QVERIFY2(fenetre >= 0, z.Sortie().constData());
            QVERIFY2(z.Sortie().contains("did not answer"), z.Sortie().constData());
            QVERIFY(z.EnCours());
        }
        suivantes.clear();
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QVERIFY2(premiere.Attend(Demande, 10000, 2), premiere.Sortie().constData());
        QTest::qWait(500);
        QCOMPARE(premiere.Sortie().count(Leve), 1);
    }

    // A session bus that does not answer holds no start beyond the deadline:
    // the window comes, guarded by the lock, and stderr says why. One that
    // answers Hello and then nothing is found out too, not blamed on an
    // instance: Qt's own connection, the accessibility bridge and the
    // portal would wait on it 25 s each.
    void busMuet_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("raison");
        QTest::newRow("a bus that accepts the connection and never answers")
            << QStringLiteral("muet") << QByteArray("did not answer within 1500 ms");
        QTest::newRow("a bus that goes silent after the handshake")
            << QStringLiteral("apres-poignee") << QByteArray("did not answer within 1500 ms");
        QTest::newRow("a bus that goes silent after Hello")
            << QStringLiteral("apres-hello")
            << QByteArray("session bus did not answer within 1500 ms (NameHasOwner)");
    }

    void busMuet() {
        QFETCH(QString, mode);
        QFETCH(QByteArray, raison);
        const QString socket = dossier_->filePath(QStringLiteral("bus"));
        Auxiliaire bus({QStringLiteral(BUS_FACTICE), mode, socket});
        QVERIFY(bus.Pret());
        QElapsedTimer t;
        t.start();
        Zelmot z(execution_, Cadre::Bus, {},
                 Env({{"DBUS_SESSION_BUS_ADDRESS", qPrintable(QStringLiteral("unix:path=") + socket)}}));
        QVERIFY2(z.Attend(AvecVerrou, Plafond), z.Sortie().constData());
        const qint64 fenetre = FenetresVisibles() >= 0 ? AttendFenetres(t, 1, Plafond) : t.elapsed();
        qInfo("window after %lld ms", static_cast<long long>(fenetre));
        QVERIFY2(fenetre >= 0, z.Sortie().constData());
        QVERIFY2(z.Sortie().contains(raison), z.Sortie().constData());
        QVERIFY2(!z.Sortie().contains("stopped or hung"), z.Sortie().constData());
        // The next start is guarded by the lock the first holds.
        Zelmot seconde(
            execution_, Cadre::Bus, {},
            Env({{"DBUS_SESSION_BUS_ADDRESS", qPrintable(QStringLiteral("unix:path=") + socket)}}));
        QCOMPARE(seconde.Fin(Plafond), 0);
        QVERIFY2(seconde.Sortie().contains(DejaLancee), seconde.Sortie().constData());
    }

    // Another program owns the name: whether it never answers or answers
    // with an error, the start opens its window unguarded and says why.
    void autreProprietaire_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("raison");
        QTest::newRow("an owner that never answers")
            << QStringLiteral("muet") << QByteArray("did not answer");
        QTest::newRow("an owner that answers with an error")
            << QStringLiteral("erreur") << QByteArray("refused the request");
    }

    void autreProprietaire() {
        QFETCH(QString, mode);
        QFETCH(QByteArray, raison);
        Auxiliaire squatteur({QStringLiteral(SQUATTEUR), mode});
        QVERIFY(squatteur.Pret());
        QElapsedTimer t;
        t.start();
        Zelmot z(execution_);
        QVERIFY2(z.Attend("running unguarded", Plafond), z.Sortie().constData());
        const qint64 fenetre = FenetresVisibles() >= 0 ? AttendFenetres(t, 1, Plafond) : t.elapsed();
        qInfo("window after %lld ms", static_cast<long long>(fenetre));
        QVERIFY2(fenetre >= 0, z.Sortie().constData());
        QVERIFY2(z.Sortie().contains(raison), z.Sortie().constData());
    }

    // Without a reachable display a start that would open a window ends
    // with status 1 and a French reason, never an abort; one that hands
    // over to a running instance needs no display.
    void sansAffichage_data() {
        QTest::addColumn<bool>("instance");
        QTest::addColumn<int>("statut");
        QTest::newRow("a first start") << false << 1;
        QTest::newRow("a start that hands over") << true << 0;
    }

    void sansAffichage() {
        QFETCH(bool, instance);
        QFETCH(int, statut);
        std::unique_ptr<Zelmot> premiere;
        if (instance) {
            premiere = std::make_unique<Zelmot>(execution_);
            QVERIFY2(premiere->Attend(SurLeBus), premiere->Sortie().constData());
        }
        Zelmot z(execution_, Cadre::Bus, {}, Env({{"DISPLAY", ":4242"}, {"QT_QPA_PLATFORM", "xcb"}}));
        QVERIFY(z.Processus().waitForFinished(Plafond));
        QCOMPARE(z.Processus().exitStatus(), QProcess::NormalExit);
        QCOMPARE(z.Processus().exitCode(), statut);
        if (statut == 1) {
            QVERIFY2(z.Sortie().contains(QStringLiteral("aucun affichage n'est joignable").toUtf8()),
                     z.Sortie().constData());
            QVERIFY2(z.Sortie().contains("DISPLAY \":4242\""), z.Sortie().constData());
        }
        QVERIFY2(!z.Sortie().contains("Reinstalling"), z.Sortie().constData());
    }

    // One message of 64 MiB from a program of the same user, of the wrong
    // signature or carrying a huge token, does not deafen the instance: once
    // it is read, a later start still hands over to it.
    // (A token in Activate's array of platform data stays under the 64 MiB
    // an array may hold.)
    void grosMessage_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("mio");
        QTest::newRow("a 64 MiB Activate of the wrong signature")
            << QStringLiteral("signature") << QStringLiteral("64");
        QTest::newRow("an Activate with a 63 MiB token") << QStringLiteral("jeton") << QStringLiteral("63");
    }

    void grosMessage() {
        QFETCH(QString, mode);
        QFETCH(QString, mio);
        Zelmot premiere(execution_);
        QVERIFY2(premiere.Attend(SurLeBus), premiere.Sortie().constData());
        QProcess envoi;
        envoi.setProcessChannelMode(QProcess::ForwardedChannels);
        envoi.start(QStringLiteral(ZELMOT_PYTHON3), {QStringLiteral(GROS_MESSAGE), mode, mio});
        QVERIFY(envoi.waitForFinished(60000));
        QCOMPARE(envoi.exitCode(), 0);
        // Reading 64 MiB takes the instance seconds, and a start meanwhile
        // runs its own window after the deadline (ended here). Once it is
        // read, a start hands over.
        QElapsedTimer t;
        t.start();
        int statut = -1;
        while (statut != 0 && t.elapsed() < 60000) {
            Zelmot suivante(execution_);
            statut = suivante.Fin(3000);
        }
        qInfo("handed over %lld ms after the message was sent", static_cast<long long>(t.elapsed()));
        QCOMPARE(statut, 0);
        QVERIFY2(premiere.Attend(Demande, Plafond), premiere.Sortie().constData());
        QVERIFY(premiere.EnCours());
    }

    // A launcher may start the program with stdin, stdout or stderr
    // closed. With a warning of Qt's due at start (no runtime folder), the
    // X connection took fd 2 and the warning went into it: the start hung
    // with no window. Each of 20 starts, with each way of closing them,
    // shows its window.
    void fluxFermes() {
        if (FenetresVisibles() < 0) QSKIP("needs the X display to see the windows");
        const char* fermetures[] = {"2>&-", "<&- >&- 2>&-", ">&- 2>&-", "<&- 2>&-"};
        int pendues = 0;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer t;
            t.start();
            const QString lance = QStringLiteral("exec \"$0\" ") + QLatin1String(fermetures[i % 4]);
            Zelmot z(execution_, Cadre::Bus, {QStringLiteral("-c"), lance, QStringLiteral(ZELMOT_EXE)},
                     Env({{"XDG_RUNTIME_DIR", ""}}), QStringLiteral("/bin/sh"));
            if (AttendFenetres(t, 1, Plafond) < 0) {
                qInfo("no window with %s", fermetures[i % 4]);
                ++pendues;
            }
            z.Processus().kill();
            z.Processus().waitForFinished(5000);
            QTRY_COMPARE_WITH_TIMEOUT(FenetresVisibles(), 0, 10000);
        }
        QCOMPARE(pendues, 0);
    }

    // The desktop's activation data reach the trace escaped: a newline
    // cannot forge a line, an escape sequence cannot reach the terminal.
    void donneesEchappees() {
        Zelmot premiere(execution_);
        QVERIFY2(premiere.Attend(SurLeBus), premiere.Sortie().constData());
        Zelmot seconde(
            execution_, Cadre::Bus, {},
            Env({{"XDG_ACTIVATION_TOKEN", "j\nzelmot.instance: primary instance on the session bus"},
                 {"DESKTOP_STARTUP_ID", "\x1b[2J\\"}}));
        QCOMPARE(seconde.Fin(), 0);
        QVERIFY2(premiere.Attend(Leve), premiere.Sortie().constData());
        const QByteArray sortie = premiere.Sortie();
        QVERIFY2(sortie.contains("token j\\x0azelmot.instance: primary instance on the session bus startup "
                                 "id \\x1b[2J\\\\\n"),
                 sortie.constData());
        const QByteArray ligne = "zelmot.instance: " + SurLeBus;
        QCOMPARE(sortie.count("\n" + ligne) + (sortie.startsWith(ligne) ? 1 : 0), 1);
        QVERIFY(!sortie.contains('\x1b'));
    }
};

QTEST_GUILESS_MAIN(ProcessusTest)
#include "ProcessusTest.moc"
