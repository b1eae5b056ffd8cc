// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// zelmot-planche: a contact sheet of every built-in picture, for a person to
// look at: each picture as stored and enlarged on a checkerboard, the larger
// scales beside it, and the pictures laid out as the two windows lay them out.
//   cmake --build build --target planche   (writes build/planche-illustrations.png)
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "Illustrations.h"

using namespace zelmot::art;

namespace {

class Planche {
public:
    Planche() : img_(1240, 3400, QImage::Format_RGB32) {
        img_.fill(QColor(226, 226, 226));
        p_.begin(&img_);
        QFont f = p_.font();
        f.setPixelSize(12);
        p_.setFont(f);
    }
    ~Planche() {
        if (p_.isActive()) p_.end();
    }

    // One picture at `zoom`, over a checkerboard where it is transparent.
    void Case(const QString& titre, const QPixmap& pix, int zoom) {
        const QSize s = pix.size() * zoom;
        if (x_ + s.width() > img_.width() - 10) Ligne();
        p_.setPen(Qt::black);
        p_.drawText(x_, y_ + 12, titre);
        const QRect cible(QPoint(x_, y_ + 18), s);
        Damier(cible);
        p_.drawPixmap(cible, pix);
        x_ += std::max(s.width(), p_.fontMetrics().horizontalAdvance(titre)) + 20;
        hauteur_ = std::max(hauteur_, s.height() + 28);
    }

    // An already composed scene.
    void Scene(const QString& titre, const QImage& scene, int zoom) {
        Case(titre, QPixmap::fromImage(scene), zoom);
    }

    void Ligne() {
        x_ = 10;
        y_ += hauteur_;
        hauteur_ = 0;
    }

    bool Enregistre(const QString& chemin) {
        p_.end();
        return img_.copy(0, 0, img_.width(), y_ + hauteur_ + 10).save(chemin);
    }

private:
    void Damier(const QRect& r) {
        p_.save();
        p_.setClipRect(r);
        for (int y = r.top(); y <= r.bottom(); y += 8)
            for (int x = r.left(); x <= r.right(); x += 8)
                p_.fillRect(x, y, 8, 8,
                            ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(200, 200, 200) : Qt::white);
        p_.restore();
    }

    QImage img_;
    QPainter p_;
    int x_ = 10, y_ = 10, hauteur_ = 0;
};

// The pictures of the main window where the window puts them (band drawing
// under the body, swatches on the body, logo, button glyphs).
QImage FenetrePrincipale(int nbBandes) {
    QImage f(251, 278, QImage::Format_RGB32);
    f.fill(QColor(239, 239, 239));
    QPainter p(&f);
    p.setClipRect(13, 64, 225, 98);
    p.drawPixmap(13, 64, PixmapTransparente(QString("ZelmotPIC%1").arg(nbBandes)));
    p.setClipping(false);
    p.drawPixmap(45, 96, PixmapTransparente("FondResistance"));
    const QColor couleurs[] = {QColor(128, 64, 0),   Qt::black,         Qt::red, QColor(255, 128, 0),
                               QColor(205, 170, 60), QColor(128, 64, 0)};
    const int gauches[] = {61, 77, 93, 109, 157, 173};
    for (int i = 5; i >= 0; --i) {
        if ((i == 3 && nbBandes < 5) || (i == 5 && nbBandes < 6)) continue;
        p.fillRect(gauches[i], 97, 9, 32, couleurs[i]);
    }
    p.drawPixmap(2, 4, PixmapTransparente("MAINICON"));
    // Selector places, to see the leader lines meet them.
    p.setPen(QColor(120, 120, 120));
    for (int x : {13, 94, 174}) {
        p.drawRect(x, 46, 64, 18);
        if (nbBandes >= 4 && x == 13) p.drawRect(x, 161, 64, 18);
        if (nbBandes >= 5 && x == 94) p.drawRect(x, 161, 64, 18);
        if (nbBandes >= 6 && x == 174) p.drawRect(x, 161, 64, 18);
    }
    const struct {
        const char* glyphe;
        int x;
    } boutons[] = {{"GlypheOptions", 2}, {"GlypheAPropos", 87}, {"GlypheQuitter", 173}};
    for (const auto& b : boutons) {
        const QPixmap g = PixmapTransparente(b.glyphe);
        p.drawPixmap(b.x + 6, 251 + (25 - g.height()) / 2, g);
    }
    p.end();
    return f;
}

QImage DialogueAPropos() {
    QImage f(233, 141, QImage::Format_RGB32);
    f.fill(Qt::white);
    QPainter p(&f);
    p.drawPixmap(QRect(0, 0, 240, 145), PixmapTransparente("FondAPropos"));
    p.drawPixmap(4, 4, PixmapTransparente("MAINICON"));
    p.end();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <sheet.png>\n", argv[0]);
        return 2;
    }
    Planche planche;
    for (int n = 4; n <= 6; ++n)
        planche.Case(QString("ZelmotPIC%1 ×2").arg(n), PixmapTransparente(QString("ZelmotPIC%1").arg(n)), 2);
    planche.Ligne();
    planche.Case("FondResistance ×4", PixmapTransparente("FondResistance"), 4);
    planche.Case("FondAPropos", PixmapTransparente("FondAPropos"), 1);
    planche.Ligne();
    planche.Case("MAINICON", PixmapTransparente("MAINICON"), 1);
    planche.Case("MAINICON ×10", PixmapTransparente("MAINICON"), 10);
    for (const char* g : {"GlypheOptions", "GlypheAPropos", "GlypheQuitter"}) {
        planche.Case(g, PixmapTransparente(g), 1);
        planche.Case(QString(g) + " ×12", PixmapTransparente(g), 12);
    }
    planche.Ligne();
    for (const char* nom :
         {"ZelmotPIC6", "FondResistance", "MAINICON", "GlypheOptions", "GlypheAPropos", "GlypheQuitter"})
        for (int k : {2, 3})
            planche.Case(QString("%1 @%2x").arg(nom).arg(k), QPixmap::fromImage(ImageBrute(nom, k)), 1);
    planche.Ligne();
    planche.Case("zelmot-32", QPixmap::fromImage(ImageBrute("MAINICON")), 1);
    for (int t : {48, 64, 128, 256})
        planche.Case(QString("zelmot-%1").arg(t), PixmapTransparente(QString("zelmot-%1").arg(t)), 1);
    planche.Case("zelmot-48 ×4", PixmapTransparente("zelmot-48"), 4);
    planche.Ligne();
    planche.Scene("fenêtre, 4 bandes ×2", FenetrePrincipale(4), 2);
    planche.Scene("fenêtre, 5 bandes", FenetrePrincipale(5), 1);
    planche.Scene("fenêtre, 6 bandes", FenetrePrincipale(6), 1);
    planche.Scene("A propos ×2", DialogueAPropos(), 2);
    const QString chemin = QString::fromLocal8Bit(argv[1]);
    if (!planche.Enregistre(chemin)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
