#pragma once
// A local stream socket (AF_UNIX) of our own on top of QtCore, enough for the
// single-instance exchange: the network module would cost start-up time and
// memory for the libraries it loads with it.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class QSocketNotifier;

namespace zelmot {

// Owns one file descriptor and closes it.
class Descripteur {
public:
    Descripteur() = default;
    explicit Descripteur(int fd) : fd_(fd) {}
    Descripteur(Descripteur&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}
    Descripteur& operator=(Descripteur&& autre) noexcept
    {
        if (this != &autre) {
            Ferme();
            fd_ = std::exchange(autre.fd_, -1);
        }
        return *this;
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    ~Descripteur() { Ferme(); }

    int fd() const { return fd_; }
    bool Valide() const { return fd_ >= 0; }
    void Ferme();

private:
    int fd_ = -1;
};

// Whether the path fits the address of a local socket.
bool TientDansAdresse(const QString& chemin);

// Whether the process at the other end of a connected socket runs as the
// same user as this one.
bool MemeUtilisateur(int fd);

// One non-blocking transfer, retried when a signal interrupts it: the bytes
// moved, 0 at the end of the stream (reading), or -1 with errno (EAGAIN:
// nothing can move now). Writing never raises SIGPIPE.
qsizetype LitDisponible(int fd, char* tampon, qsizetype taille);
qsizetype EcritDisponible(int fd, const char* donnees, qsizetype taille);

// How a step with a time limit ended: done, out of time with the other side
// still there, or the other side gone (or never there).
enum class Pas { Fait, Delai, Coupe };

// The calling side: each step blocks for at most its time in milliseconds.
class ClientLocal {
public:
    // Coupe: nobody listens on that path (no file, or a file left without
    // a server). Delai: a server is there but its queue stayed full.
    Pas Connecte(const QString& chemin, int delai);
    Pas Ecrit(const QByteArray& donnees, int delai);
    // Appends to `recu` until it holds `taille` bytes.
    Pas Lit(QByteArray& recu, qsizetype taille, int delai);
    void Ferme() { fd_.Ferme(); }

private:
    Descripteur fd_;
};

// The listening side, served from the event loop. Each connection goes to
// `accueil`, non-blocking and closed on exec; connections kept as children
// of the server go with it.
class ServeurLocal : public QObject {
    Q_OBJECT

public:
    using Accueil = std::function<void(Descripteur)>;

    explicit ServeurLocal(Accueil accueil, QObject* parent = nullptr);
    ~ServeurLocal() override;

    // Listens on a new socket file that only its owner may use. The path
    // must be free.
    bool Ecoute(const QString& chemin);
    // Stops listening and removes the socket file.
    void Ferme();
    QString Erreur() const { return erreur_; }

private:
    void Accepte();
    bool Echec(const char* etape);

    Accueil accueil_;
    Descripteur ecoute_;
    QSocketNotifier* notificateur_ = nullptr;
    QByteArray chemin_;  // the socket file this server made
    QString erreur_;
};

}  // namespace zelmot
