// The single-instance guard inside one process: where it keeps its lock and
// socket, what the running instance accepts on the socket, and how the
// window comes back.
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "InstanceUnique.h"
#include "Reveil.h"

using zelmot::InstanceUnique;

namespace {

mode_t Mode(const QString& chemin)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(chemin).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// A socket file with nobody listening, as a killed instance leaves it.
void SocketMorte(const QString& chemin)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray c = QFile::encodeName(chemin);
    qstrncpy(a.sun_path, c.constData(), sizeof a.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(chemin));
}

// A client speaking raw bytes to the running instance.
struct Client {
    QLocalSocket s;
    explicit Client(const QString& chemin)
    {
        s.connectToServer(chemin);
        s.waitForConnected(2000);
    }
    // Waits, running the event loop, until the instance hangs up.
    bool AttendFermeture(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (s.state() != QLocalSocket::UnconnectedState && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (s.state() != QLocalSocket::UnconnectedState)
                s.waitForDisconnected(10);
        }
        return s.state() == QLocalSocket::UnconnectedState;
    }
};

}  // namespace

class InstanceUniqueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> racine_;
    QString execution_;  // private runtime folder of the test

private slots:
    void init()
    {
        racine_ = std::make_unique<QTemporaryDir>();
        QVERIFY(racine_->isValid());
        execution_ = racine_->filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(execution_));
        QVERIFY(QFile::setPermissions(execution_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution_));
        qputenv("TMPDIR", QFile::encodeName(racine_->filePath(QStringLiteral("tmp"))));
        QVERIFY(QDir().mkpath(racine_->filePath(QStringLiteral("tmp"))));
    }

    void cleanup()
    {
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("TMPDIR");
        racine_.reset();
    }

    // Lock and socket live in a folder nobody else can write to.
    void dossierPrive_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("repli");
        QTest::newRow("private runtime folder") << "prive" << false;
        QTest::newRow("no runtime folder") << "absent" << true;
        QTest::newRow("runtime folder writable by all") << "ouvert" << true;
        QTest::newRow("runtime folder not absolute") << "relatif" << true;
        QTest::newRow("socket path too long") << "long" << true;
    }

    void dossierPrive()
    {
        QFETCH(QString, cas);
        QFETCH(bool, repli);
        if (cas == QLatin1String("absent")) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (cas == QLatin1String("ouvert")) {
            QVERIFY(::chmod(QFile::encodeName(execution_).constData(), 0777) == 0);
        } else if (cas == QLatin1String("relatif")) {
            qputenv("XDG_RUNTIME_DIR", "run");
        } else if (cas == QLatin1String("long")) {
            const QString profond = execution_ + QLatin1Char('/') + QString(100, QLatin1Char('x'));
            QVERIFY(QDir().mkpath(profond));
            QVERIFY(::chmod(QFile::encodeName(profond).constData(), 0700) == 0);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(profond));
        }
        InstanceUnique instance;
        const QString attendu = repli ? QDir::tempPath() + QStringLiteral("/zelmot-%1").arg(::geteuid())
                                      : execution_;
        QCOMPARE(instance.Dossier(), attendu);
        if (repli)
            QCOMPARE(Mode(attendu), mode_t(0700));
        QCOMPARE(instance.Demarre(), InstanceUnique::Issue::Premiere);
        QVERIFY(instance.CheminSocket().startsWith(attendu + QLatin1Char('/')));
        // The socket itself is for its owner alone.
        QCOMPARE(Mode(instance.CheminSocket()) & 077, mode_t(0));
        QVERIFY(QFileInfo::exists(instance.CheminVerrou()));
    }

    // A fallback folder left too open by ourselves is closed again; one that
    // is not ours, or not a real folder, is never used.
    void dossierDeRepliDouteux()
    {
        qunsetenv("XDG_RUNTIME_DIR");
        const QString repli = QDir::tempPath() + QStringLiteral("/zelmot-%1").arg(::geteuid());
        QVERIFY(QDir().mkpath(repli));
        QVERIFY(::chmod(QFile::encodeName(repli).constData(), 0755) == 0);
        QCOMPARE(InstanceUnique().Dossier(), repli);
        QCOMPARE(Mode(repli), mode_t(0700));

        QVERIFY(QDir(repli).removeRecursively());
        const QString ailleurs = racine_->filePath(QStringLiteral("ailleurs"));
        QVERIFY(QDir().mkpath(ailleurs));
        QVERIFY(QFile::link(ailleurs, repli));
        InstanceUnique instance;
        QVERIFY(instance.Dossier().isEmpty());
        QCOMPARE(instance.Demarre(), InstanceUnique::Issue::NonGardee);
        QVERIFY(QDir(ailleurs).isEmpty());
    }

    // A socket file without a server (an instance killed hard) is cleared
    // by the next instance once it holds the lock.
    void socketAbandonnee()
    {
        InstanceUnique instance;
        SocketMorte(instance.CheminSocket());
        QCOMPARE(instance.Demarre(), InstanceUnique::Issue::Premiere);
        QSignalSpy reveil(&instance, &InstanceUnique::ReveilDemande);
        Client c(instance.CheminSocket());
        c.s.write(InstanceUnique::Requete);
        QVERIFY(c.AttendFermeture());
        QCOMPARE(reveil.count(), 1);
        QCOMPARE(c.s.readAll(), InstanceUnique::Reponse);
    }

    // A lock file left unfinished names no process; once it is clearly not
    // being written any more, it does not keep the program from starting.
    void verrouIllisible_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\xff\xfe not a lock\n");
    }

    void verrouIllisible()
    {
        QFETCH(QByteArray, contenu);
        InstanceUnique instance;
        QFile f(instance.CheminVerrou());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(instance.Demarre(), InstanceUnique::Issue::Premiere);
    }

    // Only the exact request wakes the instance; anything else is dropped
    // without an answer, and the instance goes on serving.
    void messagesRecus_data()
    {
        QTest::addColumn<QList<QByteArray>>("envois");
        QTest::addColumn<bool>("accepte");
        const QByteArray r = InstanceUnique::Requete;
        QTest::newRow("the request") << QList<QByteArray>{r} << true;
        QTest::newRow("the request in two pieces") << QList<QByteArray>{r.left(5), r.mid(5)} << true;
        QTest::newRow("nothing, then hang up") << QList<QByteArray>{} << false;
        QTest::newRow("garbage") << QList<QByteArray>{QByteArray("\x00\xff\x13garbage\n", 12)} << false;
        QTest::newRow("request with one byte more") << QList<QByteArray>{r + 'x'} << false;
        QTest::newRow("request without its end") << QList<QByteArray>{r.chopped(1)} << false;
        QTest::newRow("other case") << QList<QByteArray>{r.toUpper()} << false;
        QTest::newRow("a megabyte") << QList<QByteArray>{QByteArray(1 << 20, 'z')} << false;
        QTest::newRow("request after garbage") << QList<QByteArray>{"GET / HTTP/1.0\r\n", r} << false;
    }

    void messagesRecus()
    {
        QFETCH(QList<QByteArray>, envois);
        QFETCH(bool, accepte);
        InstanceUnique instance;
        instance.ReglageDelais(2000, 300);
        QCOMPARE(instance.Demarre(), InstanceUnique::Issue::Premiere);
        QSignalSpy reveil(&instance, &InstanceUnique::ReveilDemande);

        Client c(instance.CheminSocket());
        QCOMPARE(c.s.state(), QLocalSocket::ConnectedState);
        for (const QByteArray& morceau : envois) {
            c.s.write(morceau);
            c.s.flush();
            QTest::qWait(20);
        }
        if (envois.isEmpty())
            c.s.disconnectFromServer();
        QVERIFY(c.AttendFermeture());  // dropped after the reading time at the latest
        QCOMPARE(reveil.count(), accepte ? 1 : 0);
        QCOMPARE(c.s.readAll(), accepte ? InstanceUnique::Reponse : QByteArray());

        // Still serving.
        Client suivant(instance.CheminSocket());
        suivant.s.write(InstanceUnique::Requete);
        QVERIFY(suivant.AttendFermeture());
        QCOMPARE(reveil.count(), accepte ? 2 : 1);
    }

    // Idle connections cannot lock the instance up: beyond the limit they
    // are refused at once, and each is dropped after the reading time.
    void connexionsMuettes()
    {
        InstanceUnique instance;
        instance.ReglageDelais(2000, 400);
        QCOMPARE(instance.Demarre(), InstanceUnique::Issue::Premiere);
        QSignalSpy reveil(&instance, &InstanceUnique::ReveilDemande);

        std::vector<std::unique_ptr<Client>> muets;
        for (int i = 0; i < InstanceUnique::MaxConnexions + 3; ++i)
            muets.push_back(std::make_unique<Client>(instance.CheminSocket()));
        QTest::qWait(150);
        const auto fermees = std::count_if(muets.begin(), muets.end(), [](const auto& c) {
            return c->s.state() == QLocalSocket::UnconnectedState;
        });
        QCOMPARE(fermees, 3);
        for (auto& c : muets)
            QVERIFY(c->AttendFermeture());
        QCOMPARE(reveil.count(), 0);

        Client c(instance.CheminSocket());
        c.s.write(InstanceUnique::Requete);
        QVERIFY(c.AttendFermeture());
        QCOMPARE(reveil.count(), 1);
    }

    // An instance that holds the lock but never answers (here: blocked in
    // the same thread) does not hold a later start for longer than its
    // waiting time, and that start does not take over.
    void instanceBloquee()
    {
        InstanceUnique premiere;
        QCOMPARE(premiere.Demarre(), InstanceUnique::Issue::Premiere);
        InstanceUnique seconde;
        seconde.ReglageDelais(400, 400);
        QElapsedTimer t;
        t.start();
        QCOMPARE(seconde.Demarre(), InstanceUnique::Issue::Injoignable);
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));

        // The first is still the one that answers; the request left waiting
        // is honoured once it runs again.
        QSignalSpy reveil(&premiere, &InstanceUnique::ReveilDemande);
        Client c(premiere.CheminSocket());
        c.s.write(InstanceUnique::Requete);
        QVERIFY(c.AttendFermeture());
        QCOMPARE(reveil.count(), 2);
    }

    // A lock file removed behind a running instance's back does not make a
    // later start a second running instance: the live socket still counts.
    void verrouEfface()
    {
        InstanceUnique premiere;
        QCOMPARE(premiere.Demarre(), InstanceUnique::Issue::Premiere);
        QVERIFY(QFile::remove(premiere.CheminVerrou()));
        InstanceUnique seconde;
        seconde.ReglageDelais(400, 400);
        QVERIFY(seconde.Demarre() != InstanceUnique::Issue::Premiere);
        QVERIFY(!QFileInfo::exists(seconde.CheminVerrou()));

        QSignalSpy reveil(&premiere, &InstanceUnique::ReveilDemande);
        Client c(premiere.CheminSocket());
        c.s.write(InstanceUnique::Requete);
        QVERIFY(c.AttendFermeture());
        QCOMPARE(reveil.count(), 2);  // the later start's request, then this one
    }

    // Ending cleanly leaves neither lock nor socket behind.
    void finPropre()
    {
        QString verrou, socket;
        {
            InstanceUnique instance;
            QCOMPARE(instance.Demarre(), InstanceUnique::Issue::Premiere);
            verrou = instance.CheminVerrou();
            socket = instance.CheminSocket();
            QVERIFY(QFileInfo::exists(verrou));
            QVERIFY(QFileInfo::exists(socket));
        }
        QVERIFY(!QFileInfo::exists(verrou));
        QVERIFY(!QFileInfo::exists(socket));
        InstanceUnique suivante;
        QCOMPARE(suivante.Demarre(), InstanceUnique::Issue::Premiere);
    }

    // The window comes back from the minimised state, on top and active.
    void fenetreRamenee()
    {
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

        zelmot::RameneAuPremierPlan(&principale);
        QVERIFY(!(principale.windowState() & Qt::WindowMinimized));
        QVERIFY(principale.isVisible());
        QTRY_VERIFY(principale.isActiveWindow());
        QCOMPARE(principale.pos(), place);
    }

    // With the About dialog up, the main window is hidden behind it: the
    // dialog comes forward and the main window stays hidden.
    void fenetreModale()
    {
        QWidget principale;
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        QDialog apropos;
        bool cachee = false, devant = false;
        QTimer::singleShot(0, &apropos, [&] {
            principale.hide();
            apropos.showMinimized();
            zelmot::RameneAuPremierPlan(&principale);
            cachee = !principale.isVisible();
            devant = QTest::qWaitFor([&] { return apropos.isActiveWindow(); }, 2000)
                  && !(apropos.windowState() & Qt::WindowMinimized);
            apropos.reject();
        });
        apropos.exec();
        QVERIFY(cachee);
        QVERIFY(devant);
    }
};

QTEST_MAIN(InstanceUniqueTest)
#include "InstanceUniqueTest.moc"
