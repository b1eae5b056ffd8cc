#pragma once
// What the running instance does when a later start asks for its window.
class QWidget;

namespace zelmot {

// Brings the program back to the user: out of the minimised state, on top
// and active. While a modal window is up (the About dialog, an error box) it
// is that window that comes forward, and a main window hidden behind the
// About dialog stays hidden.
void RameneAuPremierPlan(QWidget* principale);

}  // namespace zelmot
