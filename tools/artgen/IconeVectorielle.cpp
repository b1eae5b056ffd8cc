// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon for the desktop's larger sizes. Each size has its own
// stroke widths and positions, chosen so that straight edges fall on pixel
// boundaries; only curves are anti-aliased. The SVG is the 256-pixel
// drawing written out shape by shape.
#include <QBrush>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Images.h"
#include "Trace.h"

namespace artgen {

namespace {

// One shape of the drawing: a filled outline, or a centre line stroked
// with a pen of width `trait`.
struct Forme {
    QPainterPath chemin;
    QBrush brosse;
    double trait = 0;  // 0: filled
    Qt::PenCapStyle bout = Qt::FlatCap;
    Qt::PenJoinStyle jointure = Qt::MiterJoin;
};

// What changes from one size to the next. All in pixels.
struct Reglage {
    int taille;
    int trait;       // stroke of the letters
    int haut;        // top of Z and l
    int ascendante;  // height of Z and l
    int xHauteur;    // height of e, m, o
    int largZ, largE, largM, largO, largT;
    int gauche, droite;                  // the name's extent
    int contour;                         // the resistor's black outline
    int patte;                           // width of the leads
    int corpsG, corpsD, corpsH, corpsB;  // the resistor's outer box
    int piedPattes;                      // bottom of the leads
    int bande;                           // width of a colour band
    bool nomEnPixels = false;            // the name drawn pixel by pixel
};

const Reglage& ReglagePour(int taille) {
    static const std::vector<Reglage> Reglages{
        // size stroke top asc  x   Z  e  m  o  t  left right outl lead  body box        feet band
        {48, 2, 4, 15, 9, 7, 6, 10, 6, 5, 1, 47, 1, 2, 9, 41, 27, 38, 44, 2, true},
        {64, 2, 5, 20, 12, 10, 9, 12, 9, 6, 3, 61, 2, 2, 12, 54, 36, 50, 58, 3},
        {96, 3, 8, 30, 18, 15, 14, 18, 14, 9, 5, 92, 3, 3, 18, 81, 54, 75, 87, 5},
        {128, 4, 10, 40, 24, 20, 18, 24, 18, 12, 6, 122, 3, 4, 24, 108, 72, 100, 116, 6},
        {256, 7, 20, 80, 47, 40, 36, 49, 36, 24, 12, 244, 5, 8, 48, 216, 144, 200, 232, 11},
    };
    for (const Reglage& r : Reglages)
        if (r.taille == taille) return r;
    throw std::invalid_argument("no drawing for this icon size");
}

QBrush Uni(QColor c) {
    return QBrush(c);
}

constexpr int Halo = 100;  // alpha of the light rim around the name

// --- The name ------------------------------------------------------------

void Nom(const Reglage& r, std::vector<Forme>& formes) {
    const std::size_t premiere = formes.size();  // the halos go under every letter
    const double w = r.trait, d = w / 2;
    const double base = r.haut + r.ascendante;
    const double xh = base - r.xHauteur;  // top of the x-height letters
    const QBrush encre = Uni(Qt::black);
    // A faint light halo keeps the black name readable on dark panels.
    std::vector<Forme> halos;
    const double halo = std::max(1.0, std::round(w * 0.6));
    const QBrush lueur = Uni(QColor(255, 255, 255, Halo));
    auto trace = [&](QPainterPath chemin, Qt::PenCapStyle bout = Qt::FlatCap) {
        halos.push_back({chemin, lueur, w + 2 * halo, Qt::RoundCap, Qt::RoundJoin});
        formes.push_back({std::move(chemin), encre, w, bout, Qt::MiterJoin});
    };

    const int somme = r.largZ + r.largE + r.trait + r.largM + r.largO + r.largT;
    const int espace = r.droite - r.gauche - somme;
    int x = r.gauche;
    int intervalle = 0;
    auto suivant = [&](int largeur) {
        const int debut = x;
        // Spread the spacing; the odd pixels go to the first gaps.
        const int e = espace / 5 + (intervalle < espace % 5 ? 1 : 0);
        ++intervalle;
        x += largeur + e;
        return debut;
    };

    {  // Z: one outline, the diagonal as thick as the bars
        const double x0 = suivant(r.largZ), x1 = x0 + r.largZ;
        const double y0 = r.haut, y1 = base;
        double dx = w;
        for (int i = 0; i < 3; ++i) {
            const double a = (x1 - x0) - dx, b = (y1 - y0) - 2 * w;
            dx = w * std::hypot(a, b) / b;
        }
        QPainterPath z;
        z.moveTo(x0, y0);
        z.lineTo(x1, y0);
        z.lineTo(x1, y0 + w);
        z.lineTo(x0 + dx, y1 - w);
        z.lineTo(x1, y1 - w);
        z.lineTo(x1, y1);
        z.lineTo(x0, y1);
        z.lineTo(x0, y1 - w);
        z.lineTo(x1 - dx, y0 + w);
        z.lineTo(x0, y0 + w);
        z.closeSubpath();
        halos.push_back({z, lueur, 2 * halo, Qt::RoundCap, Qt::RoundJoin});
        formes.push_back({z, encre, 0});
    }
    {  // e: bar at mid-height, bowl open at the lower right
        const double x0 = suivant(r.largE);
        const QRectF bol(x0 + d, xh + d, r.largE - w, r.xHauteur - w);
        const double barre = std::floor(xh + r.xHauteur / 2.0 - d) + d;
        QPainterPath e;
        e.moveTo(x0 + d, barre);
        e.lineTo(x0 + r.largE - d, barre);
        // Close the bowl down to the bar's right end, then go round.
        const double cy = bol.center().y();
        e.lineTo(x0 + r.largE - d, std::min(barre, cy));
        e.arcTo(bol, 0, 318);
        trace(e);
    }
    {  // l
        const double x0 = suivant(r.trait);
        QPainterPath l;
        l.moveTo(x0 + d, r.haut);
        l.lineTo(x0 + d, base);
        trace(l);
    }
    {  // m: three stems, two round shoulders
        const double x0 = suivant(r.largM);
        const double pasM = (r.largM - w) / 2.0;
        const double c0 = x0 + d, c1 = c0 + pasM, c2 = c1 + pasM;
        const double epaule = std::min(pasM * 0.9, r.xHauteur * 0.45);
        QPainterPath m;
        m.moveTo(c0, base);
        m.lineTo(c0, xh + d + epaule);
        m.arcTo(QRectF(c0, xh + d, pasM, 2 * epaule), 180, -180);
        m.lineTo(c1, base);
        m.moveTo(c1, xh + d + epaule);
        m.arcTo(QRectF(c1, xh + d, pasM, 2 * epaule), 180, -180);
        m.lineTo(c2, base);
        trace(m);
    }
    {  // o
        const double x0 = suivant(r.largO);
        QPainterPath o;
        o.addEllipse(QRectF(x0 + d, xh + d, r.largO - w, r.xHauteur - w));
        trace(o);
    }
    {  // t: stem with a foot turning right, bar on the x-height
        const double x0 = suivant(r.largT), x1 = x0 + r.largT;
        const double tige = x0 + std::floor((r.largT - w) / 2.0 - w / 4) + d;
        const double pied = std::min(x1 - tige, r.xHauteur * 0.3);
        QPainterPath t;
        t.moveTo(tige, r.haut + std::round(r.ascendante * 0.18));
        t.lineTo(tige, base - d - pied);
        t.arcTo(QRectF(tige, base - d - 2 * pied, 2 * pied, 2 * pied), 180, 90);
        t.lineTo(x1, base - d);
        trace(t);
        QPainterPath barre;
        barre.moveTo(x0, xh + d);
        barre.lineTo(x1, xh + d);
        trace(barre);
    }
    formes.insert(formes.begin() + static_cast<std::ptrdiff_t>(premiere), halos.begin(), halos.end());
}

// At 48 pixels curves of two-pixel strokes blur: the name is set pixel by
// pixel instead, rows 4 to 18, columns 1 to 46.
void NomEnPixels48(QImage& img) {
    struct Lettre {
        int colonne;
        std::vector<const char*> lignes;  // from the top row of the name
    };
    const std::vector<Lettre> Nom{
        {1,
         {"#######", "#######", ".....##", ".....##", "....##.", "....##.", "...##..", "...##..", "..##...",
          "..##...", ".##....", ".##....", "##.....", "#######", "#######"}},
        {10,
         {"", "", "", "", "", "", ".####.", "##..##", "##..##", "######", "##....", "##....", "##....",
          "##..##", ".####."}},
        {18, {"##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##"}},
        {22,
         {"", "", "", "", "", "", "#####.###.", "##..##..##", "##..##..##", "##..##..##", "##..##..##",
          "##..##..##", "##..##..##", "##..##..##", "##..##..##"}},
        {34,
         {"", "", "", "", "", "", ".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##",
          "##..##", ".####."}},
        {42,
         {"", "", ".##..", ".##..", ".##..", ".##..", "#####", ".##..", ".##..", ".##..", ".##..", ".##..",
          ".##..", ".##..", "..###"}},
    };
    const int l = img.width(), h = img.height();
    std::vector<char> encre(static_cast<std::size_t>(l * h), 0);
    auto noir = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < l && y < h && encre[static_cast<std::size_t>(y * l + x)];
    };
    for (const Lettre& lettre : Nom)
        for (std::size_t j = 0; j < lettre.lignes.size(); ++j)
            for (int i = 0; lettre.lignes[j][i]; ++i)
                if (lettre.lignes[j][i] == '#')
                    encre[static_cast<std::size_t>((4 + static_cast<int>(j)) * l + lettre.colonne + i)] = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            if (noir(x, y)) {
                img.setPixel(x, y, qRgba(0, 0, 0, 255));
                continue;
            }
            bool bord = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    bord = bord || noir(x + dx, y + dy);
            if (bord && qAlpha(img.pixel(x, y)) == 0)
                img.setPixel(x, y, qPremultiply(qRgba(255, 255, 255, Halo)));
        }
}

// --- The resistor ----------------------------------------------------------

void Resistance(const Reglage& r, std::vector<Forme>& formes) {
    const double k = r.taille / 32.0;
    const double oc = r.contour / 2.0;
    // The outline's centre line.
    const double x0 = r.corpsG + oc, x1 = r.corpsD - oc;
    const double y0 = r.corpsH + oc, y1 = r.corpsB - oc;
    const double h = y1 - y0;
    const double rg = h * 0.32, rd = h * 0.46;  // left end, cap
    const double separation = std::round(23.5 * k - r.contour / 2.0) + oc;

    // Leads first: the body covers their inner ends.
    const double pw = r.patte, pd = pw / 2;
    const double milieu = std::round((r.corpsH + r.corpsB) / 2.0 - pd) + pd;
    const double pg = std::round(3 * k) + pd, pdr = r.taille - std::round(3 * k) - pd;
    const double coude = std::max(pw, 1.2 * k);
    for (int cote = 0; cote < 2; ++cote) {
        const double px = cote == 0 ? pg : pdr;
        const double depart = cote == 0 ? x0 + rg : x1 - rd;
        const double sens = cote == 0 ? 1 : -1;
        QPainterPath patte;
        patte.moveTo(depart, milieu);
        patte.lineTo(px + sens * coude, milieu);
        patte.quadTo(px, milieu, px, milieu + coude);
        patte.lineTo(px, r.piedPattes);
        formes.push_back({patte, Uni(QColor(128, 128, 128)), pw, Qt::FlatCap, Qt::RoundJoin});
        if (r.taille >= 128) {  // a glint along the wire
            QPainterPath reflet;
            const double e = pw * 0.22;
            reflet.moveTo(depart, milieu - e);
            reflet.lineTo(px + sens * coude, milieu - e);
            reflet.quadTo(px - sens * e, milieu - e, px - sens * e, milieu + coude);
            reflet.lineTo(px - sens * e, r.piedPattes);
            formes.push_back({reflet, Uni(QColor(176, 176, 176)), pw * 0.3, Qt::FlatCap, Qt::RoundJoin});
        }
    }

    QPainterPath corps;
    corps.moveTo(x0 + rg, y0);
    corps.lineTo(x1 - rd, y0);
    corps.arcTo(QRectF(x1 - 2 * rd, y0, 2 * rd, 2 * rd), 90, -90);
    corps.lineTo(x1, y1 - rd);
    corps.arcTo(QRectF(x1 - 2 * rd, y1 - 2 * rd, 2 * rd, 2 * rd), 0, -90);
    corps.lineTo(x0 + rg, y1);
    corps.arcTo(QRectF(x0, y1 - 2 * rg, 2 * rg, 2 * rg), 270, -90);
    corps.lineTo(x0, y0 + rg);
    corps.arcTo(QRectF(x0, y0, 2 * rg, 2 * rg), 180, -90);
    corps.closeSubpath();

    QLinearGradient argent(0, y0, 0, y1);
    argent.setColorAt(0.0, QColor(236, 236, 236));
    argent.setColorAt(0.35, QColor(200, 200, 200));
    argent.setColorAt(1.0, QColor(150, 150, 150));
    formes.push_back({corps, argent, 0});

    QPainterPath capuchon;
    capuchon.moveTo(separation, y0);
    capuchon.lineTo(x1 - rd, y0);
    capuchon.arcTo(QRectF(x1 - 2 * rd, y0, 2 * rd, 2 * rd), 90, -90);
    capuchon.lineTo(x1, y1 - rd);
    capuchon.arcTo(QRectF(x1 - 2 * rd, y1 - 2 * rd, 2 * rd, 2 * rd), 0, -90);
    capuchon.lineTo(separation, y1);
    capuchon.closeSubpath();
    QLinearGradient blanc(0, y0, 0, y1);
    blanc.setColorAt(0.0, QColor(255, 255, 255));
    blanc.setColorAt(1.0, QColor(208, 208, 208));
    formes.push_back({capuchon, blanc, 0});

    // Bands: red, blue, white, then the yellow one apart.
    const struct {
        double centre;
        QColor couleur;
    } Bandes[] = {{10, QColor(230, 20, 20)},
                  {12, QColor(30, 60, 230)},
                  {14, QColor(255, 255, 255)},
                  {20, QColor(255, 220, 0)}};
    for (const auto& b : Bandes) {
        const double bx = std::round(b.centre * k - r.bande / 2.0);
        QPainterPath bande;
        bande.addRect(QRectF(bx, y0, r.bande, h));
        formes.push_back({bande, Uni(b.couleur), 0});
    }
    // Shade the bands with the body's curvature.
    QLinearGradient ombre(0, y0, 0, y1);
    ombre.setColorAt(0.0, QColor(255, 255, 255, 90));
    ombre.setColorAt(0.35, QColor(255, 255, 255, 0));
    ombre.setColorAt(1.0, QColor(0, 0, 0, 70));
    for (const auto& b : Bandes) {
        const double bx = std::round(b.centre * k - r.bande / 2.0);
        QPainterPath bande;
        bande.addRect(QRectF(bx, y0, r.bande, h));
        formes.push_back({bande, ombre, 0});
    }

    QPainterPath ligne;
    ligne.moveTo(separation, y0);
    ligne.lineTo(separation, y1);
    formes.push_back({ligne, Uni(Qt::black), double(r.contour)});
    formes.push_back({corps, Uni(Qt::black), double(r.contour), Qt::FlatCap, Qt::MiterJoin});
}

std::vector<Forme> Composition(int taille) {
    const Reglage& r = ReglagePour(taille);
    std::vector<Forme> formes;
    Resistance(r, formes);
    if (!r.nomEnPixels) Nom(r, formes);
    return formes;
}

// --- SVG -------------------------------------------------------------------

QString Nombre(double v) {
    QString s = QString::number(v, 'f', 3);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.')) s.chop(1);
    return s == "-0" ? "0" : s;
}

QString CheminSvg(const QPainterPath& p) {
    QString d;
    QPointF debut;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        const QString xy = Nombre(e.x) + ',' + Nombre(e.y);
        if (e.isMoveTo()) {
            d += " M" + xy;
            debut = e;
        } else if (e.isLineTo()) {
            const bool ferme =
                QPointF(e) == debut && (i + 1 == p.elementCount() || p.elementAt(i + 1).isMoveTo());
            d += ferme ? QString(" Z") : " L" + xy;
        } else {  // cubic: this element and the next two
            const auto c1 = p.elementAt(i + 1), c2 = p.elementAt(i + 2);
            d +=
                " C" + xy + ' ' + Nombre(c1.x) + ',' + Nombre(c1.y) + ' ' + Nombre(c2.x) + ',' + Nombre(c2.y);
            i += 2;
            if (QPointF(c2) == debut && (i + 1 == p.elementCount() || p.elementAt(i + 1).isMoveTo()))
                d += " Z";
        }
    }
    return d.trimmed();
}

QString CouleurSvg(const QColor& c) {
    return c.name(QColor::HexRgb);
}

}  // namespace

QImage IconeVectorielle(int taille) {
    QImage img = Toile(taille, taille);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Forme& f : Composition(taille)) {
        if (f.trait > 0) {
            p.strokePath(f.chemin, QPen(f.brosse, f.trait, Qt::SolidLine, f.bout, f.jointure));
        } else {
            p.fillPath(f.chemin, f.brosse);
        }
    }
    p.end();
    if (ReglagePour(taille).nomEnPixels) NomEnPixels48(img);
    return img.convertToFormat(QImage::Format_ARGB32);
}

QString IconeSvg() {
    constexpr int taille = 256;
    QString defs, corps;
    QTextStream d(&defs), c(&corps);
    QHash<QString, QString> degrades;  // definition -> id
    for (const Forme& f : Composition(taille)) {
        QString peinture, opacite;
        if (const QGradient* g = f.brosse.gradient()) {
            const auto* lin = static_cast<const QLinearGradient*>(g);
            QString def;
            QTextStream t(&def);
            t << " gradientUnits=\"userSpaceOnUse\" x1=\"" << Nombre(lin->start().x()) << "\" y1=\""
              << Nombre(lin->start().y()) << "\" x2=\"" << Nombre(lin->finalStop().x()) << "\" y2=\""
              << Nombre(lin->finalStop().y()) << "\">\n";
            for (const auto& [pos, col] : lin->stops()) {
                t << "      <stop offset=\"" << Nombre(pos) << "\" stop-color=\"" << CouleurSvg(col) << '"';
                if (col.alpha() != 255) t << " stop-opacity=\"" << Nombre(col.alphaF()) << '"';
                t << "/>\n";
            }
            t.flush();
            // Shapes that share a gradient share its definition.
            QString id = degrades.value(def);
            if (id.isEmpty()) {
                id = QString("g%1").arg(degrades.size() + 1);
                degrades.insert(def, id);
                d << "    <linearGradient id=\"" << id << '"' << def << "    </linearGradient>\n";
            }
            peinture = "url(#" + id + ")";
        } else {
            peinture = CouleurSvg(f.brosse.color());
            if (f.brosse.color().alpha() != 255) opacite = Nombre(f.brosse.color().alphaF());
        }
        c << "  <path d=\"" << CheminSvg(f.chemin) << '"';
        if (f.trait > 0) {
            c << " fill=\"none\" stroke=\"" << peinture << "\" stroke-width=\"" << Nombre(f.trait) << '"'
              << " stroke-linecap=\"" << (f.bout == Qt::RoundCap ? "round" : "butt") << '"'
              << " stroke-linejoin=\"" << (f.jointure == Qt::RoundJoin ? "round" : "miter") << '"'
              << " stroke-miterlimit=\"2\"";
            if (!opacite.isEmpty()) c << " stroke-opacity=\"" << opacite << '"';
        } else {
            c << " fill=\"" << peinture << '"';
            if (!opacite.isEmpty()) c << " fill-opacity=\"" << opacite << '"';
        }
        c << "/>\n";
    }
    return QString(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
               "viewBox=\"0 0 %1 %1\">\n"
               "  <title>Zelmot</title>\n"
               "  <defs>\n%2  </defs>\n%3</svg>\n")
        .arg(taille)
        .arg(defs, corps);
}

}  // namespace artgen
