// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppelActivation.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace zelmot::app {

namespace {

// libdbus is opened when the bus is first called, not when the program is
// loaded: a command line never calls it, and libdbus brings seven libraries
// (libsystemd, libgcrypt, liblzma, libzstd, liblz4, libcap, libgpg-error)
// whose loading and binding were 2.95 M of the command's 3.18 M
// instructions. One pointer per function this file calls, named as the
// function, so that the calls below read as libdbus's own; a call left out
// of the list fails the link, since nothing links libdbus.
// clang-format off
#define ZELMOT_FONCTIONS_DBUS(X)                  \
    X(dbus_address_escape_value)                  \
    X(dbus_connection_close)                      \
    X(dbus_connection_dispatch)                   \
    X(dbus_connection_get_is_authenticated)       \
    X(dbus_connection_get_is_connected)           \
    X(dbus_connection_open_private)               \
    X(dbus_connection_read_write)                 \
    X(dbus_connection_send_with_reply)            \
    X(dbus_connection_send_with_reply_and_block)  \
    X(dbus_connection_set_exit_on_disconnect)     \
    X(dbus_connection_unref)                      \
    X(dbus_error_free)                            \
    X(dbus_error_has_name)                        \
    X(dbus_error_init)                            \
    X(dbus_free)                                  \
    X(dbus_message_append_args)                   \
    X(dbus_message_get_args)                      \
    X(dbus_message_get_type)                      \
    X(dbus_message_iter_append_basic)             \
    X(dbus_message_iter_close_container)          \
    X(dbus_message_iter_init_append)              \
    X(dbus_message_iter_open_container)           \
    X(dbus_message_new_method_call)               \
    X(dbus_message_set_auto_start)                \
    X(dbus_message_unref)                         \
    X(dbus_pending_call_cancel)                   \
    X(dbus_pending_call_get_completed)            \
    X(dbus_pending_call_steal_reply)              \
    X(dbus_pending_call_unref)                    \
    X(dbus_threads_init_default)                  \
    X(dbus_validate_utf8)
// clang-format on
#define ZELMOT_POINTEUR(f) decltype(&::f) f = nullptr;
ZELMOT_FONCTIONS_DBUS(ZELMOT_POINTEUR)
#undef ZELMOT_POINTEUR

// RTLD_DEEPBIND: libdbus and its libraries look their symbols up among
// themselves first, not in the start's scope, where none of them is (the
// start defines only stderr, which only libc assigns). Each lookup walked
// that scope before: a hand-over took 1.80 M instructions against 1.58 M
// for a C program linking libdbus, and takes 1.56 M with it.
// AddressSanitizer refuses the flag: its build does without.
#if defined(__SANITIZE_ADDRESS__)
constexpr int LiaisonProfonde = 0;
#elif defined(__has_feature)
constexpr int LiaisonProfonde = __has_feature(address_sanitizer) ? 0 : RTLD_DEEPBIND;
#else
constexpr int LiaisonProfonde = RTLD_DEEPBIND;
#endif

// Opens libdbus once for the process (the window's program finds it loaded
// already, under Qt); empty when it could, else why not.
const std::string& ChargeDbus() {
    static const std::string raison = []() -> std::string {
        void* bibliotheque = dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_LOCAL | LiaisonProfonde);
        if (!bibliotheque) return dlerror();
#define ZELMOT_RESOUT(f)                                        \
    f = reinterpret_cast<decltype(f)>(dlsym(bibliotheque, #f)); \
    if (!f) return dlerror();
        ZELMOT_FONCTIONS_DBUS(ZELMOT_RESOUT)
#undef ZELMOT_RESOUT
        return {};
    }();
    return raison;
}
#undef ZELMOT_FONCTIONS_DBUS

// The bus refuses strings that are not UTF-8, and libdbus would report the
// attempt as a programming error: such a value is dropped here instead.
std::string Variable(const char* nom) {
    const char* v = std::getenv(nom);
    if (!v || !*v || !ChargeDbus().empty() || !dbus_validate_utf8(v, nullptr)) return {};
    return v;
}

struct Erreur {
    DBusError e;
    Erreur() { dbus_error_init(&e); }
    ~Erreur() { dbus_error_free(&e); }
    Erreur(const Erreur&) = delete;
    Erreur& operator=(const Erreur&) = delete;
    bool Est(const char* nom) const { return dbus_error_has_name(&e, nom); }
    std::string Texte() const {
        return std::string(e.name ? e.name : "") + ": " + (e.message ? e.message : "");
    }
};

// A private connection is closed before it is let go; libdbus insists.
struct Fermeture {
    void operator()(DBusConnection* c) const {
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
};
using Connexion = std::unique_ptr<DBusConnection, Fermeture>;

struct Liberation {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using Message = std::unique_ptr<DBusMessage, Liberation>;

// Appends the a{sv} of platform data: the keys the desktop's launchers use.
bool AjouteDonnees(DBusMessage* m, const DonneesActivation& d) {
    DBusMessageIter args, dict;
    dbus_message_iter_init_append(m, &args);
    if (!dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict)) return false;
    const std::pair<const char*, const std::string*> entrees[] = {
        {"activation-token", &d.jeton},
        {"desktop-startup-id", &d.idDemarrage},
    };
    for (const auto& [cle, valeur] : entrees) {
        if (valeur->empty()) continue;
        DBusMessageIter entree, variant;
        const char* c = cle;
        const char* v = valeur->c_str();
        if (!dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entree) ||
            !dbus_message_iter_append_basic(&entree, DBUS_TYPE_STRING, &c) ||
            !dbus_message_iter_open_container(&entree, DBUS_TYPE_VARIANT, "s", &variant) ||
            !dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &v) ||
            !dbus_message_iter_close_container(&entree, &variant) ||
            !dbus_message_iter_close_container(&dict, &entree))
            return false;
    }
    return dbus_message_iter_close_container(&args, &dict);
}

// Where libdbus itself finds the session bus: the variable, else the
// user's bus socket in the runtime folder, else autolaunch.
std::string AdresseDuBus() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return a;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && xdg[0] == '/') {
        const std::string chemin = std::string(xdg) + "/bus";
        struct stat st {};
        if (::stat(chemin.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid()) {
            std::unique_ptr<char, decltype(dbus_free)> echappe(dbus_address_escape_value(chemin.c_str()),
                                                               dbus_free);
            if (echappe) return std::string("unix:path=") + echappe.get();
        }
    }
    return "autolaunch:";
}

// Milliseconds left before `fin`, at least 1: libdbus takes 0 as "no wait"
// in some calls and as "the default 25 s" in others.
int Reste(std::chrono::steady_clock::time_point fin) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now()).count();
    return ms > 1 ? static_cast<int>(ms) : 1;
}

bool Passe(std::chrono::steady_clock::time_point fin) {
    return std::chrono::steady_clock::now() >= fin;
}

Message Appelle(DBusConnection* bus, DBusMessage* m, std::chrono::steady_clock::time_point fin, Erreur& e) {
    return Message(dbus_connection_send_with_reply_and_block(bus, m, Reste(fin), &e.e));
}

Message MethodeDuBus(const char* methode) {
    return Message(
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, methode));
}

// Connects and registers on the bus before `fin`. libdbus's own
// dbus_bus_get_private waits without end for a bus that accepts the
// connection and never answers (the authentication has no timeout), then
// 25 s for its Hello: here each step has what is left of the deadline.
ReponseAppel Connecte(Connexion& bus, std::chrono::steady_clock::time_point fin, int delaiMs) {
    Erreur erreur;
    bus.reset(dbus_connection_open_private(AdresseDuBus().c_str(), &erreur.e));
    if (!bus) return {Appel::SansBus, erreur.Texte()};
    // libdbus would end the whole process if the bus went away.
    dbus_connection_set_exit_on_disconnect(bus.get(), false);
    while (!dbus_connection_get_is_authenticated(bus.get()) && dbus_connection_get_is_connected(bus.get()) &&
           !Passe(fin))
        dbus_connection_read_write(bus.get(), Reste(fin));
    if (!dbus_connection_get_is_connected(bus.get()))
        return {Appel::SansBus, "the session bus closed the connection while authenticating"};
    const std::string muet = "the session bus did not answer within " + std::to_string(delaiMs) + " ms";
    if (!dbus_connection_get_is_authenticated(bus.get())) return {Appel::BusMuet, muet + " (authentication)"};
    const Message hello = MethodeDuBus("Hello");
    if (!hello) return {Appel::SansBus, "out of memory"};
    if (Appelle(bus.get(), hello.get(), fin, erreur)) return {Appel::Faite, {}};
    if (erreur.Est(DBUS_ERROR_NO_REPLY) || erreur.Est(DBUS_ERROR_TIMEOUT))
        return {Appel::BusMuet, muet + " (Hello)"};
    return {Appel::SansBus, erreur.Texte()};
}

// NameHasOwner for the program's name; null when out of memory.
Message QuestionNom() {
    Message question = MethodeDuBus("NameHasOwner");
    const char* nom = NomService;
    if (question && !dbus_message_append_args(question.get(), DBUS_TYPE_STRING, &nom, DBUS_TYPE_INVALID))
        question.reset();
    return question;
}

// Whether the name has an owner, asked in at most `delaiMs`; true unless
// the bus says it has none.
bool NomTenu(DBusConnection* bus, int delaiMs) {
    const Message question = QuestionNom();
    if (!question) return true;
    Erreur erreur;
    const Message reponse = Appelle(
        bus, question.get(), std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs), erreur);
    dbus_bool_t tenu = true;
    return !reponse ||
           !dbus_message_get_args(reponse.get(), &erreur.e, DBUS_TYPE_BOOLEAN, &tenu, DBUS_TYPE_INVALID) ||
           tenu;
}

struct Abandon {
    void operator()(DBusPendingCall* p) const {
        dbus_pending_call_cancel(p);
        dbus_pending_call_unref(p);
    }
};
using Attente = std::unique_ptr<DBusPendingCall, Abandon>;

// A question the bus answers itself, sent before the call with the same
// deadline; null when it could not be sent.
Attente Temoin(DBusConnection* bus, std::chrono::steady_clock::time_point fin) {
    const Message question = QuestionNom();
    DBusPendingCall* attente = nullptr;
    if (!question || !dbus_connection_send_with_reply(bus, question.get(), &attente, Reste(fin)))
        return nullptr;
    return Attente(attente);
}

// Whether the bus has answered the witness. Its answer, when there is one,
// came long before the call's deadline and was read while the call waited:
// handing it over waits for nothing.
bool BusARepondu(DBusConnection* bus, DBusPendingCall* temoin) {
    if (!temoin) return true;  // unknown: not the bus's fault
    dbus_connection_read_write(bus, 0);
    while (!dbus_pending_call_get_completed(temoin) &&
           dbus_connection_dispatch(bus) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    if (!dbus_pending_call_get_completed(temoin)) return false;
    const Message reponse(dbus_pending_call_steal_reply(temoin));
    return reponse && dbus_message_get_type(reponse.get()) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
}

}  // namespace

DonneesActivation DonneesDeLEnvironnement() {
    return {Variable("XDG_ACTIVATION_TOKEN"), Variable("DESKTOP_STARTUP_ID")};
}

ReponseAppel AppelleActivate(const DonneesActivation& donnees, int delaiMs) {
    if (const std::string& raison = ChargeDbus(); !raison.empty()) return {Appel::SansBus, raison};
    // A first start that lost the race for the name calls from here while
    // Qt's own bus threads run.
    dbus_threads_init_default();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    Connexion bus;
    if (ReponseAppel connexion = Connecte(bus, fin, delaiMs); connexion.issue != Appel::Faite)
        return connexion;

    Message appel(dbus_message_new_method_call(NomService, CheminObjet, InterfaceApplication, "Activate"));
    if (!appel || !AjouteDonnees(appel.get(), donnees)) return {Appel::Refusee, "out of memory"};
    // The service file would otherwise make the bus start a new instance
    // just to answer this one.
    dbus_message_set_auto_start(appel.get(), false);
    // A bus that answered Hello may go silent: when the call goes
    // unanswered, the witness tells whose fault it is without a further wait.
    const Attente temoin = Temoin(bus.get(), fin);

    Erreur erreur;
    if (Appelle(bus.get(), appel.get(), fin, erreur)) return {Appel::Faite, {}};
    if (erreur.Est(DBUS_ERROR_SERVICE_UNKNOWN) || erreur.Est(DBUS_ERROR_NAME_HAS_NO_OWNER))
        return {Appel::Personne, {}};
    if (erreur.Est(DBUS_ERROR_NO_REPLY) || erreur.Est(DBUS_ERROR_TIMEOUT)) {
        // The same error comes when the bus itself went silent after Hello:
        // then nothing of this process may wait on it (Qt's connection, the
        // accessibility bridge and the portal waited 25 s each, the window
        // came after 27 s).
        if (!BusARepondu(bus.get(), temoin.get()))
            return {Appel::BusMuet, "the session bus did not answer within " + std::to_string(delaiMs) +
                                        " ms (NameHasOwner)"};
        // And when the owner dies before answering: then the name is free
        // and no instance runs any more.
        if (!NomTenu(bus.get(), DelaiVerification)) return {Appel::Personne, {}};
        return {Appel::SansReponse, erreur.Texte()};
    }
    return {Appel::Refusee, erreur.Texte()};
}

}  // namespace zelmot::app
