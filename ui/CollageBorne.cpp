// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CollageBorne.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyleHints>

#include "PressePapiers.h"

namespace zelmot::ui {

namespace {

// What the menu needs to know of a field.
struct EtatChamp {
    bool modifiable = false;
    bool annulable = false, retablissable = false;
    bool copiable = false;   // a selection that may be copied (not a password)
    bool selection = false;  // any selection
    bool toutChoisi = true;  // nothing left to select
};

EtatChamp Etat(QWidget* champ) {
    if (auto* l = qobject_cast<QLineEdit*>(champ))
        return {!l->isReadOnly(),     l->isUndoAvailable(),
                l->isRedoAvailable(), l->hasSelectedText() && l->echoMode() == QLineEdit::Normal,
                l->hasSelectedText(), l->text().isEmpty() || l->selectedText() == l->text()};
    auto* t = static_cast<QPlainTextEdit*>(champ);
    const QTextCursor curseur = t->textCursor();
    return {!t->isReadOnly(),
            t->document()->isUndoAvailable(),
            t->document()->isRedoAvailable(),
            curseur.hasSelection(),
            curseur.hasSelection(),
            t->document()->isEmpty() || curseur.selectedText().size() == t->document()->characterCount() - 1};
}

void Insere(QWidget* champ, const QString& texte) {
    static_cast<QPlainTextEdit*>(champ)->insertPlainText(texte);
}

void ColleDepuis(QWidget* champ, QClipboard::Mode mode) {
    if (Etat(champ).modifiable == false) return;
    if (const auto texte = TextePressePapiers(mode))
        Insere(champ, *texte);
    else
        QApplication::beep();  // the owner did not answer: nothing to paste
}

// Installed on the field (keys) and, for a scroll area, on its viewport
// (mouse, menu), which receives those events.
class Filtre : public QObject {
public:
    Filtre(QWidget* champ) : QObject(champ), champ_(champ) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
                if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) return false;
                ColleDepuis(champ_, QClipboard::Clipboard);
                return true;
            case QEvent::ContextMenu:
                MenuEdition(champ_, [c = champ_] {
                    ColleDepuis(c, QClipboard::Clipboard);
                })->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
                return true;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton ||
                    !QGuiApplication::clipboard()->supportsSelection())
                    return false;
                ColleDepuis(champ_, QClipboard::Selection);
                return true;
            default:
                return false;
        }
    }

private:
    QWidget* champ_;
};

}  // namespace

void BorneLeCollage(QPlainTextEdit* champ) {
    auto* filtre = new Filtre(champ);
    champ->installEventFilter(filtre);
    champ->viewport()->installEventFilter(filtre);
}

QMenu* MenuEdition(QWidget* champ, const std::function<void()>& colle) {
    auto* menu = new QMenu(champ);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto ajoute = [&](const char* texte, QKeySequence::StandardKey touche, const char* nom, bool actif,
                            const char* fente, std::function<void()> faire = {}) {
        const QString raccourci = QKeySequence(touche).toString(QKeySequence::NativeText);
        const bool montre = QGuiApplication::styleHints()->showShortcutsInContextMenus() &&
                            !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
                            touche != QKeySequence::UnknownKey && !raccourci.isEmpty();
        QAction* action = menu->addAction(QLineEdit::tr(texte) + (montre ? u'\t' + raccourci : QString()));
        action->setObjectName(QLatin1String(nom));
        action->setEnabled(actif);
        if (faire)
            QObject::connect(action, &QAction::triggered, champ, faire);
        else
            QObject::connect(action, &QAction::triggered, champ,
                             [champ, fente] { QMetaObject::invokeMethod(champ, fente); });
    };
    const EtatChamp e = Etat(champ);
    if (e.modifiable) {
        ajoute("&Undo", QKeySequence::Undo, "edit-undo", e.annulable, "undo");
        ajoute("&Redo", QKeySequence::Redo, "edit-redo", e.retablissable, "redo");
        menu->addSeparator();
        ajoute("Cu&t", QKeySequence::Cut, "edit-cut", e.copiable, "cut");
    }
    ajoute("&Copy", QKeySequence::Copy, "edit-copy", e.copiable, "copy");
    if (e.modifiable) {
        ajoute("&Paste", QKeySequence::Paste, "edit-paste", PressePapiersNonVide(), nullptr, colle);
        ajoute("Delete", QKeySequence::UnknownKey, "edit-delete", e.selection, nullptr, [champ] {
            if (auto* l = qobject_cast<QLineEdit*>(champ))
                l->del();
            else
                static_cast<QPlainTextEdit*>(champ)->textCursor().removeSelectedText();
        });
    }
    menu->addSeparator();
    ajoute("Select All", QKeySequence::SelectAll, "select-all", !e.toutChoisi, "selectAll");
    return menu;
}

}  // namespace zelmot::ui
