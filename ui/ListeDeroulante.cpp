#include "ListeDeroulante.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zelmot::ui {

namespace {

// Fills the row, writes the text 2 px from its left edge at its top, and
// marks the keyboard row with a dotted rectangle.
void DessineLigne(QPainter* p, QWidget* widget, const QRect& ligne, const QString& texte,
                  const QFont& police, bool selectionnee, bool focus) {
    const QPalette& pal = widget->palette();
    p->fillRect(ligne, pal.color(selectionnee ? QPalette::Highlight : QPalette::Base));
    p->setFont(police);
    p->setPen(pal.color(selectionnee ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(ligne.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                texte);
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

// On Linux, Qt names a combo box by its current text and expects a label
// to tell its role. These selectors have no label: their name is their role
// and the current item is their value.
class ListeAccessible : public QAccessibleWidget {
public:
    explicit ListeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const auto* liste = static_cast<const QComboBox*>(widget());
        switch (t) {
            case QAccessible::Name:
                return liste->accessibleName().isEmpty() ? liste->currentText() : liste->accessibleName();
            case QAccessible::Value: return liste->currentText();
            default: return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The opened list drops below the selector, as a plain drop-down list does,
// rather than over it around the current item.
class StyleListe : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const override {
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

QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() && classe == QLatin1String(ListeDeroulante::staticMetaObject.className()))
        return new ListeAccessible(static_cast<QWidget*>(objet));
    return nullptr;
}

}  // namespace

ListeDeroulante::ListeDeroulante(QWidget* parent) : QComboBox(parent) {
    static const bool fabrique = [] {
        QAccessible::installFactory(FabriqueAccessible);
        return true;
    }();
    Q_UNUSED(fabrique);
    setEditable(false);
    setStyle(Style());
    setFocusPolicy(Qt::StrongFocus);
    setItemDelegate(new DelegueLigne(this));
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &ListeDeroulante::surActivation);
}

void ListeDeroulante::chargeItems(const QStringList& items, int lignesVisibles) {
    clear();
    addItems(items);
    setMaxVisibleItems(lignesVisibles);
    dernierIndex_ = currentIndex();
}

void ListeDeroulante::placeIndex(int index) {
    dernierIndex_ = index;
    if (index != currentIndex()) setCurrentIndex(index);
}

int ListeDeroulante::chercheDebut(const QString& debut) const {
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(debut, Qt::CaseInsensitive)) return i;
    return -1;
}

void ListeDeroulante::showPopup() {
    // Every row of the list is shown: no scroll bar is ever needed.
    setMaxVisibleItems(std::max(maxVisibleItems(), count()));
    QComboBox::showPopup();
}

void ListeDeroulante::choisit(int index) {
    if (index < 0 || index >= count() || index == currentIndex()) return;
    setCurrentIndex(index);
    surActivation(index);
}

void ListeDeroulante::surActivation(int index) {
    if (index == dernierIndex_) return;  // the same item chosen again
    dernierIndex_ = index;
    emit choixUtilisateur(index);
}

QString ListeDeroulante::tamponFrappe(const QString& texte) {
    if (!depuisFrappe_.isValid() || depuisFrappe_.elapsed() >= DelaiFrappe) tampon_.clear();
    depuisFrappe_.restart();
    tampon_ += texte;
    return tampon_;
}

void ListeDeroulante::keyPressEvent(QKeyEvent* e) {
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::NoModifier) {
        switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left: choisit(currentIndex() - 1); return;
            case Qt::Key_Down:
            case Qt::Key_Right: choisit(currentIndex() + 1); return;
            case Qt::Key_Home:
            case Qt::Key_PageUp: choisit(0); return;
            case Qt::Key_End:
            case Qt::Key_PageDown: choisit(count() - 1); return;
            default: break;
        }
        const QString texte = e->text();
        if (!texte.isEmpty() && texte.at(0).isPrint()) {
            choisit(chercheDebut(tamponFrappe(texte)));
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}

void ListeDeroulante::contextMenuEvent(QContextMenuEvent* e) {
    e->ignore();  // the window's menu
}

bool ListeDeroulante::eventFilter(QObject* objet, QEvent* evenement) {
    // Type-ahead in the opened list moves its highlighted row; Return picks it.
    if (objet == view() && evenement->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(evenement);
        const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString texte = e->text();
        if (mods == Qt::NoModifier && !texte.isEmpty() && texte.at(0).isPrint()) {
            const int i = chercheDebut(tamponFrappe(texte));
            if (i >= 0) view()->setCurrentIndex(model()->index(i, modelColumn(), rootModelIndex()));
            return true;
        }
    }
    return QComboBox::eventFilter(objet, evenement);
}

void ListeDeroulante::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);

    const QRect champ = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    const QRect ligne(champ.left(), (height() - HauteurLigne) / 2, champ.width(), HauteurLigne);
    const bool actif = hasFocus() && !view()->isVisible();
    DessineLigne(&p, this, ligne, currentText(), font(), actif, actif);
}

}  // namespace zelmot::ui
