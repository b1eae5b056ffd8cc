// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a control class gives assistive technology an interface of its own:
// its file defines the factory, and its constructor calls
// InstalleFabrique<factory>(), which hands it to Qt with the first control
// built, once for the program.
#include <QAccessible>

namespace zelmot::ui {

template <QAccessible::InterfaceFactory Fabrique>
void InstalleFabrique() {
    [[maybe_unused]] static const bool installee = (QAccessible::installFactory(Fabrique), true);
}

}  // namespace zelmot::ui
