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
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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

// A running instance that behaves as told, served from a thread of its own
// while the later start under test blocks in Demarre().
class FausseInstance {
public:
    enum class Conduite { Repond, EnMorceaux, Absurde, Raccroche, Muette };

    // Starts listening after `retard` ms; never when it is negative.
    FausseInstance(const QString& chemin, Conduite conduite, int retard)
        : chemin_(QFile::encodeName(chemin)), conduite_(conduite), retard_(retard)
    {
        fil_ = std::thread([this] { Tourne(); });
    }

    ~FausseInstance()
    {
        fin_ = true;
        fil_.join();
    }

    QList<QByteArray> Requetes()
    {
        std::lock_guard<std::mutex> verrou(m_);
        return requetes_;
    }

private:
    void Tourne()
    {
        if (retard_ < 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(retard_));
        const int e = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        qstrncpy(a.sun_path, chemin_.constData(), sizeof a.sun_path);
        if (::bind(e, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(e, 8) == 0) {
            while (!fin_) {
                pollfd p{e, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0)
                    continue;
                const int c = ::accept(e, nullptr, nullptr);
                if (c >= 0) {
                    Sert(c);
                    ::close(c);
                }
            }
            ::unlink(chemin_.constData());
        }
        ::close(e);
    }

    void Sert(int c)
    {
        if (conduite_ == Conduite::Raccroche)
            return;
        QByteArray recu;
        for (int i = 0; i < 50 && recu.size() < InstanceUnique::Requete.size(); ++i) {
            pollfd p{c, POLLIN, 0};
            char tampon[64];
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const auto n = ::recv(c, tampon, sizeof tampon, 0);
            if (n <= 0)
                break;
            recu.append(tampon, n);
        }
        {
            std::lock_guard<std::mutex> verrou(m_);
            requetes_.append(recu);
        }
        const QByteArray& r = InstanceUnique::Reponse;
        switch (conduite_) {
        case Conduite::Repond:
            Envoie(c, r);
            break;
        case Conduite::EnMorceaux:
            Envoie(c, r.left(4));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Envoie(c, r.mid(4));
            break;
        case Conduite::Absurde:
            Envoie(c, QByteArray("zelmot/1 no\n"));
            break;
        case Conduite::Muette:
            while (!fin_)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            break;
        case Conduite::Raccroche:
            break;
        }
    }

    static void Envoie(int c, const QByteArray& d) { (void)::send(c, d.constData(), d.size(), MSG_NOSIGNAL); }

    QByteArray chemin_;
    Conduite conduite_;
    int retard_;
    std::atomic<bool> fin_{false};
    std::mutex m_;
    QList<QByteArray> requetes_;
    std::thread fil_;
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

    // With no private folder short enough for a socket path the program runs
    // unguarded, and leaves nothing behind.
    void cheminsTropLongs()
    {
        const QString profond = racine_->filePath(QString(110, QLatin1Char('x')));
        QVERIFY(QDir().mkpath(profond));
        QVERIFY(::chmod(QFile::encodeName(profond).constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(profond));
        qputenv("TMPDIR", QFile::encodeName(profond));
        InstanceUnique instance;
        QVERIFY(instance.Dossier().isEmpty());
        QVERIFY(instance.CheminSocket().isEmpty());
        QCOMPARE(instance.Demarre(), InstanceUnique::Issue::NonGardee);
        QVERIFY(QDir(profond).isEmpty());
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

    // A later start facing a running instance that answers slowly, wrongly,
    // not at all, or only once it listens: it sends exactly the request,
    // ends within its waiting time, and never takes over.
    void secondeFaceAInstance_data()
    {
        using C = FausseInstance::Conduite;
        QTest::addColumn<C>("conduite");
        QTest::addColumn<int>("retard");
        QTest::addColumn<InstanceUnique::Issue>("issue");
        const auto relayee = InstanceUnique::Issue::Relayee;
        const auto injoignable = InstanceUnique::Issue::Injoignable;
        QTest::newRow("answer") << C::Repond << 0 << relayee;
        QTest::newRow("answer in pieces") << C::EnMorceaux << 0 << relayee;
        QTest::newRow("listening only later") << C::Repond << 300 << relayee;
        QTest::newRow("wrong answer") << C::Absurde << 0 << injoignable;
        QTest::newRow("hangs up unanswered") << C::Raccroche << 0 << injoignable;
        QTest::newRow("silent") << C::Muette << 0 << injoignable;
        QTest::newRow("never listening") << C::Repond << -1 << injoignable;
    }

    void secondeFaceAInstance()
    {
        QFETCH(FausseInstance::Conduite, conduite);
        QFETCH(int, retard);
        QFETCH(InstanceUnique::Issue, issue);
        InstanceUnique seconde;
        seconde.ReglageDelais(2000, 400);
        QLockFile verrou(seconde.CheminVerrou());  // held by this live process
        QVERIFY(verrou.tryLock(0));
        FausseInstance premiere(seconde.CheminSocket(), conduite, retard);

        QElapsedTimer t;
        t.start();
        QCOMPARE(seconde.Demarre(), issue);
        QVERIFY2(t.elapsed() < 6000, qPrintable(QString::number(t.elapsed())));
        for (const QByteArray& r : premiere.Requetes())
            QCOMPARE(r, InstanceUnique::Requete);
        if (conduite != FausseInstance::Conduite::Raccroche && retard >= 0)
            QVERIFY(!premiere.Requetes().isEmpty());
    }

    // Another user's process never wakes the instance, even with the folder
    // and socket modes that normally keep it out opened up. Root only.
    void autreUtilisateur()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to connect as another user");
        InstanceUnique instance;
        QCOMPARE(instance.Demarre(), InstanceUnique::Issue::Premiere);
        QSignalSpy reveil(&instance, &InstanceUnique::ReveilDemande);
        QVERIFY(::chmod(QFile::encodeName(instance.Dossier()).constData(), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(instance.CheminSocket()).constData(), 0666) == 0);
        const QByteArray dossier = QFile::encodeName(instance.Dossier());
        const QByteArray nom = QFile::encodeName(QFileInfo(instance.CheminSocket()).fileName());
        const QByteArray requete = InstanceUnique::Requete;

        const pid_t pid = ::fork();
        if (pid == 0) {
            // Async-signal-safe calls only. Entering the folder first leaves
            // the modes of the folders above out of the way.
            ::alarm(10);
            if (::chdir(dossier.constData()) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            ::memcpy(a.sun_path, nom.constData(), static_cast<size_t>(nom.size()));
            if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
                ::_exit(3);
            (void)::send(s, requete.constData(), static_cast<size_t>(requete.size()), MSG_NOSIGNAL);
            char c = 0;
            ::_exit(::recv(s, &c, 1, 0) > 0 ? 1 : 0);
        }
        QVERIFY(pid > 0);
        int etat = 0;
        QElapsedTimer t;
        t.start();
        pid_t fini = 0;
        while ((fini = ::waitpid(pid, &etat, WNOHANG)) == 0 && t.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (fini == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &etat, 0);
        }
        QVERIFY2(fini == pid && WIFEXITED(etat), "the other user's client hung or was killed");
        QCOMPARE(WEXITSTATUS(etat), 0);  // 1: it got an answer; 3: it could not connect
        QCOMPARE(reveil.count(), 0);

        Client c(instance.CheminSocket());
        c.s.write(InstanceUnique::Requete);
        QVERIFY(c.AttendFermeture());
        QCOMPARE(reveil.count(), 1);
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
