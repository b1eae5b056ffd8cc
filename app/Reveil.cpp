#include "Reveil.h"

#include <QApplication>
#include <QWidget>

namespace zelmot::app {

namespace {

void Restaure(QWidget* w, const QString& jeton)
{
    if (w->windowState() & Qt::WindowMinimized)
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    if (!jeton.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", jeton.toUtf8());
    w->activateWindow();
    // Spent or unused (not on Wayland): never left for a later activation.
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

}  // namespace

void RameneAuPremierPlan(QWidget* principale, const QString& jeton)
{
    // The token serves one activation: the window that ends up in front.
    QWidget* modale = QApplication::activeModalWidget();
    if (principale && (!modale || principale->isVisible()))
        Restaure(principale, modale ? QString() : jeton);
    if (modale)
        Restaure(modale, jeton);
}

}  // namespace zelmot::app
