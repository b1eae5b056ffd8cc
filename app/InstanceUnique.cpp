// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstanceUnique.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QLoggingCategory>

#include <dbus/dbus.h>

#include "AppelActivation.h"
#include "Echappe.h"

// Warnings always show; QT_LOGGING_RULES="zelmot.instance.info=true" adds the trace.
Q_LOGGING_CATEGORY(lcInstance, "zelmot.instance", QtWarningMsg)

namespace zelmot::app {

namespace {

constexpr const char* NomVerrou = "org.zelmot.Zelmot.lock";
constexpr long LimiteReception = 1L << 30;  // bytes read and not yet freed

// Outside text as the trace may show it (see Echappe.h).
QString Lisible(const std::string& texte) {
    return QString::fromStdString(Echappe(texte));
}
QString Lisible(const QString& texte) {
    return Lisible(texte.toStdString());
}

// A platform datum as the desktop sends it: a string. Anything else, or a
// string longer than any token, is ignored.
QString Donnee(const QVariantMap& donnees, const char* cle) {
    const QVariant v = donnees.value(QLatin1String(cle));
    if (v.typeId() != QMetaType::QString) return {};
    QString s = v.toString();
    return s.size() <= 1024 ? s : QString();
}

}  // namespace

InstanceUnique::InstanceUnique(QObject* parent) : QObject(parent) {}

InstanceUnique::Issue InstanceUnique::Demarre(const ReponseAppel& reponse) {
    busUtilisable_ = reponse.issue != Appel::SansBus && reponse.issue != Appel::BusMuet;
    if (reponse.issue == Appel::SansBus) {
        qCInfo(lcInstance).noquote() << "no session bus:" << Lisible(reponse.detail);
        depart_ = PrendVerrou();
    } else if (reponse.issue == Appel::BusMuet) {
        qCWarning(lcInstance).noquote() << Lisible(reponse.detail) + "; the lock stands in for it";
        depart_ = PrendVerrou();
    } else {
        depart_ = Conclut(reponse);
        if (depart_ == Issue::Premiere) garde_ = Garde::Bus;
    }
    return depart_;
}

InstanceUnique::Issue InstanceUnique::Publie() {
    if (garde_ != Garde::Bus) return depart_;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Qt waits 25 s for the bus's answers by default; a start has DelaiAppel.
    bus.interface()->setTimeout(DelaiAppel);
    // libdbus stops reading a connection while the messages it has read and
    // not yet freed reach 63 MiB, and reads again once one is freed. A call
    // to this object is freed on this object's thread, and libdbus's request
    // to read again comes from there; Qt refuses it (« Socket notifiers
    // cannot be enabled or disabled from another thread »): one message of
    // 63 MiB from any program of the user's deafened the instance for good.
    // The bus queues at most 1 GB for a connection (Debian's session bus),
    // a message is at most 128 MiB: reading never stops below that.
    if (auto* c = static_cast<DBusConnection*>(bus.internalPointer()))
        dbus_connection_set_max_received_size(c, LimiteReception);
    if (!bus.registerObject(QLatin1String(CheminObjet), this, QDBusConnection::ExportScriptableSlots))
        return Abandonne(QStringLiteral("cannot export %1: %2")
                             .arg(QLatin1String(CheminObjet), bus.lastError().message()));
    // A name freed again between the refusal and the hand-over (its owner
    // ending) is tried once more.
    for (int essai = 0; essai < 3; ++essai) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> prise =
            bus.interface()->registerService(QLatin1String(NomService),
                                             QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
        if (!prise.isValid())
            return Abandonne(
                QStringLiteral("cannot own %1: %2").arg(QLatin1String(NomService), prise.error().message()));
        if (prise.value() == QDBusConnectionInterface::ServiceRegistered) {
            qCInfo(lcInstance) << "primary instance on the session bus";
            return Issue::Premiere;
        }
        qCInfo(lcInstance) << "a simultaneous start owns the name: handing over to it";
        const Issue r = Conclut(AppelleActivate(DonneesDeLEnvironnement(), DelaiAppel));
        if (r != Issue::Premiere) {
            bus.unregisterObject(QLatin1String(CheminObjet));
            garde_ = Garde::Aucune;
            return r;
        }
    }
    return Abandonne(QStringLiteral("the name %1 keeps changing hands").arg(QLatin1String(NomService)));
}

void InstanceUnique::Quitte() {
    if (garde_ == Garde::Bus) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QLatin1String(CheminObjet));
        bus.unregisterService(QLatin1String(NomService));
    }
    verrou_.Lache();
    garde_ = Garde::Aucune;
}

InstanceUnique::Issue InstanceUnique::Conclut(const ReponseAppel& reponse) {
    const QString detail = Lisible(reponse.detail);
    switch (reponse.issue) {
        case Appel::Faite:
            return Issue::Relayee;
        case Appel::Personne:
            return Issue::Premiere;
        case Appel::SansReponse:
            qCWarning(lcInstance) << "the running instance did not answer within" << DelaiAppel
                                  << "ms (stopped or hung?); running unguarded";
            return Issue::Injoignable;
        case Appel::Refusee:
            qCWarning(lcInstance).noquote()
                << "the owner of" << NomService << "refused the request; running unguarded:" << detail;
            return Issue::NonGardee;
        case Appel::SansBus:
        case Appel::BusMuet:
            qCWarning(lcInstance).noquote() << "the session bus went away; running unguarded:" << detail;
            return Issue::NonGardee;
    }
    return Issue::NonGardee;
}

InstanceUnique::Issue InstanceUnique::PrendVerrou() {
    const std::string dossier = DossierPrive();
    if (dossier.empty()) {
        qCWarning(lcInstance)
            << "no session bus and no private folder for the instance lock; running unguarded";
        return Issue::NonGardee;
    }
    switch (verrou_.Prend(dossier, NomVerrou)) {
        case VerrouUtilisateur::Prise::Prise:
            garde_ = Garde::Verrou;
            qCInfo(lcInstance).noquote() << "primary instance holding the lock in" << Lisible(dossier);
            return Issue::Premiere;
        case VerrouUtilisateur::Prise::Tenue:
            qCWarning(lcInstance)
                << "an instance is already running; without a session bus it cannot be brought forward";
            return Issue::DejaLancee;
        case VerrouUtilisateur::Prise::Impossible:
            qCWarning(lcInstance).noquote()
                << QStringLiteral("no instance lock (%1); running unguarded").arg(Lisible(verrou_.Erreur()));
            return Issue::NonGardee;
    }
    return Issue::NonGardee;
}

InstanceUnique::Issue InstanceUnique::Abandonne(const QString& raison) {
    qCWarning(lcInstance).noquote() << Lisible(raison) + QStringLiteral("; running unguarded");
    QDBusConnection::sessionBus().unregisterObject(QLatin1String(CheminObjet));
    garde_ = Garde::Aucune;
    return Issue::NonGardee;
}

void InstanceUnique::Activate(const QVariantMap& donneesPlateforme) {
    const QString jeton = Donnee(donneesPlateforme, "activation-token");
    const QString id = Donnee(donneesPlateforme, "desktop-startup-id");
    qCInfo(lcInstance).noquote() << "activation requested, token"
                                 << (jeton.isEmpty() ? QStringLiteral("-") : Lisible(jeton)) << "startup id"
                                 << (id.isEmpty() ? QStringLiteral("-") : Lisible(id));
    // Requests queued while the instance was busy or stopped arrive
    // together: the first raise serves them all.
    if (dernierReveil_.isValid() && dernierReveil_.elapsed() < IntervalleReveil) return;
    dernierReveil_.start();
    qCInfo(lcInstance) << "raising the window";
    emit ReveilDemande(jeton, id);
}

void InstanceUnique::Open(const QStringList&, const QVariantMap&) {
    qCInfo(lcInstance) << "Open ignored: the program opens no files";
}

void InstanceUnique::ActivateAction(const QString& action, const QVariantList&, const QVariantMap&) {
    qCInfo(lcInstance).noquote() << "ActivateAction ignored:" << Lisible(action);
}

}  // namespace zelmot::app
