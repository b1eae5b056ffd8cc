#include "AppelActivation.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace zelmot::app {

namespace {

// The bus refuses strings that are not UTF-8, and libdbus would report the
// attempt as a programming error: such a value is dropped here instead.
std::string Variable(const char* nom) {
    const char* v = std::getenv(nom);
    if (!v || !*v || !dbus_validate_utf8(v, nullptr)) return {};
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

}  // namespace

DonneesActivation DonneesDeLEnvironnement() {
    return {Variable("XDG_ACTIVATION_TOKEN"), Variable("DESKTOP_STARTUP_ID")};
}

ReponseAppel AppelleActivate(const DonneesActivation& donnees, int delaiMs) {
    // A first start that lost the race for the name calls from here while
    // Qt's own bus threads run.
    dbus_threads_init_default();
    Erreur erreur;
    Connexion bus(dbus_bus_get_private(DBUS_BUS_SESSION, &erreur.e));
    if (!bus) return {Appel::SansBus, erreur.Texte()};
    // libdbus would end the whole process if the bus went away.
    dbus_connection_set_exit_on_disconnect(bus.get(), false);

    Message appel(dbus_message_new_method_call(NomService, CheminObjet, InterfaceApplication, "Activate"));
    if (!appel || !AjouteDonnees(appel.get(), donnees)) return {Appel::Refusee, "out of memory"};
    // The service file would otherwise make the bus start a new instance
    // just to answer this one.
    dbus_message_set_auto_start(appel.get(), false);

    Message reponse(dbus_connection_send_with_reply_and_block(bus.get(), appel.get(), delaiMs, &erreur.e));
    if (reponse) return {Appel::Faite, {}};
    if (erreur.Est(DBUS_ERROR_SERVICE_UNKNOWN) || erreur.Est(DBUS_ERROR_NAME_HAS_NO_OWNER))
        return {Appel::Personne, {}};
    if (erreur.Est(DBUS_ERROR_NO_REPLY) || erreur.Est(DBUS_ERROR_TIMEOUT)) {
        // The same error comes when the owner dies before answering: then
        // the name is free and no instance runs any more.
        Erreur ignoree;
        if (!dbus_bus_name_has_owner(bus.get(), NomService, &ignoree.e) && !dbus_error_is_set(&ignoree.e))
            return {Appel::Personne, {}};
        return {Appel::SansReponse, erreur.Texte()};
    }
    return {Appel::Refusee, erreur.Texte()};
}

}  // namespace zelmot::app
