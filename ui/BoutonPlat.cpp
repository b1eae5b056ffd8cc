// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoutonPlat.h"

#include <algorithm>

#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace zelmot::ui {

BoutonPlat::BoutonPlat(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void BoutonPlat::DonneGlyphe(const QPixmap& glyphe) {
    glyphe_ = glyphe;
    update();
}

QSize BoutonPlat::sizeHint() const {
    const QFontMetrics fm(font());
    const QString texte = QString(text()).remove(QLatin1Char('&'));
    const QSize glyphe = glyphe_.deviceIndependentSize().toSize();
    return {glyphe.width() + Ecart + fm.horizontalAdvance(texte) + 8,
            std::max(glyphe.height(), fm.height()) + 6};
}

QString BoutonPlat::TexteRaccourci() const {
    const QString touche = QKeySequence::mnemonic(text()).toString(QKeySequence::NativeText);
    return touche + QStringLiteral(" : ") + QString(text()).remove(QLatin1Char('&'));
}

bool BoutonPlat::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
            update();
            break;
        default:
            break;
    }
    return QAbstractButton::event(e);
}

void BoutonPlat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool enfonce = isDown() || isChecked();
    if (enfonce)
        qDrawShadePanel(&p, rect(), palette(), true, 1);
    else if (underMouse() && isEnabled())
        qDrawShadePanel(&p, rect(), palette(), false, 1);

    const QFontMetrics fm(font());
    const QString sansMarque = QString(text()).remove(QLatin1Char('&'));
    const int largeurTexte = sansMarque.isEmpty() ? 0 : fm.horizontalAdvance(sansMarque);
    const int ecart = (glyphe_.isNull() || sansMarque.isEmpty()) ? 0 : Ecart;
    const QSize glyphe = glyphe_.deviceIndependentSize().toSize();  // in layout pixels at any ratio
    const int largeur = glyphe.width() + ecart + largeurTexte;
    const int decalage = enfonce ? 1 : 0;
    int x = (width() - largeur) / 2 + decalage;
    const int centreY = height() / 2 + decalage;

    if (!glyphe_.isNull()) {
        QPixmap image = glyphe_;
        if (!isEnabled()) {
            QStyleOption opt;
            opt.initFrom(this);
            image = style()->generatedIconPixmap(QIcon::Disabled, glyphe_, &opt);
        }
        p.drawPixmap(x, centreY - glyphe.height() / 2, image);
        x += glyphe.width() + ecart;
    }
    if (!sansMarque.isEmpty()) {
        const QRect zone(x, centreY - fm.height() / 2, largeurTexte + 1, fm.height());
        style()->drawItemText(&p, zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
    }
}

}  // namespace zelmot::ui
