// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultatLecture.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "FabriqueAccessible.h"

namespace zelmot::ui {

namespace {

const QString Separateur = QStringLiteral(" : ");
const QString Remarque = QStringLiteral("Remarque : ");

// A status line, as LigneEtat: its name is the text, which Orca reads on
// Tab; the document is for the eyes, its tabs would be read as they are.
QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() &&
        classe == QLatin1String(ResultatLecture::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::StatusBar);
    return nullptr;
}

// The lines of the table of forms: from after the first empty line to the
// first remark.
struct Formes {
    qsizetype debut = 0, fin = 0;
};
Formes FormesDe(const QStringList& lignes) {
    const qsizetype vide = lignes.indexOf(QString());
    if (vide < 0) return {};
    qsizetype fin = vide + 1;
    while (fin < lignes.size() && lignes[fin].contains(Separateur) && !lignes[fin].startsWith(Remarque))
        ++fin;
    return {vide + 1, fin};
}

}  // namespace

ResultatLecture::ResultatLecture(QWidget* parent) : QTextEdit(parent) {
    InstalleFabrique<FabriqueAccessible>();
    setReadOnly(true);
    setUndoRedoEnabled(false);  // rewritten at each key: no history to keep
    // Reached with Tab and left with Tab, then selected and copied with the keys.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    // A result on the window's ground, as a label, not a field.
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ResultatLecture::Ecrit(const QString& texte) {
    texte_ = texte;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    const Formes formes = FormesDe(lignes);
    // The second column starts after the widest name and two spaces' worth
    // more; a form that wraps goes on under it.
    const QFontMetrics mesure = fontMetrics();
    int colonne = 0;
    for (qsizetype i = formes.debut; i < formes.fin; ++i)
        colonne = std::max(
            colonne, mesure.horizontalAdvance(lignes[i].section(Separateur, 0, 0) + QStringLiteral(" :  ")));
    QTextBlockFormat ligneForme;
    ligneForme.setTabPositions({QTextOption::Tab(colonne, QTextOption::LeftTab)});
    ligneForme.setLeftMargin(colonne);
    ligneForme.setTextIndent(-colonne);

    document()->clear();
    QTextCursor c(document());
    c.beginEditBlock();  // laid out once
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const bool forme = i >= formes.debut && i < formes.fin;
        if (i > 0)
            c.insertBlock(forme ? ligneForme : QTextBlockFormat());
        else if (forme)
            c.setBlockFormat(ligneForme);
        const QString& ligne = lignes[i];
        if (forme) {
            const qsizetype s = ligne.indexOf(Separateur);
            c.insertText(ligne.left(s) + QStringLiteral(" :\t") + ligne.mid(s + Separateur.size()));
        } else {
            c.insertText(ligne);
        }
    }
    c.endEditBlock();
}

void ResultatLecture::Ajoute(const QString& ligne) {
    texte_ += QLatin1Char('\n') + ligne;
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertBlock(QTextBlockFormat());
    c.insertText(ligne);
}

void ResultatLecture::Annonce() {
    // setAccessibleName raises the name change itself.
    if (accessibleName() != texte_) setAccessibleName(texte_);
}

QMimeData* ResultatLecture::createMimeDataFromSelection() const {
    QString copie = textCursor().selection().toRawText();
    copie.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    copie.replace(QLatin1Char('\t'), QLatin1Char(' '));
    auto* donnees = new QMimeData;
    donnees->setText(copie);
    return donnees;
}

}  // namespace zelmot::ui
