// Single instance with real processes of the program, on the offscreen
// platform, each test with a runtime folder of its own. The running
// instance's trace (category zelmot.instance) tells what it did.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <signal.h>

namespace {

const QByteArray Primaire = "primary instance, attempt ";
const QByteArray Reveil = "wake-up request received";

// One process of the program.
class Zelmot {
public:
    explicit Zelmot(const QString& execution, const QStringList& arguments = {},
                    const QString& programme = QStringLiteral(ZELMOT_EXE))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zelmot.instance.info=true"));
        p_.setProcessEnvironment(env);
        p_.setProcessChannelMode(QProcess::MergedChannels);
        p_.start(programme, arguments);
    }

    ~Zelmot()
    {
        if (p_.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(p_.processId()), SIGCONT);
            p_.kill();
            p_.waitForFinished(5000);
        }
    }

    QProcess& processus() { return p_; }
    bool enCours() const { return p_.state() != QProcess::NotRunning; }

    QByteArray sortie()
    {
        sortie_ += p_.readAll();
        return sortie_;
    }

    // Waits, at most ms, until the output holds `texte` n times.
    bool attend(const QByteArray& texte, int ms = 15000, int n = 1)
    {
        QElapsedTimer t;
        t.start();
        while (sortie().count(texte) < n) {
            if (t.elapsed() > ms)
                return false;
            if (!p_.waitForReadyRead(50))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Waits for the end of a process that must end by itself, with code 0.
    bool finitBien(int ms = 20000)
    {
        return p_.waitForFinished(ms) && p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == 0;
    }

private:
    QProcess p_;
    QByteArray sortie_;
};

}  // namespace

class ProcessusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier_;
    QString execution_;

    QString socket() const { return execution_ + QStringLiteral("/org.zelmot.Zelmot.socket"); }
    QString verrou() const { return execution_ + QStringLiteral("/org.zelmot.Zelmot.lock"); }

private slots:
    void initTestCase() { QVERIFY(QFileInfo(QStringLiteral(ZELMOT_EXE)).isExecutable()); }

    void init()
    {
        dossier_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier_->isValid());
        execution_ = dossier_->filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(execution_));
        QVERIFY(QFile::setPermissions(execution_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void cleanup() { dossier_.reset(); }

    // A second start brings the first forward and ends with 0, whatever
    // its command line.
    void secondeInstance()
    {
        Zelmot premiere(execution_);
        QVERIFY2(premiere.attend(Primaire), premiere.sortie().constData());

        Zelmot seconde(execution_, {QStringLiteral("--inconnu"), QStringLiteral("fichier.txt")});
        QVERIFY2(seconde.finitBien(), seconde.sortie().constData());
        QVERIFY(!seconde.sortie().contains(Primaire));
        QVERIFY2(premiere.attend(Reveil), premiere.sortie().constData());
        QVERIFY(premiere.enCours());
    }

    // The program's file name does not matter: a renamed copy is the same
    // program, whichever of the two runs first.
    void nomDuProgramme()
    {
        const QString copie = dossier_->filePath(QStringLiteral("calcul-resistances"));
        QVERIFY(QFile::copy(QStringLiteral(ZELMOT_EXE), copie));
        QVERIFY(QFile::setPermissions(copie, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        Zelmot premiere(execution_, {}, copie);
        QVERIFY2(premiere.attend(Primaire), premiere.sortie().constData());
        Zelmot seconde(execution_);
        QVERIFY2(seconde.finitBien(), seconde.sortie().constData());
        QVERIFY(premiere.attend(Reveil));
    }

    // Twenty starts at the same moment leave exactly one running instance,
    // and every other start reached it.
    void demarragesSimultanes()
    {
        constexpr int N = 20;
        std::vector<std::unique_ptr<Zelmot>> tous;
        for (int i = 0; i < N; ++i)
            tous.push_back(std::make_unique<Zelmot>(execution_));

        QElapsedTimer t;
        t.start();
        auto finis = [&] {
            return std::count_if(tous.begin(), tous.end(), [](auto& z) { return !z->enCours(); });
        };
        while (finis() < N - 1 && t.elapsed() < 60000) {
            for (auto& z : tous)
                z->processus().waitForFinished(20);
        }
        QCOMPARE(finis(), N - 1);
        QTest::qWait(300);  // a second survivor would still be starting
        QCOMPARE(finis(), N - 1);

        Zelmot* survivant = nullptr;
        QByteArray sansReponse;
        for (auto& z : tous) {
            if (z->enCours()) {
                survivant = z.get();
            } else {
                QCOMPARE(z->processus().exitStatus(), QProcess::NormalExit);
                QCOMPARE(z->processus().exitCode(), 0);
                QVERIFY2(!z->sortie().contains(Primaire), z->sortie().constData());
                if (!z->sortie().contains("request handed"))
                    sansReponse += z->sortie() + "----\n";
            }
        }
        QVERIFY2(sansReponse.isEmpty(), sansReponse.constData());
        QVERIFY(survivant);
        QVERIFY2(survivant->attend(Primaire), survivant->sortie().constData());
        QVERIFY2(survivant->attend(Reveil, 15000, N - 1), survivant->sortie().constData());
    }

    // After the running instance was killed outright, its lock and socket
    // are still there; the next start clears them and takes over at once,
    // on its first attempt, and serves later starts.
    void apresKill9()
    {
        {
            Zelmot tuee(execution_);
            QVERIFY(tuee.attend(Primaire));
            tuee.processus().kill();
            QVERIFY(tuee.processus().waitForFinished(5000));
        }
        QVERIFY(QFileInfo::exists(verrou()));
        QVERIFY(QFileInfo::exists(socket()));

        QElapsedTimer t;
        t.start();
        Zelmot suivante(execution_);
        QVERIFY2(suivante.attend(Primaire + "1 "), suivante.sortie().constData());
        qInfo("running instance again after %lld ms", static_cast<long long>(t.elapsed()));

        Zelmot autre(execution_);
        QVERIFY2(autre.finitBien(), autre.sortie().constData());
        QVERIFY(suivante.attend(Reveil));
    }

    // Whatever else arrives on the socket is dropped unanswered; the
    // instance keeps running and keeps serving.
    void messageInvalide_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("garbage") << QByteArray("\x01\x02\xff garbage\n", 12);
        QTest::newRow("another program's request") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
        QTest::newRow("a megabyte") << QByteArray(1 << 20, '\0');
    }

    void messageInvalide()
    {
        QFETCH(QByteArray, message);
        Zelmot premiere(execution_);
        QVERIFY(premiere.attend(Primaire));

        QLocalSocket s;
        s.connectToServer(socket());
        QVERIFY(s.waitForConnected(5000));
        s.write(message);
        s.waitForBytesWritten(2000);
        QElapsedTimer t;
        t.start();
        while (s.state() != QLocalSocket::UnconnectedState && t.elapsed() < 15000)
            s.waitForDisconnected(100);
        QCOMPARE(s.state(), QLocalSocket::UnconnectedState);
        QVERIFY(s.readAll().isEmpty());
        QVERIFY2(premiere.attend("connection dropped: unexpected message"), premiere.sortie().constData());
        QVERIFY(!premiere.sortie().contains(Reveil));
        QVERIFY(premiere.enCours());

        Zelmot seconde(execution_);
        QVERIFY(seconde.finitBien());
        QVERIFY(premiere.attend(Reveil));
    }

    // A running instance that does not answer (stopped) does not hang a
    // later start: it gives up after its waiting time, ends with 0 and opens
    // no second window. The stopped one gets the request once it runs again.
    void instanceFigee()
    {
        Zelmot premiere(execution_);
        QVERIFY(premiere.attend(Primaire));
        const auto pid = static_cast<pid_t>(premiere.processus().processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);

        Zelmot seconde(execution_);
        const bool fini = seconde.finitBien(30000);
        ::kill(pid, SIGCONT);
        QVERIFY2(fini, seconde.sortie().constData());
        QVERIFY2(seconde.sortie().contains("does not answer"), seconde.sortie().constData());
        QVERIFY(!seconde.sortie().contains(Primaire));
        QVERIFY2(premiere.attend(Reveil), premiere.sortie().constData());
    }
};

QTEST_GUILESS_MAIN(ProcessusTest)
#include "ProcessusTest.moc"
