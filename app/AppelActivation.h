// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The request a later start sends to the running instance:
// org.freedesktop.Application.Activate on the session bus, carrying the
// activation data the desktop gave this start. It runs before any Qt
// application object exists, so a start that only hands over never pays for
// one.
//
// Plain libdbus rather than QtDBus: QtDBus wants a QCoreApplication (without
// one it warns, and its connection thread would live on into the
// QApplication of a first start), and a QCoreApplication cannot become the
// QApplication a first start needs. libdbus is the library QtDBus itself
// runs on and is already loaded with QtGui, so it adds no load time (the
// start opens it only when it calls, AppelActivation.cpp), and it
// finds the session bus where the running instance's connection does.
// Measured, hand-over then exit, a program linking QtCore and QtDBus, 41
// runs interleaved (medians): 9.8 ms with a QCoreApplication and QtDBus,
// 4.4 ms with libdbus.
#include <string>

namespace zelmot::app {

// Names under which the running instance answers on the session bus.
inline constexpr const char* NomService = "org.zelmot.Zelmot";
inline constexpr const char* CheminObjet = "/org/zelmot/Zelmot";
inline constexpr const char* InterfaceApplication = "org.freedesktop.Application";

// How long a later start waits for the bus and the running instance's
// answer, all steps together: connecting, registering, the call.
inline constexpr int DelaiAppel = 1500;  // ms
// And then, when the call went unanswered, for the bus to say whether the
// name still has an owner (the owner may have died meanwhile).
inline constexpr int DelaiVerification = 250;  // ms

// What the desktop tells a start so that the window it raises may take the
// focus: an xdg-activation token (Wayland) and a startup id (X11). Empty
// when absent or not valid UTF-8 (the bus carries nothing else).
struct DonneesActivation {
    std::string jeton;        // XDG_ACTIVATION_TOKEN
    std::string idDemarrage;  // DESKTOP_STARTUP_ID
};
DonneesActivation DonneesDeLEnvironnement();

enum class Appel {
    Faite,        // the running instance took the request
    Personne,     // nobody owns the name: no instance runs
    SansReponse,  // an owner exists but did not answer in time (stopped, hung)
    Refusee,      // the owner answered with an error: not ours, or broken
    SansBus,      // no session bus to call on
    BusMuet,      // a session bus took the connection but did not answer in time
};

// The answer to the Activate call.
struct ReponseAppel {
    Appel issue;
    std::string detail;  // the bus's own words when it went wrong
};

// Blocks for at most `delaiMs`, plus DelaiVerification when the call went
// unanswered. (An "autolaunch:" bus, used when no bus is known, runs
// dbus-launch first, as libdbus does, and waits for it.)
ReponseAppel AppelleActivate(const DonneesActivation& donnees, int delaiMs);

}  // namespace zelmot::app
