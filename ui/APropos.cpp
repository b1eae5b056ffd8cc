#include "APropos.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "Bureau.h"
#include "Identite.h"
#include "Placement.h"
#include "Plateforme.h"
#include "art/Illustrations.h"

namespace zelmot::ui {

namespace {

// The address label; a class of its own only so that assistive technology
// sees a link (LienAccessible).
class LienCourriel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

class LienAccessible : public QAccessibleWidget {
public:
    explicit LienAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<TForm2*>(widget()->window())->Label3Click(widget());
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() && classe == QLatin1String(LienCourriel::staticMetaObject.className()))
        return new LienAccessible(static_cast<QWidget*>(objet));
    return nullptr;
}

template <class Type = QLabel>
QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, int x, int y) {
    auto* l = new Type(parent);
    l->setObjectName(QLatin1String(nom));
    l->setTextFormat(Qt::PlainText);  // an address or a name is never markup
    l->setText(texte);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->move(x, y);
    l->adjustSize();  // a label is as large as its text
    return l;
}

QLabel* Image(QWidget* parent, const char* nom, const QRect& r) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setGeometry(r);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Routes the pointer and keyboard events of the address label to the
// dialog's handlers. A click is a left press and a left release both on the
// label; Enter, Return or Space is one too. The focus wears the hover look.
class EvenementsLien : public QObject {
public:
    explicit EvenementsLien(TForm2* fiche) : QObject(fiche), fiche_(fiche) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Enter:
            case QEvent::FocusIn:
                fiche_->Label3MouseEnter(objet);
                break;
            case QEvent::Leave:
            case QEvent::FocusOut:
                if (!fiche_->Label3->hasFocus() && !fiche_->Label3->underMouse())
                    fiche_->Label3MouseLeave(objet);
                break;
            case QEvent::KeyPress: {
                const int touche = static_cast<QKeyEvent*>(e)->key();
                if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space) {
                    fiche_->Label3Click(objet);
                    return true;
                }
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                    appui_ = true;
                    return true;
                }
                break;
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(e);
                if (m->button() != Qt::LeftButton) break;
                const bool dessus = fiche_->Label3->rect().contains(m->position().toPoint());
                const bool clic = appui_ && dessus;
                appui_ = false;
                if (clic) fiche_->Label3Click(objet);
                return true;
            }
            default:
                break;
        }
        return false;
    }

private:
    TForm2* fiche_;
    bool appui_ = false;
};

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    static const bool fabrique = [] {
        QAccessible::installFactory(FabriqueAccessible);
        return true;
    }();
    Q_UNUSED(fabrique);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("A Propos de Zelmot"));
    setFixedSize(233, 141);
    // Closing it, even with the main window hidden behind it, never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PoliceFenetre());
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setAutoFillBackground(true);

    // Created bottom-up: each control is drawn over the ones before it.
    Image2 = Image(this, "Image2", QRect(0, 0, 240, 145));
    Image2->setScaledContents(true);  // stretched; the client area clips the overhang
    Image2->setPixmap(art::PixmapTransparente(QStringLiteral("FondAPropos"), devicePixelRatioF()));

    Label1 =
        Etiquette(this, "Label1", QStringLiteral("Auteur : ") + QString::fromUtf8(ZELMOT_AUTEUR), 42, 75);
    Label2 =
        Etiquette(this, "Label2", QStringLiteral("Version : ") + QString::fromUtf8(ZELMOT_VERSION), 42, 48);
    Label3 = Etiquette<LienCourriel>(this, "Label3", QString::fromUtf8(ZELMOT_ADRESSE), 42, 89);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setToolTip(QStringLiteral("M'écrire"));
    Label3->setFocusPolicy(Qt::TabFocus);
    Label3->installEventFilter(new EvenementsLien(this));

    Image1 = Image(this, "Image1", QRect(4, 4, 33, 33));
    Image1->setPixmap(art::PixmapTransparente(QStringLiteral("MAINICON"), devicePixelRatioF()));

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(PoliceTitre());
    Label4->setText(QStringLiteral("Calcul de résistance"));
    QPalette rouge = Label4->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(rouge);
    Label4->move(40, 6);
    AjusteAuTexte(Label4, width());
    Label4->adjustSize();

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    QFont petite = PoliceTexte();
    petite.setPixelSize(9);
    Button1->setFont(petite);
    Button1->setGeometry(88, 113, 57, 22);
    Button1->setDefault(true);  // Enter presses OK wherever the focus is
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });

    // Centred once; as an explicit position it is kept, so later showings
    // reopen where the user left the dialog.
    zelmot::ui::CentreAuPremierAffichage(this);
}

void TForm2::Label3MouseEnter(QObject* /*Sender*/) {
    QPalette p = Label3->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label3->setPalette(p);
    QFont f = Label3->font();
    f.setUnderline(true);
    Label3->setFont(f);
}

void TForm2::Label3MouseLeave(QObject* /*Sender*/) {
    QPalette p = Label3->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    Label3->setPalette(p);
    QFont f = Label3->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    Label3->setFont(f);
}

void TForm2::Label3Click(QObject* /*Sender*/) {
    // The same text as the label shows.
    OuvreLien(QStringLiteral("mailto:") + Label3->text());
}

void TForm2::Button1Click(QObject* /*Sender*/) {
    reject();  // every way out gives the result cancel
}

}  // namespace zelmot::ui

#include "APropos.moc"
