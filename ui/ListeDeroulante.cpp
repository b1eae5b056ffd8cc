// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListeDeroulante.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "FabriqueAccessible.h"
#include "Plateforme.h"

namespace zelmot::ui {

namespace {

// Fills the row, writes the text 2 px from its left edge at its top, and
// marks the keyboard row with a dotted rectangle.
void DessineLigne(QPainter* p, QWidget* widget, const QRect& ligne, const QString& texte, const QFont& police,
                  bool selectionnee, bool focus) {
    const QPalette& pal = widget->palette();
    p->fillRect(ligne, pal.color(selectionnee ? QPalette::Highlight : QPalette::Base));
    p->setFont(police);
    p->setPen(pal.color(selectionnee ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(ligne.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
    if (focus) {
        QStyleOptionFocusRect opt;
        opt.initFrom(widget);
        opt.rect = ligne;
        opt.state |= QStyle::State_KeyboardFocusChange;
        opt.backgroundColor = pal.color(selectionnee ? QPalette::Highlight : QPalette::Base);
        widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, p, widget);
    }
}

class DelegueLigne : public QAbstractItemDelegate {
public:
    explicit DelegueLigne(QComboBox* liste) : QAbstractItemDelegate(liste), liste_(liste) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        DessineLigne(p, liste_, opt.rect, index.data(Qt::DisplayRole).toString(), liste_->font(),
                     opt.state & QStyle::State_Selected, opt.state & QStyle::State_HasFocus);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const QFontMetrics fm(liste_->font());
        return {fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 4,
                ListeDeroulante::HauteurLigne};
    }

private:
    QComboBox* liste_;
};

// A combo box named by its role, whose value and text are the current item
// and whose one child is the list of its items (see the header).
class ListeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return liste()->accessibleName().isEmpty() ? liste()->currentText()
                                                           : liste()->accessibleName();
            case QAccessible::Value:
                return liste()->currentText();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(liste()->Liste()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        return enfant && enfant->object() == liste()->Liste() ? 0 : -1;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            liste()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The current item's text, read-only, without a cursor or selection.
    QString text(int debut, int fin) const override { return liste()->currentText().mid(debut, fin - debut); }
    int characterCount() const override { return static_cast<int>(liste()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Where each character is drawn, on screen: a screen reader's review
    // reads the closed face's text from these.
    QRect characterRect(int offset) const override {
        const QString texte = liste()->currentText();
        if (offset < 0 || offset >= texte.size()) return {};
        const QFontMetrics fm(liste()->font());
        const QRect ligne = liste()->LigneTexte();
        const QPoint coin(ligne.left() + 2 + fm.horizontalAdvance(texte.left(offset)), ligne.top());
        return {liste()->mapToGlobal(coin), QSize(fm.horizontalAdvance(texte.at(offset)), fm.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* debut, int* fin) const override {
        *debut = *fin = 0;
        return {};
    }

private:
    ListeDeroulante* liste() const { return static_cast<ListeDeroulante*>(widget()); }
};

QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() &&
        classe == QLatin1String(ListeDeroulante::staticMetaObject.className()))
        return new ListeAccessible(static_cast<QWidget*>(objet));
    return nullptr;
}

// The opened list drops below the selector, as a plain drop-down list does,
// rather than over it around the current item.
class StyleListe : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* w,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, opt, w, ret);
    }
};

QStyle* Style() {
    static QPointer<StyleListe> style;
    if (!style) {
        style = new StyleListe;  // over the application's style, which it does not own
        style->setParent(qApp);
    }
    return style;
}

// The key QComboBox handles the way this one acts here; 0 for none.
int ToucheEquivalente(int touche) {
    switch (touche) {
        case Qt::Key_Left:
            return Qt::Key_Up;
        case Qt::Key_Right:
            return Qt::Key_Down;
        case Qt::Key_PageUp:
            return Qt::Key_Home;
        case Qt::Key_PageDown:
            return Qt::Key_End;
        default:
            return 0;
    }
}

bool SansModificateur(const QKeyEvent* e) {
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool EstFrappe(const QKeyEvent* e) {
    return SansModificateur(e) && !e->text().isEmpty() && e->text().at(0).isPrint();
}

}  // namespace

ListeDeroulante::ListeDeroulante(QWidget* parent) : QComboBox(parent) {
    InstalleFabrique<FabriqueAccessible>();
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, &ListeDeroulante::SurActivation);
    connect(this, &QComboBox::currentTextChanged, this, &ListeDeroulante::AnnonceTexte);
}

QAbstractItemView* ListeDeroulante::Liste() {
    if (!liste_) {
        // The style first: on a style change QComboBox puts back a delegate of its own.
        setStyle(Style());
        setItemDelegate(new DelegueLigne(this));
        liste_ = view();
        liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste_->installEventFilter(this);
    }
    return liste_;
}

void ListeDeroulante::changeEvent(QEvent* e) {
    // QComboBox would build the list to hand it the new font; built later,
    // the list takes the selector's font then.
    if (e->type() == QEvent::FontChange && !liste_) {
        updateGeometry();
        QWidget::changeEvent(e);
        return;
    }
    QComboBox::changeEvent(e);
}

void ListeDeroulante::showPopup() {
    Liste();
    QComboBox::showPopup();
}

void ListeDeroulante::AnnonceTexte(const QString& texte) {
    QAccessibleTextUpdateEvent evenement(this, 0, texteAnnonce_, texte);
    QAccessible::updateAccessibility(&evenement);
    texteAnnonce_ = texte;
}

void ListeDeroulante::ChargeItems(const QStringList& items, int lignesVisibles) {
    clear();
    addItems(items);
    setMaxVisibleItems(lignesVisibles);
    dernierIndex_ = currentIndex();
    setFont(PoliceQuiTient(font(), items.join(QLatin1Char('\n')), LargeurTexte()));
}

int ListeDeroulante::LargeurTexte() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The text starts 2 px into the edit field and may run as far into the
    // arrow button's margin: "100 ppm/°C" does so with the layout's font.
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width();
}

void ListeDeroulante::PlaceIndex(int index) {
    dernierIndex_ = index;
    setCurrentIndex(index);
}

void ListeDeroulante::SurActivation(int index) {
    if (index == dernierIndex_) return;  // the same item chosen again
    dernierIndex_ = index;
    emit choixUtilisateur(index);
}

int ListeDeroulante::ChercheFrappe(const QKeyEvent* frappe) {
    // A key that another part of the program sends has no stamp (0): it is
    // timed as it is handled.
    const int delai = QApplication::keyboardInputInterval();
    const quint64 instant = frappe->timestamp();
    const bool suite = instant && instantFrappe_
                           ? instant >= instantFrappe_ && instant - instantFrappe_ < quint64(delai)
                           : depuisFrappe_.isValid() && depuisFrappe_.elapsed() < delai;
    if (!suite) tampon_.clear();
    instantFrappe_ = instant;
    depuisFrappe_.restart();
    tampon_ += frappe->text();
    return findText(tampon_, Qt::MatchStartsWith);
}

void ListeDeroulante::keyPressEvent(QKeyEvent* e) {
    if (const int touche = ToucheEquivalente(e->key()); touche && SansModificateur(e)) {
        QKeyEvent equivalente(e->type(), touche, e->modifiers(), e->text());
        QComboBox::keyPressEvent(&equivalente);
        e->setAccepted(equivalente.isAccepted());
    } else if (EstFrappe(e)) {
        const int index = ChercheFrappe(e);
        if (index >= 0 && index != currentIndex()) {
            setCurrentIndex(index);
            choixTape_ = true;
            SurActivation(index);
            choixTape_ = false;
        }
    } else {
        QComboBox::keyPressEvent(e);
    }
}

void ListeDeroulante::contextMenuEvent(QContextMenuEvent* e) {
    e->ignore();
}

bool ListeDeroulante::eventFilter(QObject* objet, QEvent* evenement) {
    // Type-ahead in the opened list moves its highlighted row; Return picks it.
    if (objet == liste_ && evenement->type() == QEvent::KeyPress &&
        EstFrappe(static_cast<QKeyEvent*>(evenement))) {
        const int index = ChercheFrappe(static_cast<QKeyEvent*>(evenement));
        if (index >= 0) liste_->setCurrentIndex(model()->index(index, modelColumn(), rootModelIndex()));
        return true;
    }
    return QComboBox::eventFilter(objet, evenement);
}

QRect ListeDeroulante::LigneTexte() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect champ =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    return {champ.left(), (height() - HauteurLigne) / 2, champ.width(), HauteurLigne};
}

void ListeDeroulante::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);

    const QRect ligne = LigneTexte();
    const bool actif = hasFocus() && !(liste_ && liste_->isVisible());
    DessineLigne(&p, this, ligne, currentText(), font(), actif, actif);
}

}  // namespace zelmot::ui
