// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's program: everything a start does once it runs the window.
#include "Programme.h"

#include <QApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Apparence.h"
#include "AppelActivation.h"
#include "ChargementPolices.h"
#include "Echappe.h"
#include "FichePrincipale.h"
#include "Identite.h"
#include "InstanceUnique.h"
#include "Reveil.h"
#include "TraductionsQt.h"
#include "art/Illustrations.h"

namespace {

using zelmot::app::ChargementPolices;
using zelmot::app::InstanceUnique;

// The exit status of a start that ends here, or nothing when it runs.
std::optional<int> StatutDeSortie(InstanceUnique::Issue r) {
    switch (r) {
        case InstanceUnique::Issue::Premiere:
        case InstanceUnique::Issue::NonGardee:
        // A window the user can work in rather than nothing: the instance
        // that holds the name cannot show one.
        case InstanceUnique::Issue::Injoignable:
            return std::nullopt;
        case InstanceUnique::Issue::Relayee:
        case InstanceUnique::Issue::DejaLancee:
            return 0;
    }
    return 1;
}

// Qt aborts when it cannot open the display: a core dump, and a text that
// blames the installation after Qt's own warnings. While the QApplication is
// made, Qt's messages are held back; a fatal one ends the start with a
// French reason and status 1, otherwise they go out as usual.
struct MessageQt {
    QtMsgType type;
    std::string categorie;
    QString texte;
};
std::vector<MessageQt> retenus;
QtMessageHandler gestionnaireQt = nullptr;

std::string Variable(const char* nom) {
    const char* v = std::getenv(nom);
    return v ? "\"" + zelmot::app::Echappe(v) + "\"" : "absente";
}

void Retient(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type != QtFatalMsg) {
        retenus.push_back({type, contexte.category ? contexte.category : "", texte});
        return;
    }
    std::fprintf(stderr,
                 "zelmot : aucun affichage n'est joignable, la fenêtre ne peut pas s'ouvrir "
                 "(DISPLAY %s, WAYLAND_DISPLAY %s).\n",
                 Variable("DISPLAY").c_str(), Variable("WAYLAND_DISPLAY").c_str());
    // Qt's own account, for whoever looks into it.
    for (const MessageQt& m : retenus)
        std::fprintf(stderr, "  %s: %s\n", m.categorie.c_str(),
                     zelmot::app::Echappe(m.texte.toStdString()).c_str());
    std::_Exit(1);
}

std::unique_ptr<QApplication> Application(int& argc, char* argv[]) {
    gestionnaireQt = qInstallMessageHandler(Retient);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(gestionnaireQt);
    for (const MessageQt& m : std::exchange(retenus, {}))
        gestionnaireQt(m.type, QMessageLogContext(nullptr, 0, nullptr, m.categorie.c_str()), m.texte);
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int ZelmotProgramme(int argc, char* argv[], int issue,
                                                              const char* detail) noexcept {
    static_assert(std::is_same_v<decltype(ZelmotProgramme), zelmot::app::PointEntree>);
    InstanceUnique instance;
    const zelmot::app::ReponseAppel reponse{static_cast<zelmot::app::Appel>(issue), detail};
    if (const auto code = StatutDeSortie(instance.Demarre(reponse))) {
        // Nothing was built: no need for the libraries' exit handlers.
        std::fflush(nullptr);
        std::_Exit(*code);
    }

    ChargementPolices polices;
    // Without a bus that answers, Qt's own users of the session bus (the
    // accessibility bridge, while the window is built) would wait on it on
    // this thread, up to forever: they get an address that fails at once.
    if (!instance.BusUtilisable()) qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");

    // No desktop theme plugin: under GNOME it loads GTK for a palette that
    // Apparence gives at a fraction of the cost.
    QGuiApplication::setDesktopSettingsAware(false);
    const auto app = Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmot"));
    QApplication::setApplicationVersion(QStringLiteral(ZELMOT_VERSION));
    // Matches the installed desktop entry, whose name and icon the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmot.Zelmot"));
    QApplication::setWindowIcon(zelmot::art::IconeProgramme(64));

    zelmot::app::ChargeTraductionsQt(*app);

    // Later starts are answered from a thread of its own, so that one that
    // lost the race for the name hands over while this one builds its window.
    QThread filInstance;
    instance.moveToThread(&filInstance);
    filInstance.start();
    const auto arreteFil = [&filInstance] {
        filInstance.quit();
        filInstance.wait();
    };
    // Before the window is built: a start that lost the race for the name
    // hands over without building one.
    if (const auto code = StatutDeSortie(instance.Publie())) {
        arreteFil();
        return *code;
    }

    // The desktop's light or dark preference is asked before the window is
    // built and awaited after, so that the answer comes while it is built;
    // the window follows a change of palette, this first one included.
    zelmot::app::Apparence apparence;

    polices.Attend();
    zelmot::ui::TForm1 form1;
    // Queued: the later start has its answer and ends while the window is raised.
    QObject::connect(
        &instance, &InstanceUnique::ReveilDemande, &form1,
        [&form1](const QString& jeton, const QString& idDemarrage) {
            zelmot::app::RameneAuPremierPlan(&form1, jeton, idDemarrage);
        },
        Qt::QueuedConnection);
    apparence.AttendReponse(zelmot::app::Apparence::AttenteAvantFenetre);

    form1.show();
    app->exec();
    instance.Quitte();
    arreteFil();
    return 0;
}
