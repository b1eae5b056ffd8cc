// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One running instance per user session. The running instance owns the name
// org.zelmot.Zelmot on the session bus and answers
// org.freedesktop.Application at /org/zelmot/Zelmot, the way desktops launch
// and raise programs; a later start calls Activate there and ends. The bus
// gives the name to one process at a time and takes it back the moment that
// process dies, whatever its PID or namespace, and only the same session can
// call it. Without a session bus, or with one that does not answer, a
// per-user lock stands in (see VerrouUtilisateur.h), but then nothing can
// raise the other window. An owner of the name that does not answer (a
// stopped instance, another program) cannot show a window either: the start
// runs its own, unguarded.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "VerrouUtilisateur.h"

namespace zelmot::app {

struct ReponseAppel;

class InstanceUnique : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    enum class Issue {
        Premiere,     // no other instance: this process runs as the instance
        Relayee,      // the running instance took the request: end, status 0
        Injoignable,  // an instance owns the name but did not answer in time: run without the guard
        DejaLancee,   // no session bus and the lock is held: one runs, nothing can raise it; end, status 0
        NonGardee,    // the guard could not be set up: run without it
    };

    // Requests closer than this to the last raise are served by it.
    static constexpr int IntervalleReveil = 300;

    explicit InstanceUnique(QObject* parent = nullptr);

    // Before the QApplication exists, from the answer to the Activate call
    // the start made (see AppelActivation.h): a running instance took it,
    // or none runs, or, without a session bus that answers, the lock decides.
    Issue Demarre(const ReponseAppel& reponse);
    // Before the window is built: answers on the bus and takes the name. A
    // start that lost the name to a simultaneous one since Demarre hands
    // over to it instead.
    Issue Publie();
    // Once the window has closed: lets the name go, so that a start during
    // this process's teardown becomes the instance instead of calling it.
    void Quitte();

    // False when the start found no session bus or one that does not
    // answer: then nothing of this process may wait on it.
    bool BusUtilisable() const { return busUtilisable_; }

public slots:
    // org.freedesktop.Application, called over the bus.
    Q_SCRIPTABLE void Activate(const QVariantMap& donneesPlateforme);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& donneesPlateforme);
    Q_SCRIPTABLE void ActivateAction(const QString& action, const QVariantList& parametre,
                                     const QVariantMap& donneesPlateforme);

signals:
    // A later start asked for the window, with the desktop's activation
    // token (Wayland) and startup id (X11), empty when it gave none.
    void ReveilDemande(const QString& jeton, const QString& idDemarrage);

private:
    Issue Conclut(const ReponseAppel& reponse);
    Issue PrendVerrou();
    Issue Abandonne(const QString& raison);

    enum class Garde { Aucune, Bus, Verrou };
    Garde garde_ = Garde::Aucune;
    Issue depart_ = Issue::NonGardee;
    bool busUtilisable_ = false;
    VerrouUtilisateur verrou_;
    QElapsedTimer dernierReveil_;
};

}  // namespace zelmot::app
