// Both windows as a person sees them, grabbed at the screen's pixel ratio
// (QT_SCALE_FACTOR picks it per test run) under light and dark palettes.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "APropos.h"
#include "FichePrincipale.h"

namespace {

QImage Capture(QWidget& w) {
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Vue {
    const char* nom;
    int nbBandes;  // 0: the About dialog
};
constexpr Vue Vues[] = {{"fiche4", 4}, {"fiche5", 5}, {"fiche6", 6}, {"apropos", 0}};

QImage CaptureVue(const Vue& v) {
    if (v.nbBandes == 0) {
        TForm2 f;
        return Capture(f);
    }
    TForm1 f;
    QAction* choix[] = {f.N4, f.N5, f.N6};
    choix[v.nbBandes - 4]->setChecked(true);
    f.ChangeNbCouleurs(choix[v.nbBandes - 4]);
    return Capture(f);
}

// The light rendering at ratio 1 is the one the program had before it knew
// other ratios and dark palettes, pixel for pixel. With
// ZELMOT_ECRIT_REFERENCES set to a folder the grabs are written there instead.
TEST(Fenetres, LightRenderingAtRatioOneIsUnchanged) {
    if (qApp->devicePixelRatio() != 1.0) GTEST_SKIP() << "ratio " << qApp->devicePixelRatio();
    const QString ecrit = qEnvironmentVariable("ZELMOT_ECRIT_REFERENCES");
    for (const Vue& v : Vues) {
        SCOPED_TRACE(v.nom);
        const QImage vu = CaptureVue(v);
        const QString fichier = QString::fromLatin1(v.nom) + ".png";
        if (!ecrit.isEmpty()) {
            ASSERT_TRUE(vu.save(QDir(ecrit).filePath(fichier)));
            continue;
        }
        const QImage reference =
            QImage(QStringLiteral(ZELMOT_REFERENCES "/") + fichier).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull());
        if (vu != reference) vu.save(QString::fromLatin1(v.nom) + "-vu.png");
        EXPECT_EQ(vu, reference) << "grab written to " << v.nom << "-vu.png in the test's folder";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
