#include "InstanceUnique.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

// Off by default; QT_LOGGING_RULES="zelmot.instance.info=true" shows the trace.
Q_LOGGING_CATEGORY(lcInstance, "zelmot.instance", QtWarningMsg)

namespace zelmot {

const QByteArray InstanceUnique::Requete = QByteArrayLiteral("zelmot/1 reveil\n");
const QByteArray InstanceUnique::Reponse = QByteArrayLiteral("zelmot/1 ok\n");

namespace {

// Nobody but the owner may create, remove or rename entries in it.
bool EstPrive(const QByteArray& chemin, uid_t moi)
{
    struct stat st {};
    return ::stat(chemin.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == moi
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool TientDansSocket(const QString& dossier, const QString& cle)
{
    const QByteArray chemin = QFile::encodeName(dossier + QLatin1Char('/') + cle + QLatin1String(".socket"));
    return chemin.size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path));
}

QString DossierPrive(const QString& cle)
{
    const uid_t moi = ::geteuid();
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (xdg.startsWith('/') && EstPrive(xdg, moi) && TientDansSocket(QFile::decodeName(xdg), cle))
        return QFile::decodeName(xdg);

    // Without a usable runtime folder: a folder of our own in the temporary
    // one. In a sticky /tmp nobody else can remove or replace it once made,
    // and one made by somebody else is refused.
    const QString repli = QDir::tempPath() + QLatin1String("/zelmot-") + QString::number(moi);
    const QByteArray r = QFile::encodeName(repli);
    if (::mkdir(r.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (::lstat(r.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != moi)
        return {};
    if ((st.st_mode & 077) != 0 && ::chmod(r.constData(), 0700) != 0)
        return {};
    return TientDansSocket(repli, cle) ? repli : QString();
}

bool MemeUtilisateur(const QLocalSocket* s)
{
#ifdef SO_PEERCRED
    ucred c{};
    socklen_t n = sizeof c;
    return ::getsockopt(static_cast<int>(s->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &c, &n) == 0
        && c.uid == ::geteuid();
#else
    (void)s;
    return true;  // the socket's own user-only mode is the guard
#endif
}

// One connection to the running instance: it either delivers exactly the
// request within the reading time, or it is dropped without a word.
class Echange : public QObject {
public:
    Echange(QLocalSocket* s, int lecture, std::function<void()> accepte)
        : QObject(s), s_(s), accepte_(std::move(accepte))
    {
        auto* minuteur = new QTimer(this);
        minuteur->setSingleShot(true);
        connect(minuteur, &QTimer::timeout, this, [this] { Abandonne("too slow"); });
        minuteur->start(lecture);
        connect(s_, &QLocalSocket::readyRead, this, &Echange::Lit);
        connect(s_, &QLocalSocket::disconnected, s_, &QObject::deleteLater);
        Lit();
    }

private:
    void Lit()
    {
        if (fini_)
            return;
        // Never read more than one byte past the request: a longer message
        // is refused without being taken in.
        recu_ += s_->read(InstanceUnique::Requete.size() + 1 - recu_.size());
        if (!InstanceUnique::Requete.startsWith(recu_)) {
            Abandonne("unexpected message");
            return;
        }
        if (recu_.size() < InstanceUnique::Requete.size())
            return;  // the rest may still come, within the reading time
        fini_ = true;
        s_->write(InstanceUnique::Reponse);
        s_->flush();
        s_->disconnectFromServer();
        accepte_();
    }

    void Abandonne(const char* pourquoi)
    {
        if (fini_)
            return;
        fini_ = true;
        qCInfo(lcInstance) << "connection dropped:" << pourquoi;
        s_->abort();
        s_->deleteLater();
    }

    QLocalSocket* s_;
    std::function<void()> accepte_;
    QByteArray recu_;
    bool fini_ = false;
};

}  // namespace

InstanceUnique::InstanceUnique(const QString& cle, QObject* parent)
    : QObject(parent), cle_(cle), dossier_(DossierPrive(cle))
{
}

InstanceUnique::~InstanceUnique()
{
    // The socket goes before the lock: once the lock is free a new instance
    // may already create its own socket under the same name.
    if (serveur_)
        serveur_->close();
    delete serveur_;
    serveur_ = nullptr;
    if (verrou_)
        verrou_->unlock();
}

QString InstanceUnique::Dossier() const { return dossier_; }

QString InstanceUnique::CheminVerrou() const
{
    return dossier_.isEmpty() ? QString() : dossier_ + QLatin1Char('/') + cle_ + QLatin1String(".lock");
}

QString InstanceUnique::CheminSocket() const
{
    return dossier_.isEmpty() ? QString() : dossier_ + QLatin1Char('/') + cle_ + QLatin1String(".socket");
}

void InstanceUnique::ReglageDelais(int attente, int lecture)
{
    attente_ = attente;
    lecture_ = lecture;
}

InstanceUnique::Issue InstanceUnique::Demarre()
{
    if (dossier_.isEmpty()) {
        qCWarning(lcInstance) << "no private folder for the instance lock; running unguarded";
        return Issue::NonGardee;
    }
    verrou_ = std::make_unique<QLockFile>(CheminVerrou());
    // Held for the whole run: only a lock whose process is gone is stale,
    // never one that is merely old.
    verrou_->setStaleLockTime(0);

    QElapsedTimer montre;
    montre.start();
    for (int essai = 1;; ++essai) {
        const int reste = std::max(0, attente_ - static_cast<int>(montre.elapsed()));
        Envoi envoi = Envoi::Absente;
        if (verrou_->tryLock(0)) {
            // A server that still answers belongs to a live instance whose
            // lock file was removed behind its back: it keeps the role.
            QLocalSocket sonde;
            sonde.connectToServer(CheminSocket());
            if (!sonde.waitForConnected(std::clamp(reste, 50, 200))) {
                if (!Ecoute())
                    qCWarning(lcInstance) << "cannot listen on" << CheminSocket() << serveur_->errorString();
                qCInfo(lcInstance).noquote() << "primary instance, attempt" << essai << "on" << CheminSocket();
                return Issue::Premiere;
            }
            sonde.abort();
            verrou_->unlock();
            qCInfo(lcInstance) << "lock was free but an instance answers";
            envoi = Envoie(reste);
        } else if (verrou_->error() != QLockFile::LockFailedError) {
            qCWarning(lcInstance) << "cannot create the lock" << CheminVerrou() << "; running unguarded";
            verrou_.reset();
            return Issue::NonGardee;
        } else if (VerrouIllisible() && verrou_->removeStaleLockFile()) {
            qCInfo(lcInstance) << "unreadable lock removed";
            continue;
        } else {
            envoi = Envoie(reste);
        }
        switch (envoi) {
        case Envoi::Relayee:
            qCInfo(lcInstance) << "request handed to the running instance";
            return Issue::Relayee;
        case Envoi::Muette:
            qCWarning(lcInstance) << "the running instance does not answer";
            return Issue::Injoignable;
        case Envoi::Absente:
            break;  // not listening yet, or just ending: look again
        }
        if (montre.elapsed() >= attente_) {
            qCWarning(lcInstance) << "the running instance cannot be reached";
            return Issue::Injoignable;
        }
        QThread::msleep(20);
    }
}

InstanceUnique::Envoi InstanceUnique::Envoie(int delai) const
{
    QElapsedTimer montre;
    montre.start();
    auto reste = [&] { return std::max(1, delai - static_cast<int>(montre.elapsed())); };

    QLocalSocket s;
    s.connectToServer(CheminSocket());
    if (!s.waitForConnected(std::min(reste(), 1000)))
        return Envoi::Absente;
    s.write(Requete);
    if (!s.waitForBytesWritten(reste()))
        return s.state() == QLocalSocket::ConnectedState ? Envoi::Muette : Envoi::Absente;
    QByteArray recu;
    while (recu.size() < Reponse.size() && montre.elapsed() < delai) {
        if (s.bytesAvailable() == 0 && !s.waitForReadyRead(reste()))
            break;
        recu += s.read(Reponse.size() - recu.size());
    }
    if (recu == Reponse)
        return Envoi::Relayee;
    // Still connected and silent: that instance is stuck. Closed: it was
    // ending, or it was not us at the other end.
    return s.state() == QLocalSocket::ConnectedState ? Envoi::Muette : Envoi::Absente;
}

bool InstanceUnique::VerrouIllisible() const
{
    // A lock file cut short (its writer killed between creating and filling
    // it) names no process, so it would never count as stale. Past the
    // moment a live writer needs to fill it, it is left over.
    qint64 pid = 0;
    QString hote, programme;
    if (verrou_->getLockInfo(&pid, &hote, &programme))
        return false;
    const QFileInfo info(CheminVerrou());
    return info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTime()) > 1000;
}

bool InstanceUnique::Ecoute()
{
    // Holding the lock, a socket file left by a killed instance can go.
    QLocalServer::removeServer(CheminSocket());
    serveur_ = new QLocalServer(this);
    serveur_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(serveur_, &QLocalServer::newConnection, this, &InstanceUnique::Accueille);
    return serveur_->listen(CheminSocket());
}

void InstanceUnique::Accueille()
{
    while (QLocalSocket* s = serveur_->nextPendingConnection()) {
        if (ouvertes_ >= MaxConnexions || !MemeUtilisateur(s)) {
            qCInfo(lcInstance) << "connection refused";
            s->abort();
            s->deleteLater();
            continue;
        }
        ++ouvertes_;
        connect(s, &QObject::destroyed, this, [this] { --ouvertes_; });
        new Echange(s, lecture_, [this] {
            qCInfo(lcInstance) << "wake-up request received";
            emit ReveilDemande();
        });
    }
}

}  // namespace zelmot
