#include "PressePapiers.h"

#include <QGuiApplication>

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelmot::ui {

namespace {

using Horloge = std::chrono::steady_clock;

template <typename T>
using Reponse = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atome(xcb_connection_t* c, const char* nom) {
    const Reponse<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom),
                              nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The SelectionNotify for `fenetre`, or nothing when `fin` comes first.
Reponse<xcb_selection_notify_event_t> AttendNotification(xcb_connection_t* c, xcb_window_t fenetre,
                                                         Horloge::time_point fin) {
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            Reponse<xcb_generic_event_t> evenement(e, &std::free);
            if ((e->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
                reinterpret_cast<xcb_selection_notify_event_t*>(e)->requestor == fenetre)
                return {reinterpret_cast<xcb_selection_notify_event_t*>(evenement.release()), &std::free};
        }
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(fin - Horloge::now()).count();
        if (reste <= 0 || xcb_connection_has_error(c)) return {nullptr, &std::free};
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(reste));
    }
}

// Asks the owner of `selection` for its text as UTF-8, else as Latin-1.
std::optional<QString> DemandeX11(const char* selection, int delaiMs) {
    const auto fin = Horloge::now() + std::chrono::milliseconds(delaiMs);
    int numero = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connexion(
        xcb_connect(nullptr, &numero), &xcb_disconnect);
    xcb_connection_t* c = connexion.get();
    if (xcb_connection_has_error(c)) return std::nullopt;
    xcb_screen_iterator_t ecran = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < numero && ecran.rem; ++i)
        xcb_screen_next(&ecran);
    const xcb_window_t fenetre = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenetre, ecran.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t quoi = Atome(c, selection);
    const xcb_atom_t ou = Atome(c, "ZELMOT_PRESSE_PAPIERS");
    const xcb_atom_t utf8 = Atome(c, "UTF8_STRING");
    const xcb_atom_t incr = Atome(c, "INCR");
    for (const xcb_atom_t cible : {utf8, xcb_atom_t{XCB_ATOM_STRING}}) {
        xcb_convert_selection(c, fenetre, quoi, cible, ou, XCB_CURRENT_TIME);
        xcb_flush(c);
        const auto notification = AttendNotification(c, fenetre, fin);
        if (!notification) return std::nullopt;
        if (notification->property == XCB_NONE) continue;  // refused: the next form, or nothing
        const Reponse<xcb_get_property_reply_t> valeur(
            xcb_get_property_reply(
                c, xcb_get_property(c, 1, fenetre, ou, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr),
            &std::free);
        if (!valeur || valeur->type == incr || valeur->format != 8) return QString();
        const auto* octets = static_cast<const char*>(xcb_get_property_value(valeur.get()));
        const auto n = static_cast<qsizetype>(xcb_get_property_value_length(valeur.get()));
        return cible == utf8 ? QString::fromUtf8(octets, n) : QString::fromLatin1(octets, n);
    }
    return QString();
}

}  // namespace

std::optional<QString> TextePressePapiers(QClipboard::Mode mode) {
    QClipboard* presse = QGuiApplication::clipboard();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;  // none offscreen
    if (!c) return presse->text(mode);
    // The owner, asked of the X server: QClipboard::ownsClipboard() still
    // says yes when the server refused Qt the clipboard (Qt asked with the
    // time of its last event, older than the other owner's).
    const char* nom = mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD";
    const Reponse<xcb_get_selection_owner_reply_t> proprietaire(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, Atome(c, nom)), nullptr), &std::free);
    if (!proprietaire || proprietaire->owner == XCB_NONE) return QString();
    // A window of Qt's own connection: QClipboard answers from memory.
    const xcb_setup_t* installation = xcb_get_setup(c);
    if ((proprietaire->owner & ~installation->resource_id_mask) == installation->resource_id_base)
        return presse->text(mode);
    return DemandeX11(nom, DelaiPressePapiers);
}

}  // namespace zelmot::ui
