// Owns the X11 clipboard and primary selection like another program would.
//
//     proprietaire-presse-papiers muet         never answers a request
//     proprietaire-presse-papiers texte TEXTE  answers with TEXTE (UTF8_STRING)
//
// Prints "pret" once it owns both, then serves until killed.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t Atome(xcb_connection_t* c, const char* nom) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    const bool muet = std::strcmp(argv[1], "muet") == 0;
    const std::string texte = argc > 2 ? argv[2] : "";
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, ecran->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Atome(c, "CLIPBOARD");
    const xcb_atom_t utf8 = Atome(c, "UTF8_STRING");
    for (const xcb_atom_t s : {clipboard, xcb_atom_t{XCB_ATOM_PRIMARY}})
        xcb_set_selection_owner(c, w, s, XCB_CURRENT_TIME);
    for (const xcb_atom_t s : {clipboard, xcb_atom_t{XCB_ATOM_PRIMARY}}) {
        xcb_get_selection_owner_reply_t* r =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, s), nullptr);
        const bool mien = r && r->owner == w;
        std::free(r);
        if (!mien) return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        if ((e->response_type & 0x7f) == XCB_SELECTION_REQUEST && !muet) {
            const auto* q = reinterpret_cast<xcb_selection_request_event_t*>(e);
            xcb_selection_notify_event_t n{};
            n.response_type = XCB_SELECTION_NOTIFY;
            n.time = q->time;
            n.requestor = q->requestor;
            n.selection = q->selection;
            n.target = q->target;
            n.property = XCB_NONE;
            if (q->target == utf8) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, q->requestor, q->property, utf8, 8,
                                    static_cast<uint32_t>(texte.size()), texte.data());
                n.property = q->property;
            }
            xcb_send_event(c, 0, q->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
            xcb_flush(c);
        }
        std::free(e);
    }
    return 0;
}
