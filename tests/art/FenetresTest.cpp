// Both windows as a person sees them, grabbed at the screen's pixel ratio
// (QT_SCALE_FACTOR picks it per test run) under light and dark palettes.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QComboBox>
#include <QTreeWidget>
#include <QStyle>
#include <QTest>
#include <QSet>
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "APropos.h"
#include "CombinerResistances.h"
#include "CommandesMarquages.h"
#include "ComparaisonImages.h"
#include "Dessins.h"
#include "FichePrincipale.h"
#include "LecteurMarquage.h"
#include "LigneEtat.h"

using zelmot::test::EcartDessin;
using zelmot::ui::TForm1;
using zelmot::ui::TForm2;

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
// other ratios and dark palettes, pixel for pixel but for the rasteriser's
// noise on antialiased edges (ComparaisonImages.h). With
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
        const std::string ecart = EcartDessin(vu, reference);
        if (!ecart.empty()) vu.save(QString::fromLatin1(v.nom) + "-vu.png");
        EXPECT_EQ(ecart, "") << "grab written to " << v.nom << "-vu.png in the test's folder";
    }
}

// ---------------------------------------------------------------------------
// Sharpness and contrast, measured on the grabbed pixels

double Luminance(QColor c) {
    auto lineaire = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}
double Contraste(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette PaletteSombre() {
    QPalette p;
    const QColor fond(53, 53, 53), texte(230, 230, 230);
    for (auto r : {QPalette::Window, QPalette::Button})
        p.setColor(r, fond);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, fond);
    for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(r, texte);
    p.setColor(QPalette::Light, fond.lighter(150));
    p.setColor(QPalette::Midlight, fond.lighter(125));
    p.setColor(QPalette::Dark, fond.darker(200));
    p.setColor(QPalette::Mid, fond.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Sets the application palette for the life of the object.
class PaletteApplication {
public:
    explicit PaletteApplication(const QPalette& p) : avant_(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~PaletteApplication() { QApplication::setPalette(avant_); }

private:
    QPalette avant_;
};

// A rectangle of the window in logical pixels, as the device pixels whose
// centres it holds.
QRect EnPixels(const QRect& logique, double r) {
    const int x0 = int(std::ceil(logique.left() * r - 0.5)), y0 = int(std::ceil(logique.top() * r - 0.5));
    const int x1 = int(std::ceil((logique.right() + 1) * r - 0.5)),
              y1 = int(std::ceil((logique.bottom() + 1) * r - 0.5));
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

// Every pixel of the zone is one of the allowed colours; the first few
// others are listed.
std::string Etrangers(const QImage& img, const QRect& zone, const QSet<QRgb>& permis) {
    std::string liste;
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QRgb c = img.pixel(x, y) | 0xff000000u;
            if (permis.contains(c)) continue;
            if (++n <= 5)
                liste += " (" + std::to_string(x) + "," + std::to_string(y) +
                         ")=" + QColor(c).name().toStdString();
        }
    return n ? std::to_string(n) + " pixels:" + liste : std::string();
}

QSet<QRgb> CouleursDuCorps() {
    QSet<QRgb> s;
    const QImage corps = QImage(QStringLiteral(ZELMOT_REFERENCES "/fiche6.png")).copy(46, 97, 151, 31);
    for (int y = 0; y < corps.height(); ++y)
        for (int x = 0; x < corps.width(); ++x)
            s.insert(corps.pixel(x, y) | 0xff000000u);
    return s;
}

// The line art of the main window, at any ratio and palette: leader lines
// and leads on the window's ground, the body's frame, its rows and the
// swatches, the group frame: each pixel is exactly one of the colours drawn,
// none a blend of two.
void VerifieNettete(TForm1& f, const QImage& vu, double r) {
    const QColor fond = f.palette().color(QPalette::Window);
    const QColor encre = f.Image1->Encre();
    const QSet<QRgb> traits{fond.rgb(), encre.rgb()};
    {
        SCOPED_TRACE("leader lines and leads");
        // One layout pixel clear of the selectors and the body, whose
        // edges share device pixels with the zone at fractional ratios.
        EXPECT_EQ(Etrangers(vu, EnPixels(QRect(13, 66, 225, 29), r), traits), "");
        EXPECT_EQ(Etrangers(vu, EnPixels(QRect(13, 130, 225, 30), r), traits), "");
        EXPECT_EQ(Etrangers(vu, EnPixels(QRect(13, 97, 31, 31), r), traits), "");
        EXPECT_EQ(Etrangers(vu, EnPixels(QRect(199, 97, 39, 31), r), traits), "");
    }
    {
        SCOPED_TRACE("body and swatches");
        QSet<QRgb> corps = CouleursDuCorps();
        corps << encre.rgb() << fond.rgb();
        for (int n = 1; n <= 6; ++n)
            corps << f.Bande(n)->Couleur().rgb();
        EXPECT_EQ(Etrangers(vu, EnPixels(QRect(44, 95, 155, 35), r), corps), "");
    }
    {
        SCOPED_TRACE("group frame");
        const QPalette& p = f.EnsembleValeurs->palette();
        const QSet<QRgb> cadre{fond.rgb(), encre.rgb(), p.color(QPalette::Light).rgb(),
                               p.color(QPalette::Dark).rgb()};
        EXPECT_EQ(Etrangers(vu, EnPixels(QRect(2, 188, 4, 60), r), cadre), "");
        EXPECT_EQ(Etrangers(vu, EnPixels(QRect(246, 188, 4, 60), r), cadre), "");
        EXPECT_EQ(Etrangers(vu, EnPixels(QRect(2, 246, 248, 4), r), cadre), "");
    }
    // Whole pixels: at a whole ratio a lead is exactly r pixels thick.
    if (r == std::floor(r)) {
        for (int x : {20, 220}) {
            int epaisseur = 0;
            for (int y = int(95 * r); y < int(130 * r); ++y)
                epaisseur += vu.pixel(int(x * r), y) == (encre.rgb() | 0xff000000u);
            EXPECT_EQ(epaisseur, int(r)) << "lead at column " << x;
        }
    }
}

// The runs of ink along a row of device pixels: {first column, length}.
std::vector<std::pair<int, int>> Traits(const QImage& img, int y, int x0, int x1, QRgb encre) {
    std::vector<std::pair<int, int>> traits;
    for (int x = x0; x <= x1; ++x) {
        if ((img.pixel(x, y) | 0xff000000u) != encre) continue;
        if (!traits.empty() && traits.back().first + traits.back().second == x)
            ++traits.back().second;
        else
            traits.push_back({x, 1});
    }
    return traits;
}

// Leader lines 1 and 2 are steep: row after row each is one run of ink as
// wide as a layout pixel (one or two device pixels at 1.5), moving by at
// most one device pixel, not an enlarged or reduced line's stairs.
TEST(Fenetres, LeaderLinesMoveOneDevicePixelAtATime) {
    const double r = qApp->devicePixelRatio();
    TForm1 f;
    const QImage vu = Capture(f);
    const QRgb encre = f.Image1->Encre().rgb();
    const QRect zone = EnPixels(QRect(13, 66, 120, 29), r);  // lines 1 and 2 only
    std::vector<std::pair<int, int>> avant;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        SCOPED_TRACE("device row " + std::to_string(y));
        const auto traits = Traits(vu, y, zone.left(), zone.right(), encre);
        ASSERT_EQ(traits.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_GE(traits[i].second, int(std::floor(r)));
            EXPECT_LE(traits[i].second, int(std::ceil(r)));
            if (!avant.empty()) {
                EXPECT_LE(std::abs(traits[i].first - avant[i].first), 1) << "line " << i + 1;
            }
        }
        avant = traits;
    }
}

TEST(Fenetres, LineArtIsSharpAtEveryRatio) {
    const double r = qApp->devicePixelRatio();
    for (int nb : {4, 6}) {
        SCOPED_TRACE(nb);
        TForm1 f;
        f.ChangeNbCouleurs(nb == 4 ? f.N4 : f.N6);
        const QImage vu = Capture(f);
        ASSERT_EQ(vu.size(), QSize(qRound(251 * r), qRound(278 * r)));
        VerifieNettete(f, vu, r);
    }
}

// Under a dark palette the line art takes the text colour and stands out
// from the ground by at least 3:1, the body and the swatches keep their
// colours, and the title keeps a red that reads.
TEST(Fenetres, DarkPaletteKeepsLinesAndTitleReadable) {
    const double r = qApp->devicePixelRatio();
    PaletteApplication sombre(PaletteSombre());
    TForm1 f;
    f.ChangeNbCouleurs(f.N6);
    const QImage vu = Capture(f);
    const QColor fond = f.palette().color(QPalette::Window);
    EXPECT_EQ(fond, QColor(53, 53, 53));
    EXPECT_GE(Contraste(f.Image1->Encre(), fond), 3.0);
    VerifieNettete(f, vu, r);
    // Each kind of line shows in the ink: a leader line, a lead, the body's
    // frame, the group frame.
    const QRgb encre = f.Image1->Encre().rgb() | 0xff000000u;
    // Each within two layout pixels across the line: at a fractional ratio
    // a line drawn at run time may sit one device pixel off.
    const QRect lignes[] = {QRect(20, 111, 1, 2), QRect(100, 95, 1, 2), QRect(1, 220, 3, 1)};
    for (const QRect& l : lignes) {
        const QRect z = EnPixels(l, r);
        bool vue = false;
        for (int y = z.top(); y <= z.bottom(); ++y)
            for (int x = z.left(); x <= z.right(); ++x)
                vue = vue || vu.pixel(x, y) == encre;
        EXPECT_TRUE(vue) << "no ink near " << l.x() << "," << l.y();
    }
    int renvois = 0;
    const QRect zone = EnPixels(QRect(13, 66, 225, 29), r);
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            renvois += vu.pixel(x, y) == encre;
    EXPECT_GT(renvois, 3 * 25 * r) << "three leader lines in the ink";
    const QColor rouge = f.titre->palette().color(QPalette::WindowText);
    EXPECT_GE(Contraste(rouge, fond), 3.0) << rouge.name().toStdString();
    EXPECT_GT(rouge.red(), 2 * std::max(rouge.green(), rouge.blue()));
}

// The marking reader has no picture of its own: Qt's controls in the
// application's palette, at the screen's ratio. Its reading shows in a
// colour that reads on its ground.
TEST(Fenetres, MarkingReaderFollowsTheDarkPalette) {
    const double r = qApp->devicePixelRatio();
    PaletteApplication sombre(PaletteSombre());
    TForm1 f;
    f.commandesMarquages->OuvreLecteur();
    auto* l = f.findChild<zelmot::ui::LecteurMarquage*>(QStringLiteral("LecteurMarquage"));
    ASSERT_TRUE(l);
    auto* champ = l->findChild<QLineEdit*>(QStringLiteral("marquage"));
    ASSERT_TRUE(champ);
    champ->setText(QStringLiteral("24C"));
    const QImage vu = Capture(*l);
    EXPECT_NEAR(vu.width(), l->width() * r, 1.0);  // drawn at the screen's pixels, not enlarged
    const QColor fond = l->palette().color(QPalette::Window);
    EXPECT_EQ(fond, QColor(53, 53, 53));
    EXPECT_EQ(QColor(vu.pixel(1, 1)), fond);
    const auto* lecture = l->findChild<QWidget*>(QStringLiteral("lecture"));
    ASSERT_TRUE(lecture);
    const QColor texte = lecture->palette().color(QPalette::WindowText);
    EXPECT_GE(Contraste(texte, fond), 4.5);
    int lisibles = 0;
    const QRect zone = EnPixels(lecture->geometry(), r);
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            lisibles += Contraste(QColor(vu.pixel(x, y)), fond) >= 4.5;
    EXPECT_GT(lisibles, 200 * r * r) << "the reading's text";
}

// The combinations' window is Qt's controls too: its results read on the
// ground of their list, and its status line on the window's.
TEST(Fenetres, CombinationsWindowFollowsTheDarkPalette) {
    const double r = qApp->devicePixelRatio();
    PaletteApplication sombre(PaletteSombre());
    TForm1 f;
    f.Combiner->trigger();
    zelmot::ui::CombinerResistances* c = f.Combinaisons();
    ASSERT_TRUE(c);
    c->pieces->setCurrentIndex(2);
    c->cible->setText(QStringLiteral("9k"));
    const QImage vu = Capture(*c);
    EXPECT_NEAR(vu.width(), c->width() * r, 1.0);
    const QColor fond = c->palette().color(QPalette::Window);
    EXPECT_EQ(fond, QColor(53, 53, 53));
    EXPECT_EQ(QColor(vu.pixel(1, 1)), fond);
    const QColor base = c->resultats->palette().color(QPalette::Base);
    const auto lisibles = [&](const QRect& zone, const QColor& sol) {
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                n += Contraste(QColor(vu.pixel(x, y)), sol) >= 4.5;
        return n;
    };
    const QWidget* lignes = c->resultats->viewport();
    EXPECT_GT(lisibles(EnPixels(QRect(lignes->mapTo(c, QPoint(0, 0)), lignes->size()), r), base), 200 * r * r)
        << "the results' text";
    EXPECT_GT(lisibles(EnPixels(c->etat->geometry(), r), fond), 100 * r * r) << "the status line";
}

// The About dialog's pictures have at least a device pixel for each of the
// screen's, so they are reduced or shown as drawn, never enlarged; the
// logo is on the device pixel grid.
TEST(Fenetres, AboutPicturesHaveTheScreensPixels) {
    const double r = qApp->devicePixelRatio();
    TForm2 f;
    const QImage vu = Capture(f);
    const QPixmap logo = f.Image1->pixmap(), fond = f.Image2->pixmap();
    EXPECT_EQ(logo.deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_GE(logo.width(), 32 * r);
    EXPECT_GE(fond.width(), 240 * r);
    EXPECT_GE(fond.height(), 145 * r);
    if (r == std::floor(r)) {
        // As stored at that scale, laid on the background: its opaque pixels
        // are in the grab as they are in the picture.
        const QImage image = logo.toImage().convertToFormat(QImage::Format_ARGB32);
        const int o = int(4 * r);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255) {
                    ASSERT_EQ(vu.pixel(o + x, o + y), image.pixel(x, y)) << x << "," << y;
                }
    }
}

// The window follows a palette changed while it is up, both ways.
TEST(Fenetres, FollowsPaletteChangesAtRunTime) {
    QImage batieSombre;
    {
        PaletteApplication sombre(PaletteSombre());
        TForm1 f;
        batieSombre = Capture(f);
    }
    TForm1 f;
    const QImage clair = Capture(f);
    const QColor rouge = f.titre->palette().color(QPalette::WindowText);
    {
        PaletteApplication sombre(PaletteSombre());
        QApplication::processEvents();
        EXPECT_EQ(EcartDessin(f.grab().toImage(), batieSombre), "") << "as if built under the dark palette";
    }
    QApplication::processEvents();
    EXPECT_EQ(f.titre->palette().color(QPalette::WindowText), rouge);
    EXPECT_EQ(EcartDessin(f.grab().toImage(), clair), "");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);  // the caret shows in every grab, however slow the machine
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
