// The window's program: everything a start does once it runs the window.
#include "Programme.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include "Apparence.h"
#include "ChargementPolices.h"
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
std::optional<int> StatutDeSortie(InstanceUnique::Resultat r) {
    switch (r) {
        case InstanceUnique::Resultat::Premiere:
        case InstanceUnique::Resultat::NonGardee:
            return std::nullopt;
        case InstanceUnique::Resultat::Relayee:
        case InstanceUnique::Resultat::DejaLancee:
            return 0;
        case InstanceUnique::Resultat::Injoignable:
            return 1;
    }
    return 1;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int ZelmotProgramme(int argc, char* argv[],
                                                              const zelmot::app::ReponseAppel& reponse) {
    static_assert(std::is_same_v<decltype(ZelmotProgramme), zelmot::app::PointEntree>);
    InstanceUnique instance;
    if (const auto code = StatutDeSortie(instance.Demarre(reponse))) {
        // Nothing was built: no need for the libraries' exit handlers.
        std::fflush(nullptr);
        std::_Exit(*code);
    }

    ChargementPolices polices;

    // No desktop theme plugin: under GNOME it loads GTK for a palette that
    // Apparence gives at a fraction of the cost.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmot"));
    QApplication::setApplicationVersion(QStringLiteral(ZELMOT_VERSION));
    // Matches the installed desktop entry, whose name and icon the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmot.Zelmot"));
    QApplication::setWindowIcon(zelmot::art::IconeProgramme(64));

    zelmot::app::ChargeTraductionsQt(app);
    // The desktop's light or dark preference is asked before the window is
    // built and awaited after, so that the answer comes while it is built;
    // the window follows a change of palette, this first one included.
    zelmot::app::Apparence apparence;

    polices.Attend();
    zelmot::ui::TForm1 form1;
    apparence.AttendReponse(zelmot::app::Apparence::AttenteAvantFenetre);
    // Queued: the later start has its answer and ends while the window is raised.
    QObject::connect(
        &instance, &InstanceUnique::ReveilDemande, &form1,
        [&form1](const QString& jeton, const QString& idDemarrage) {
            zelmot::app::RameneAuPremierPlan(&form1, jeton, idDemarrage);
        },
        Qt::QueuedConnection);
    if (const auto code = StatutDeSortie(instance.Publie())) return *code;

    form1.show();
    app.exec();
    instance.Quitte();
    return 0;
}
