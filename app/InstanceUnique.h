#pragma once
// One running instance per user. The first start holds a lock file and
// listens on a local socket that only the same user can reach; a later start
// sends it a fixed request over that socket and ends, and the running
// instance brings its window forward.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;

namespace zelmot {

class Descripteur;
class ServeurLocal;

class InstanceUnique : public QObject {
    Q_OBJECT

public:
    enum class Issue {
        Premiere,     // this process is the running instance and listens
        Relayee,      // a running instance took the request: end now
        Injoignable,  // an instance holds the lock but did not answer in time: end now
        NonGardee,    // no private folder or lock: run without the guarantee
    };

    // The only request a running instance acts on, and its answer.
    static const QByteArray Requete;
    static const QByteArray Reponse;

    explicit InstanceUnique(const QString& cle = QStringLiteral("org.zelmot.Zelmot"),
                            QObject* parent = nullptr);
    ~InstanceUnique() override;

    // Takes the role of running instance, or hands the request to the one
    // that has it. Blocks for at most the waiting time.
    Issue Demarre();

    // A folder that only this user can write to: $XDG_RUNTIME_DIR when it is
    // so, otherwise zelmot-<uid> (mode 0700) in the temporary folder. Empty
    // when neither is safe.
    QString Dossier() const;
    QString CheminVerrou() const;
    QString CheminSocket() const;

    // Time budgets in milliseconds: the whole start-up exchange of a later
    // start, and how long the running instance waits for a request's bytes.
    void ReglageDelais(int attente, int lecture);

    // At most this many connections are served at once; more are dropped.
    static constexpr int MaxConnexions = 32;

signals:
    // A later start asked for the window; emitted once per valid request.
    void ReveilDemande();

private:
    enum class Envoi { Relayee, Muette, Absente };
    Envoi Envoie(int delai) const;
    bool VerrouIllisible() const;
    bool Ecoute();
    void Accueille(Descripteur fd);

    QString cle_;
    QString dossier_;
    int attente_ = 5000;
    int lecture_ = 2000;
    int ouvertes_ = 0;
    std::unique_ptr<QLockFile> verrou_;
    ServeurLocal* serveur_ = nullptr;
};

}  // namespace zelmot
