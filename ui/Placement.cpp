// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Placement.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "Xcb.h"

namespace zelmot::ui {

QPoint PositionCentree(const QList<QRect>& moniteurs, qsizetype primaire, QSize exterieur, QPoint pointeur) {
    if (moniteurs.isEmpty()) return {};
    const auto centre = [&](const QRect& zone) {
        return QPoint(zone.left() + std::max(0, (zone.width() - exterieur.width()) / 2),
                      zone.top() + std::max(0, (zone.height() - exterieur.height()) / 2));
    };
    QRect bureau;
    for (const QRect& m : moniteurs)
        bureau |= m;
    const QPoint coin = centre(bureau);
    const QRect cadre(coin, exterieur);
    if (std::any_of(moniteurs.begin(), moniteurs.end(), [&](const QRect& m) { return m.contains(cadre); }))
        return coin;
    for (const QRect& m : moniteurs)
        if (m.contains(pointeur)) return centre(m);
    return centre(moniteurs.value(primaire, moniteurs.first()));
}

namespace {

using xcb::Atome;
using xcb::Garde;

auto Propriete(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nom, xcb_atom_t type, uint32_t longueur) {
    return Garde(xcb_get_property_reply(c, xcb_get_property(c, 0, w, nom, type, 0, longueur), nullptr));
}

// The frame the window manager will draw around `fenetre`, in device
// pixels: asked with _NET_REQUEST_FRAME_EXTENTS, read back from the
// window's _NET_FRAME_EXTENTS. None off X11, without a window manager that
// offers the request, or when no answer comes within 100 ms.
std::optional<QMargins> CadreAnnonce(QWidget* fenetre) {
    // The offscreen platform offers the interface too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !fenetre->windowHandle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(fenetre->winId());
    const auto geometrie = Garde(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometrie) return std::nullopt;
    const xcb_window_t racine = geometrie->root;

    const xcb_atom_t demande = Atome(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t etendue = Atome(c, "_NET_FRAME_EXTENTS");
    const auto gere = Propriete(c, racine, Atome(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!gere || gere->format != 32) return std::nullopt;
    const auto* atomes = static_cast<const xcb_atom_t*>(xcb_get_property_value(gere.get()));
    if (std::find(atomes, atomes + gere->value_len, demande) == atomes + gere->value_len) return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = demande;
    xcb_send_event(c, 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // The answer is a property the window manager sets when it gets to it;
    // polling keeps Qt's own event reader out of it.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    do {
        const auto r = Propriete(c, id, etendue, XCB_ATOM_CARDINAL, 4);
        if (r && r->format == 32 && r->value_len == 4) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
            // left, right, top, bottom
            return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                            static_cast<int>(v[3]));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    } while (std::chrono::steady_clock::now() < limite);
    return std::nullopt;
}

QMargins Cadre(QWidget* fenetre) {
    if (const std::optional<QMargins> natif = CadreAnnonce(fenetre)) {
        const qreal ratio = fenetre->devicePixelRatioF();
        const auto versQt = [ratio](int n) { return qRound(n / ratio); };
        return QMargins(versQt(natif->left()), versQt(natif->top()), versQt(natif->right()),
                        versQt(natif->bottom()));
    }
    // Known to Qt once the window has been framed; zero before.
    const QRect exterieur = fenetre->frameGeometry(), interieur = fenetre->geometry();
    return QMargins(interieur.left() - exterieur.left(), interieur.top() - exterieur.top(),
                    exterieur.right() - interieur.right(), exterieur.bottom() - interieur.bottom());
}

class PremierAffichage : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            objet->removeEventFilter(this);
            CentreSurLeBureau(static_cast<QWidget*>(objet));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void CentreSurLeBureau(QWidget* fenetre) {
    const QScreen* principal = QGuiApplication::primaryScreen();
    if (!principal) return;
    QList<QRect> moniteurs;
    qsizetype primaire = 0;
    for (const QScreen* ecran : principal->virtualSiblings()) {
        if (ecran == principal) primaire = moniteurs.size();
        moniteurs << ecran->geometry();
    }
    const QMargins cadre = Cadre(fenetre);
    const QPoint coin = PositionCentree(moniteurs, primaire, fenetre->size().grownBy(cadre), QCursor::pos());
    // The client's own rectangle: unlike move(), never read as the frame's.
    fenetre->setGeometry(QRect(coin + QPoint(cadre.left(), cadre.top()), fenetre->size()));
}

void CentreAuPremierAffichage(QWidget* fenetre) {
    fenetre->installEventFilter(new PremierAffichage(fenetre));
}

void PlaceACote(QWidget* fenetre, const QWidget* principale) {
    constexpr int ecart = 8;  // px between the two windows
    const QRect cadre = principale->frameGeometry();
    const QScreen* ecran = principale->screen();
    const QRect bureau = ecran ? ecran->availableGeometry() : QRect();
    const int largeur = fenetre->frameGeometry().width();
    QPoint place(cadre.right() + 1 + ecart, cadre.top());
    if (!bureau.isNull() && place.x() + largeur > bureau.right() + 1)
        place.setX(std::max(bureau.left(), cadre.left() - ecart - largeur));
    fenetre->move(place);
}

}  // namespace zelmot::ui
