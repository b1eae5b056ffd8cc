// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FicheEssai.h"

void FicheEssai::EncadrementChange(const std::string& texte) {
    ++encadrements;
    if (avantEncadrement) avantEncadrement();
    TForm1::EncadrementChange(texte);
}

bool FicheEssai::CopieDansPressePapiers(const QString& texte) {
    return pressePapiers ? pressePapiers(texte) : TForm1::CopieDansPressePapiers(texte);
}
