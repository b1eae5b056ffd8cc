#include "SocketLocale.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelmot {

namespace {

// Room for the simultaneous starts of a whole desktop session.
constexpr int Arriere = 64;

bool Adresse(const QString& chemin, sockaddr_un& a, socklen_t& longueur)
{
    const QByteArray c = QFile::encodeName(chemin);
    // Room for the final zero too: some systems insist on it.
    if (c.isEmpty() || c.size() >= static_cast<qsizetype>(sizeof a.sun_path) || c.contains('\0'))
        return false;
    a = sockaddr_un{};
    a.sun_family = AF_UNIX;
    std::copy(c.begin(), c.end(), a.sun_path);
    longueur = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + c.size() + 1);
    return true;
}

int SocketFlux()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Waits until the descriptor is ready for `evenement` (POLLIN or POLLOUT).
Pas Attend(int fd, short evenement, const QDeadlineTimer& fin)
{
    for (;;) {
        pollfd p{fd, evenement, 0};
        const auto reste = static_cast<int>(std::clamp<qint64>(fin.remainingTime(), 0, INT_MAX));
        const int r = ::poll(&p, 1, reste);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return Pas::Coupe;
        if (r == 0)
            return Pas::Delai;
        // Bytes left unread at a hang-up still come with POLLIN: they are read first.
        return (p.revents & evenement) ? Pas::Fait : Pas::Coupe;
    }
}

bool PasMaintenant() { return errno == EAGAIN || errno == EWOULDBLOCK; }

}  // namespace

void Descripteur::Ferme()
{
    // Never retried: on Linux the descriptor is gone even when close fails.
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

bool TientDansAdresse(const QString& chemin)
{
    sockaddr_un a;
    socklen_t n = 0;
    return Adresse(chemin, a, n);
}

bool MemeUtilisateur(int fd)
{
#ifdef SO_PEERCRED
    ucred c{};
    socklen_t n = sizeof c;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &c, &n) == 0 && n == sizeof c && c.uid == ::geteuid();
#else
    (void)fd;
    return true;  // the socket file's owner-only mode is the guard
#endif
}

qsizetype LitDisponible(int fd, char* tampon, qsizetype taille)
{
    for (;;) {
        const ssize_t n = ::recv(fd, tampon, static_cast<size_t>(taille), MSG_DONTWAIT);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

qsizetype EcritDisponible(int fd, const char* donnees, qsizetype taille)
{
    for (;;) {
        const ssize_t n = ::send(fd, donnees, static_cast<size_t>(taille), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

Pas ClientLocal::Connecte(const QString& chemin, int delai)
{
    fd_.Ferme();
    sockaddr_un a;
    socklen_t longueur = 0;
    if (!Adresse(chemin, a, longueur))
        return Pas::Coupe;
    Descripteur s(SocketFlux());
    if (!s.Valide())
        return Pas::Coupe;
    const QDeadlineTimer fin(std::max(0, delai));
    for (;;) {
        if (::connect(s.fd(), reinterpret_cast<const sockaddr*>(&a), longueur) == 0)
            break;
        if (errno == EINPROGRESS || errno == EINTR) {
            // The connection goes on by itself; its outcome comes with POLLOUT.
            const Pas p = Attend(s.fd(), POLLOUT, fin);
            if (p != Pas::Fait)
                return p;
            int erreur = 0;
            socklen_t n = sizeof erreur;
            if (::getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &erreur, &n) != 0 || erreur != 0)
                return Pas::Coupe;
            break;
        }
        if (!PasMaintenant())
            return Pas::Coupe;  // ENOENT, ECONNREFUSED: nobody listens
        // The server's queue is full: it lives but lags. Knock again shortly.
        if (fin.hasExpired())
            return Pas::Delai;
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(fin.remainingTime(), 1, 10)));
    }
    fd_ = std::move(s);
    return Pas::Fait;
}

Pas ClientLocal::Ecrit(const QByteArray& donnees, int delai)
{
    const QDeadlineTimer fin(std::max(0, delai));
    qsizetype fait = 0;
    while (fait < donnees.size()) {
        const qsizetype n = EcritDisponible(fd_.fd(), donnees.constData() + fait, donnees.size() - fait);
        if (n > 0) {
            fait += n;
            continue;
        }
        if (n < 0 && !PasMaintenant())
            return Pas::Coupe;
        if (const Pas p = Attend(fd_.fd(), POLLOUT, fin); p != Pas::Fait)
            return p;
    }
    return Pas::Fait;
}

Pas ClientLocal::Lit(QByteArray& recu, qsizetype taille, int delai)
{
    const QDeadlineTimer fin(std::max(0, delai));
    char tampon[256];
    while (recu.size() < taille) {
        const qsizetype voulu = std::min<qsizetype>(sizeof tampon, taille - recu.size());
        const qsizetype n = LitDisponible(fd_.fd(), tampon, voulu);
        if (n > 0) {
            recu.append(tampon, n);
            continue;
        }
        if (n == 0 || !PasMaintenant())
            return Pas::Coupe;
        if (const Pas p = Attend(fd_.fd(), POLLIN, fin); p != Pas::Fait)
            return p;
    }
    return Pas::Fait;
}

ServeurLocal::ServeurLocal(Accueil accueil, QObject* parent)
    : QObject(parent), accueil_(std::move(accueil))
{
}

ServeurLocal::~ServeurLocal() { Ferme(); }

bool ServeurLocal::Ecoute(const QString& chemin)
{
    Ferme();
    erreur_.clear();
    sockaddr_un a;
    socklen_t longueur = 0;
    if (!Adresse(chemin, a, longueur)) {
        erreur_ = QStringLiteral("path too long for a local socket");
        return false;
    }
    ecoute_ = Descripteur(SocketFlux());
    if (!ecoute_.Valide())
        return Echec("socket");
    // The socket file takes its mode at bind time, from the socket's own mode
    // (Linux) and the umask: it is the owner's alone from the first moment.
    ::fchmod(ecoute_.fd(), S_IRUSR | S_IWUSR);
    const mode_t masque = ::umask(S_IRWXG | S_IRWXO);
    const int lie = ::bind(ecoute_.fd(), reinterpret_cast<const sockaddr*>(&a), longueur);
    const int erreur = errno;
    ::umask(masque);
    if (lie != 0) {
        errno = erreur;
        return Echec("bind");
    }
    chemin_ = QFile::encodeName(chemin);
    if (::listen(ecoute_.fd(), Arriere) != 0)
        return Echec("listen");
    notificateur_ = new QSocketNotifier(ecoute_.fd(), QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, &ServeurLocal::Accepte);
    return true;
}

void ServeurLocal::Ferme()
{
    // The notifier goes before its descriptor.
    delete notificateur_;
    notificateur_ = nullptr;
    ecoute_.Ferme();
    if (!chemin_.isEmpty())
        ::unlink(chemin_.constData());
    chemin_.clear();
}

bool ServeurLocal::Echec(const char* etape)
{
    erreur_ = QLatin1String(etape) + QLatin1String(": ") + qt_error_string(errno);
    Ferme();
    return false;
}

void ServeurLocal::Accepte()
{
    for (;;) {
        const int fd = ::accept4(ecoute_.fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            accueil_(Descripteur(fd));
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (!PasMaintenant()) {
            // Out of descriptors or memory: the waiting connections stay
            // queued. Pause rather than spin on a socket that stays ready.
            notificateur_->setEnabled(false);
            QTimer::singleShot(100, notificateur_, [n = notificateur_] { n->setEnabled(true); });
        }
        return;
    }
}

}  // namespace zelmot
