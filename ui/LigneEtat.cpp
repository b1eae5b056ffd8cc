#include "LigneEtat.h"

#include <QAccessibleWidget>

namespace zelmot::ui {

namespace {

QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() && classe == QLatin1String(LigneEtat::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::StatusBar);
    return nullptr;
}

}  // namespace

LigneEtat::LigneEtat(QWidget* parent) : QLabel(parent) {
    static const bool fabrique = [] {
        QAccessible::installFactory(FabriqueAccessible);
        return true;
    }();
    Q_UNUSED(fabrique);
}

void LigneEtat::Annonce() {
    // setAccessibleName raises the name change itself.
    if (accessibleName() != text()) setAccessibleName(text());
}

}  // namespace zelmot::ui
