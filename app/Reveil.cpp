#include "Reveil.h"

#include <QApplication>
#include <QWidget>

namespace zelmot {

namespace {

void Restaure(QWidget* w)
{
    if (w->windowState() & Qt::WindowMinimized)
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

void RameneAuPremierPlan(QWidget* principale)
{
    QWidget* modale = QApplication::activeModalWidget();
    if (principale && (!modale || principale->isVisible()))
        Restaure(principale);
    if (modale)
        Restaure(modale);
}

}  // namespace zelmot
