// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window as the UI tests drive it: it counts the range texts the
// panel writes, can watch each write before it lands, and can stand a
// scripted clipboard in for the desktop's.
#include <functional>
#include <string>

#include <QString>

#include "FichePrincipale.h"

class FicheEssai : public zelmot::ui::TForm1 {
public:
    // Range texts written: one for each conversion that changes the range.
    int encadrements = 0;
    // Called before each range text is written to the label; null: nothing.
    std::function<void()> avantEncadrement;
    // Stands in for the clipboard: takes the copied text and says whether
    // the clipboard holds it afterwards. Null: the desktop's clipboard.
    std::function<bool(const QString&)> pressePapiers;

    void EncadrementChange(const std::string& texte) override;

protected:
    bool CopieDansPressePapiers(const QString& texte) override;
};
