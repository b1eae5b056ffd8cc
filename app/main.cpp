// Zelmot: reads and writes the colour code of through-hole resistors.
#include <QApplication>

#include "APropos.h"
#include "Apparence.h"
#include "FichePrincipale.h"
#include "Identite.h"
#include "InstanceUnique.h"
#include "Reveil.h"
#include "art/Illustrations.h"

int main(int argc, char* argv[])
{
    // No desktop theme plugin: under GNOME it loads GTK for a palette that
    // Apparence gives at a fraction of the cost.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmot"));
    QApplication::setApplicationVersion(QStringLiteral(ZELMOT_VERSION));
    // Matches the installed desktop entry, whose name and icon the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmot.Zelmot"));
    QApplication::setWindowIcon(zelmot::art::IconeProgramme(64));

    // Before any window exists: a later start only hands over and ends.
    zelmot::InstanceUnique instance;
    switch (instance.Demarre()) {
    case zelmot::InstanceUnique::Issue::Relayee:
    case zelmot::InstanceUnique::Issue::Injoignable:
        return 0;
    case zelmot::InstanceUnique::Issue::Premiere:
    case zelmot::InstanceUnique::Issue::NonGardee:
        break;
    }

    // The window takes its colours when it is built: the palette comes first.
    zelmot::app::Apparence apparence;
    apparence.AttendReponse(zelmot::app::Apparence::AttenteAvantFenetre);

    TForm1 form1;
    TForm2 form2;  // hidden until the About button shows it
    form1.DefinitAPropos(&form2);
    QObject::connect(&instance, &zelmot::InstanceUnique::ReveilDemande, &form1,
                     [&form1] { zelmot::RameneAuPremierPlan(&form1); });

    form1.show();
    app.exec();
    return 0;
}
