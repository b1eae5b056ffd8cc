#include "InstanceUnique.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "SocketLocale.h"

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
    return TientDansAdresse(dossier + QLatin1Char('/') + cle + QLatin1String(".socket"));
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
    if (!TientDansSocket(repli, cle))
        return {};
    const QByteArray r = QFile::encodeName(repli);
    if (::mkdir(r.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (::lstat(r.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != moi)
        return {};
    if ((st.st_mode & 077) != 0 && ::chmod(r.constData(), 0700) != 0)
        return {};
    return repli;
}

// One connection to the running instance: it either delivers exactly the
// request within the reading time, or it is dropped without a word.
class Echange : public QObject {
public:
    Echange(Descripteur fd, int lecture, std::function<void()> accepte, QObject* parent)
        : QObject(parent), fd_(std::move(fd)), accepte_(std::move(accepte))
    {
        minuteur_ = new QTimer(this);
        minuteur_->setSingleShot(true);
        connect(minuteur_, &QTimer::timeout, this, [this] { Abandonne("too slow"); });
        minuteur_->start(lecture);
        lecteur_ = new QSocketNotifier(fd_.fd(), QSocketNotifier::Read, this);
        connect(lecteur_, &QSocketNotifier::activated, this, &Echange::Lit);
        Lit();
    }

    ~Echange() override
    {
        // The notifiers let go of the descriptor before it closes.
        lecteur_->setEnabled(false);
        if (ecrivain_)
            ecrivain_->setEnabled(false);
    }

private:
    enum class Etat { Lecture, Reponse, Fin };

    void Lit()
    {
        while (etat_ == Etat::Lecture) {
            // Never take in more than one byte past the request: a longer
            // message is refused without being read.
            char tampon[64];
            const qsizetype voulu = std::min<qsizetype>(sizeof tampon, InstanceUnique::Requete.size() + 1 - recu_.size());
            const qsizetype n = LitDisponible(fd_.fd(), tampon, voulu);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;  // the rest may still come, within the reading time
            if (n <= 0) {
                Termine();  // hung up (or failed) before the end of the request
                return;
            }
            recu_.append(tampon, n);
            if (!InstanceUnique::Requete.startsWith(recu_)) {
                Abandonne("unexpected message");
                return;
            }
            if (recu_.size() == InstanceUnique::Requete.size()) {
                etat_ = Etat::Reponse;
                lecteur_->setEnabled(false);
                Ecrit();
                accepte_();
            }
        }
    }

    void Ecrit()
    {
        const QByteArray& r = InstanceUnique::Reponse;
        while (etat_ == Etat::Reponse && envoye_ < r.size()) {
            const qsizetype n = EcritDisponible(fd_.fd(), r.constData() + envoye_, r.size() - envoye_);
            if (n > 0) {
                envoye_ += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // The caller's side is full: go on when it drains, within
                // the reading time.
                if (!ecrivain_) {
                    ecrivain_ = new QSocketNotifier(fd_.fd(), QSocketNotifier::Write, this);
                    connect(ecrivain_, &QSocketNotifier::activated, this, &Echange::Ecrit);
                }
                return;
            } else {
                break;  // the caller has gone: nobody to answer
            }
        }
        Termine();
    }

    void Abandonne(const char* pourquoi)
    {
        if (etat_ == Etat::Fin)
            return;
        qCInfo(lcInstance) << "connection dropped:" << pourquoi;
        Termine();
    }

    void Termine()
    {
        if (etat_ == Etat::Fin)
            return;
        etat_ = Etat::Fin;
        minuteur_->stop();
        // The notifiers let go of the descriptor before it closes; closing
        // now tells the caller at once.
        lecteur_->setEnabled(false);
        if (ecrivain_)
            ecrivain_->setEnabled(false);
        fd_.Ferme();
        deleteLater();
    }

    Descripteur fd_;
    std::function<void()> accepte_;
    QTimer* minuteur_ = nullptr;
    QSocketNotifier* lecteur_ = nullptr;
    QSocketNotifier* ecrivain_ = nullptr;
    QByteArray recu_;
    qsizetype envoye_ = 0;
    Etat etat_ = Etat::Lecture;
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
    delete serveur_;  // removes the socket file and ends the open connections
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
            // A server that still answers, or whose queue is merely full,
            // belongs to a live instance whose lock file was removed behind
            // its back: it keeps the role.
            ClientLocal sonde;
            if (sonde.Connecte(CheminSocket(), std::clamp(reste, 50, 200)) == Pas::Coupe) {
                if (!Ecoute())
                    qCWarning(lcInstance) << "cannot listen on" << CheminSocket() << serveur_->Erreur();
                qCInfo(lcInstance).noquote() << "primary instance, attempt" << essai << "on" << CheminSocket();
                return Issue::Premiere;
            }
            sonde.Ferme();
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

    ClientLocal s;
    if (s.Connecte(CheminSocket(), std::min(reste(), 1000)) != Pas::Fait)
        return Envoi::Absente;
    switch (s.Ecrit(Requete, reste())) {
    case Pas::Fait:
        break;
    case Pas::Delai:
        return Envoi::Muette;
    case Pas::Coupe:
        return Envoi::Absente;
    }
    QByteArray recu;
    const Pas lu = s.Lit(recu, Reponse.size(), reste());
    if (recu == Reponse)
        return Envoi::Relayee;
    // Still connected and silent, or talking nonsense: that instance is
    // stuck. Closed: it was ending, or it was not us at the other end.
    return lu == Pas::Coupe ? Envoi::Absente : Envoi::Muette;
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
    QFile::remove(CheminSocket());
    serveur_ = new ServeurLocal([this](Descripteur fd) { Accueille(std::move(fd)); }, this);
    return serveur_->Ecoute(CheminSocket());
}

void InstanceUnique::Accueille(Descripteur fd)
{
    if (ouvertes_ >= MaxConnexions || !MemeUtilisateur(fd.fd())) {
        qCInfo(lcInstance) << "connection refused";
        return;  // closed on the way out
    }
    ++ouvertes_;
    auto* echange = new Echange(std::move(fd), lecture_, [this] {
        qCInfo(lcInstance) << "wake-up request received";
        emit ReveilDemande();
    }, serveur_);
    connect(echange, &QObject::destroyed, this, [this] { --ouvertes_; });
}

}  // namespace zelmot
