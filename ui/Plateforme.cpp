// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Plateforme.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QShortcut>
#include <QWidget>

#include "PressePapiers.h"

namespace zelmot::ui {

namespace {

// The texts are Latin and Greek, which these families hold whole: no fallback
// font is looked up (a character typed from another script cannot be a
// value anyway, and is replaced at once). Text is drawn without kerning or
// shaping, glyph after glyph, so that a text's width is the sum of its
// glyphs' advances: the metric-compatible families then give exactly the
// widths the fixed layout was measured with.
QFont Police(const QStringList& familles, int pixels, bool gras = false) {
    QFont police;
    police.setFamilies(familles);
    police.setPixelSize(pixels);
    police.setBold(gras);
    police.setStyleHint(QFont::AnyStyle, QFont::StyleStrategy(QFont::PreferDefault | QFont::NoFontMerging |
                                                              QFont::PreferNoShaping));
    return police;
}

}  // namespace

// The free families come first: looking up a family that is not installed
// costs fontconfig a substitution pass at every start.
QFont PoliceFenetre() {
    return Police(
        {QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}, 11);
}

QFont PoliceTexte() {
    return Police({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")}, 11);
}

QFont PoliceTitre() {
    return Police({QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS")}, 19, true);
}

QFont PoliceQuiTient(QFont police, const QString& texte, int largeur) {
    const auto largeurDe = [&texte](const QFont& p) {
        return QFontMetrics(p).boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, texte).width();
    };
    while (largeurDe(police) > largeur && police.pixelSize() > PolicePlusPetite)
        police.setPixelSize(police.pixelSize() - 1);
    return police;
}

void AjusteAuTexte(QLabel* etiquette, int droite) {
    etiquette->setFont(PoliceQuiTient(etiquette->font(), etiquette->text(), droite - etiquette->x()));
    etiquette->resize(etiquette->size().expandedTo(etiquette->sizeHint()));
}

QString TexteAffiche(const std::string& texte) {
    QString t = QString::fromStdString(texte);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void BoiteErreur(QWidget* fenetre, const QString& texte, const QString& titre) {
    QPointer<QWidget> fen = fenetre;
    QPointer<QWidget> focus = fenetre ? fenetre->focusWidget() : nullptr;
    if (fen) fen->setEnabled(false);
    {
        QMessageBox boite(QMessageBox::Critical, titre, texte, QMessageBox::Ok);
        boite.setTextFormat(Qt::PlainText);
        boite.exec();
    }
    if (fen) fen->setEnabled(true);
    if (focus && focus->isVisible()) focus->setFocus(Qt::ActiveWindowFocusReason);
}

bool PlaceDansPressePapiers(const QString& texte) {
    QGuiApplication::clipboard()->setText(texte, QClipboard::Clipboard);
    // Read back without hanging on an owner that took the clipboard first.
    return TextePressePapiers(QClipboard::Clipboard) == texte;
}

void MenuAuClavier(QWidget* fenetre) {
    auto* touche = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), fenetre);
    QObject::connect(touche, &QShortcut::activated, fenetre, [fenetre] {
        QWidget* cible = fenetre->focusWidget() ? fenetre->focusWidget() : fenetre;
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, cible->rect().center(),
                               cible->mapToGlobal(cible->rect().center()));
        QCoreApplication::sendEvent(cible, &menu);
    });
}

void AttribueTouchesAcces(QMenu* menu) {
    QSet<QChar> prises;
    const auto marque = [](const QString& t) -> qsizetype {
        for (qsizetype i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != QLatin1Char('&')) continue;
            if (t[i + 1] != QLatin1Char('&')) return i;
            ++i;  // "&&" is a literal ampersand
        }
        return -1;
    };
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        QString texte = action->text();
        const qsizetype m = marque(texte);
        if (m >= 0) {
            prises.insert(texte[m + 1].toLower());
            continue;
        }
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar c = texte[i];
            if (!c.isLetterOrNumber() || prises.contains(c.toLower())) continue;
            prises.insert(c.toLower());
            texte.insert(i, QLatin1Char('&'));
            action->setText(texte);
            break;
        }
    }
}

}  // namespace zelmot::ui
