// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "Panneau.h"
#include "TexteDecimal.h"
#include "Unites.h"
#include "IndexItem.h"
#include "PanneauEssai.h"

using namespace zelmot;
using zelmot::test::Message;

namespace {

const std::string DebutEncadrement = "Résistance comprise entre \r";

using test::IndexDe;

class PanneauTest : public ::testing::Test {
protected:
    test::PanneauPret pret;
    Panneau& p = pret.panneau;
    test::VueEnregistreuse& vue = pret.vue;

    // Types a value the way the user would, with the band count, tolerance
    // and unit already chosen (choosing them runs conversions too, as in the
    // window, so what they report is forgotten before typing).
    void Tape(int bandes, int unite, std::string_view tolerance, const std::string& texte) {
        p.ChangeNbCouleurs(bandes);
        p.ChoisitItem(Selecteur::nbtole, IndexDe(Selecteur::nbtole, tolerance));
        test::Saisit(p, vue, texte, unite);
    }

    // Picks colours, the others staying as they are; the colours-to-value
    // conversion runs on the final ones.
    void Choisit(int bandes, const std::vector<std::pair<Selecteur, std::string_view>>& couleurs) {
        p.ChangeNbCouleurs(bandes);
        test::Bandes b = test::BandesAffichees(p);
        for (auto [s, item] : couleurs)
            test::IndexDans(b, s) = IndexDe(s, item);
        vue.Efface();
        test::ChoisitCouleurs(p, b);
    }

    std::string SecondeLigne() const {
        const std::string& e = p.Encadrement();
        EXPECT_EQ(e.rfind(DebutEncadrement, 0), 0u) << e;
        return e.substr(DebutEncadrement.size());
    }
    std::string_view Item(Selecteur s) const { return p.TexteItem(s); }

    // Digit bands and multiplier position; d3 < 0 when sign3 is not used.
    void ExpectBandes(int d1, int d2, int d3, int mult) const {
        EXPECT_EQ(p.Index(Selecteur::sign), d1);
        EXPECT_EQ(p.Index(Selecteur::sign2), d2);
        if (d3 >= 0) {
            EXPECT_EQ(p.Index(Selecteur::sign3), d3);
        }
        EXPECT_EQ(p.Index(Selecteur::mult), mult);
    }
};

TEST(PanneauCree, EtatDeDemarrage) {
    test::VueEnregistreuse vue;
    Panneau p(&vue);
    p.FormCreate();
    const auto Item = [&](Selecteur s) { return p.TexteItem(s); };
    EXPECT_TRUE(p.Pret());
    EXPECT_EQ(p.NbBandes(), 4);
    EXPECT_EQ(vue.changementsNbBandes, 1);
    EXPECT_EQ(p.Valeur(), "1");
    EXPECT_EQ(p.Index(Selecteur::unite), 0);
    EXPECT_EQ(Item(Selecteur::nbtole), "10 %");
    EXPECT_EQ(Item(Selecteur::nbtemp), "100 ppm/°C");
    EXPECT_EQ(Item(Selecteur::sign), "marron");
    EXPECT_EQ(Item(Selecteur::sign2), "noir");
    EXPECT_EQ(Item(Selecteur::mult), "or");
    EXPECT_EQ(Item(Selecteur::tole), "argent");
    EXPECT_EQ(p.PastilleN(1).couleur, (Couleur{128, 0, 0}));
    EXPECT_EQ(p.PastilleN(2).couleur, (Couleur{0, 0, 0}));
    EXPECT_EQ(p.PastilleN(3).couleur, (Couleur{207, 209, 137}));
    EXPECT_EQ(p.PastilleN(5).couleur, (Couleur{192, 192, 192}));
    EXPECT_FALSE(p.PastilleN(4).visible);
    EXPECT_FALSE(p.PastilleN(6).visible);
    EXPECT_EQ(p.Encadrement(), "Résistance comprise entre \r0,9 Ohm et 1,1 Ohm");
    EXPECT_TRUE(vue.messages.empty());
}

TEST(PanneauAvantCreation, AucuneConversionNeTourne) {
    test::VueEnregistreuse vue;
    Panneau p(&vue);
    EXPECT_FALSE(p.Pret());
    EXPECT_EQ(p.NbBandes(), 0);
    p.EditeValeur("4700");
    p.ChoisitItem(Selecteur::sign, 4);
    p.ChangeNbCouleurs(5);
    EXPECT_EQ(p.Index(Selecteur::mult), 0);
    EXPECT_EQ(p.Valeur(), "4700");
    EXPECT_EQ(p.Encadrement(), "Résistance comprise entre\r\nx Ohm et x Ohm");
    EXPECT_EQ(p.PastilleN(1).couleur, (Couleur{0, 0, 0}));
    EXPECT_TRUE(vue.messages.empty());
}

// Unit and range: value in ohms, tolerance, second line of the range text.
struct CasEncadrement {
    int bandes;
    const char* tape;
    const char* tolerance;
    const char* seconde;
};

TEST_F(PanneauTest, UniteEtEncadrement) {
    const CasEncadrement cas[] = {
        {4, "1", "10 %", "0,9 Ohm et 1,1 Ohm"},
        {4, "0,47", "10 %", "0,423 Ohm et 0,517 Ohm"},
        {5, "999", "2 %", "979,02 Ohm et 1018,98 Ohm"},
        {4, "1000", "5 %", "0,95 KiloOhm et 1,05 KiloOhm"},
        {4, "1500", "5 %", "1,425 KiloOhm et 1,575 KiloOhm"},
        {4, "4700", "1 %", "4,653 KiloOhm et 4,747 KiloOhm"},
        {4, "4700", "10 %", "4,23 KiloOhm et 5,17 KiloOhm"},
        {5, "560000", "0,5 %", "557,2 KiloOhm et 562,8 KiloOhm"},
        {4, "1E7", "5 %", "9,5 MegaOhm et 10,5 MegaOhm"},
        {5, "999E6", "0,05 %", "998,5005 MegaOhm et 999,4995 MegaOhm"},
        {5, "999999", "10 %", "899,1 KiloOhm et 1098,9 KiloOhm"},  // 999 kOhm
        {5, "1E6", "10 %", "0,9 MegaOhm et 1,1 MegaOhm"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        Tape(c.bandes, 0, c.tolerance, c.tape);
        EXPECT_TRUE(vue.messages.empty());
        EXPECT_EQ(SecondeLigne(), c.seconde);
        EXPECT_EQ(p.TexteTolerance(), c.tolerance);
    }
}

TEST(ChoisitUnite, Seuils) {
    const struct {
        Etendu ohms;
        const char* texte;
        int index;
        const char* nom;
    } cas[] = {
        {0, "0", 0, "Ohm"},           {999, "999", 0, "Ohm"},
        {1000, "1", 1, "KiloOhm"},    {999999, "999,999", 1, "KiloOhm"},
        {1000000, "1", 2, "MegaOhm"}, {1e12L, "1000000", 2, "MegaOhm"},
        {0.47L, "0,47", 0, "Ohm"},
    };
    for (const auto& c : cas) {
        const UniteAffichage u = ChoisitUnite(c.ohms);
        EXPECT_EQ(FormateNombre(u.valeur), c.texte);
        EXPECT_EQ(u.index, c.index);
        EXPECT_STREQ(u.nom, c.nom);
    }
}

TEST_F(PanneauTest, PlusPetitEncadrementEtValeurNulle) {
    Choisit(4, {{Selecteur::sign, "noir"},
                {Selecteur::sign2, "marron"},
                {Selecteur::mult, "argent"},
                {Selecteur::tole, "gris"}});
    EXPECT_EQ(p.Valeur(), "0,01");
    EXPECT_EQ(p.Encadrement(), DebutEncadrement + "0,009995 Ohm et 0,010005 Ohm");
    Choisit(4, {{Selecteur::sign, "noir"},
                {Selecteur::sign2, "noir"},
                {Selecteur::mult, "bleu"},
                {Selecteur::tole, "argent"}});
    EXPECT_EQ(p.Valeur(), "0");
    EXPECT_EQ(p.Index(Selecteur::unite), 0);
    EXPECT_EQ(SecondeLigne(), "0 Ohm et 0 Ohm");
}

// Typed value to colours: the worked examples, tolerance 10 %.
struct CasValeur {
    const char* tape;
    int unite;
    int bandes;
    int d1, d2, d3;
    int mult;
    const char* ohms;
    const char* affichage;
};

TEST_F(PanneauTest, ValeurVersCouleurs) {
    const CasValeur cas[] = {
        {"0,1", 0, 4, 1, 0, -1, 0, "0,1", "0,1 Ohm"},
        {"0,47", 0, 4, 4, 7, -1, 0, "0,47", "0,47 Ohm"},
        {"1", 0, 4, 1, 0, -1, 1, "1", "1 Ohm"},
        {"4,73", 0, 4, 4, 7, -1, 1, "4,7", "4,7 Ohm"},
        {"10", 0, 4, 1, 0, -1, 2, "10", "10 Ohm"},
        {"1000", 0, 4, 1, 0, -1, 4, "1000", "1 KiloOhm"},
        {"4700", 0, 4, 4, 7, -1, 4, "4700", "4,7 KiloOhm"},
        {"12345", 0, 4, 1, 2, -1, 5, "12000", "12 KiloOhm"},
        {"99", 2, 4, 9, 9, -1, 8, "99000000", "99 MegaOhm"},
        {"0,47", 0, 5, 0, 4, 7, 0, "0,47", "0,47 Ohm"},
        {"0,999", 0, 5, 0, 9, 9, 0, "0,99", "0,99 Ohm"},
        {"1,5", 0, 5, 1, 5, 0, 0, "1,5", "1,5 Ohm"},
        {"4,7", 1, 5, 4, 7, 0, 3, "4700", "4,7 KiloOhm"},
        {"12345", 0, 5, 1, 2, 3, 4, "12300", "12,3 KiloOhm"},
        {"499", 2, 5, 4, 9, 9, 8, "499000000", "499 MegaOhm"},
        {"2,2", 2, 6, 2, 2, 0, 6, "2200000", "2,2 MegaOhm"},
        {"999", 2, 6, 9, 9, 9, 8, "999000000", "999 MegaOhm"},
        {"100", 2, 5, 1, 0, 0, 8, "100000000", "100 MegaOhm"},
        {"0,125", 0, 4, 1, 2, -1, 0, "0,12", "0,12 Ohm"},
        {"1.5", 0, 4, 1, 5, -1, 1, "1,5", "1,5 Ohm"},
        {"0,1", 1, 4, 1, 0, -1, 3, "100", "100 Ohm"},
        {"1e3", 0, 4, 1, 0, -1, 4, "1000", "1 KiloOhm"},
        {" 47 ", 0, 6, 4, 7, 0, 1, "47", "47 Ohm"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.tape) + " unit " + std::to_string(c.unite) + ", " +
                     std::to_string(c.bandes) + " bands");
        Tape(c.bandes, c.unite, "10 %", c.tape);
        EXPECT_TRUE(vue.messages.empty());
        ExpectBandes(c.d1, c.d2, c.d3, c.mult);
        EXPECT_EQ(FormateNombre(p.ValeurOhms()), c.ohms);
        EXPECT_EQ(FormateNombre(p.ValeurAffichee()) + " " + p.NomUnite(), c.affichage);
        // The field and the unit keep what the user typed and chose.
        EXPECT_EQ(p.Valeur(), c.tape);
        EXPECT_EQ(p.Index(Selecteur::unite), c.unite);
        EXPECT_TRUE(p.Pret());
    }
}

TEST_F(PanneauTest, ValeurVersCouleursPeintLesPastillesDuNombreDeBandes) {
    // 6 bands: temp follows nbtemp by position, and every band is painted.
    p.ChangeNbCouleurs(6);
    p.ChoisitItem(Selecteur::nbtemp, 2);  // 15 ppm/°C
    p.ChoisitItem(Selecteur::nbtole, 3);  // 2 %
    Tape(6, 1, "2 %", "4,7");
    EXPECT_EQ(p.Index(Selecteur::temp), 2);
    EXPECT_EQ(Item(Selecteur::tole), "rouge");
    EXPECT_EQ(p.PastilleN(1).couleur, (Couleur{255, 255, 0}));  // jaune
    EXPECT_EQ(p.PastilleN(2).couleur, (Couleur{255, 0, 255}));  // violet
    EXPECT_EQ(p.PastilleN(3).couleur, (Couleur{0, 0, 0}));      // noir
    EXPECT_EQ(p.PastilleN(4).couleur, (Couleur{128, 0, 0}));    // marron
    EXPECT_EQ(p.PastilleN(5).couleur, (Couleur{255, 0, 0}));    // rouge
    EXPECT_EQ(p.PastilleN(6).couleur, (Couleur{255, 128, 0}));  // orange
    EXPECT_TRUE(p.PastilleN(4).visible);
    EXPECT_TRUE(p.PastilleN(6).visible);

    // 4 bands: temp, sign3 and swatches 4 and 6 are left as they were.
    p.ChangeNbCouleurs(4);
    p.ChoisitItem(Selecteur::nbtemp, 0);
    Tape(4, 0, "5 %", "22");
    EXPECT_EQ(p.Index(Selecteur::temp), 2);
    EXPECT_EQ(p.Index(Selecteur::sign3), 0);
    EXPECT_EQ(p.PastilleN(4).couleur, (Couleur{128, 0, 0}));
    EXPECT_EQ(p.PastilleN(6).couleur, (Couleur{255, 128, 0}));
    EXPECT_FALSE(p.PastilleN(4).visible);
    EXPECT_FALSE(p.PastilleN(6).visible);
    EXPECT_EQ(p.PastilleN(3).couleur, (Couleur{0, 0, 0}));  // mult noir: 22 x 1

    // 5 bands: swatch 6 keeps its colour.
    Tape(5, 0, "5 %", "220");
    EXPECT_EQ(p.PastilleN(4).couleur, (Couleur{0, 0, 0}));  // 2, 2, 0 x 1
    EXPECT_EQ(p.PastilleN(6).couleur, (Couleur{255, 128, 0}));
    EXPECT_FALSE(p.PastilleN(6).visible);
}

// Failures: message, then the repaired text and unit.
struct CasErreur {
    const char* tape;
    int unite;
    int bandes;
    Message message;  // empty text: no message
    const char* repare;
    int uniteReparee;
};

TEST_F(PanneauTest, EchecsEtReparation) {
    const Message aucun{};
    const CasErreur cas[] = {
        {"", 0, 4, aucun, "1", 0},
        {"", 2, 6, aucun, "1", 0},
        {"abc", 1, 4, test::MessageNumerique, "1", 0},
        {"4 7", 0, 4, test::MessageNumerique, "1", 0},
        {"1,2,3", 0, 5, test::MessageNumerique, "1", 0},
        {"1E4999", 0, 4, test::MessageNumerique, "1", 0},
        {",", 0, 4, test::MessageMinimum, "0,1", 0},
        {"0", 2, 4, test::MessageMinimum, "0,1", 0},
        {"-5", 1, 4, test::MessageMinimum, "0,1", 0},
        {"0,099", 0, 4, test::MessageMinimum, "0,1", 0},
        {"1E-600", 0, 6, test::MessageMinimum, "0,1", 0},
        {"100", 2, 4, test::Message99, "99", 2},
        {"99001", 1, 4, test::Message99, "99", 2},
        {"1000", 2, 6, test::Message999(6), "999", 2},
        {"1000", 2, 5, test::Message999(5), "999", 2},
        {"1E9", 0, 5, test::Message999(5), "999", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string("\"") + c.tape + "\" unit " + std::to_string(c.unite) + ", " +
                     std::to_string(c.bandes) + " bands");
        Tape(c.bandes, c.unite, "10 %", c.tape);
        if (c.message.texte.empty()) {
            EXPECT_TRUE(vue.messages.empty());
        } else {
            EXPECT_EQ(vue.messages, std::vector<Message>{c.message});
        }
        EXPECT_EQ(p.Valeur(), c.repare);
        EXPECT_EQ(p.Index(Selecteur::unite), c.uniteReparee);
        EXPECT_TRUE(p.Pret());
        // The panel shows the repaired value.
        test::PanneauPret temoin(c.bandes);
        test::Saisit(temoin.panneau, temoin.vue, c.repare, c.uniteReparee);
        EXPECT_EQ(p.Encadrement(), temoin.panneau.Encadrement());
        EXPECT_EQ(p.Index(Selecteur::mult), temoin.panneau.Index(Selecteur::mult));
        EXPECT_EQ(p.Index(Selecteur::sign), temoin.panneau.Index(Selecteur::sign));
    }
}

TEST_F(PanneauTest, LesLimitesSontStrictes) {
    for (auto [bandes, unite, texte] : {std::tuple{4, 2, "99"},
                                        {5, 2, "999"},
                                        {6, 1, "999000"},
                                        {4, 0, "0,1"},
                                        {5, 0, "0,1"},
                                        {4, 0, "99E6"}}) {
        Tape(bandes, unite, "10 %", texte);
        EXPECT_TRUE(vue.messages.empty()) << texte;
    }
}

TEST_F(PanneauTest, LaReparationRelanceLaConversionImbriqueePuisUneSeconde) {
    // 2E8 ohms with 4 bands: the box shows while the conversion runs, then
    // "99" is written; its change event runs a whole conversion still in
    // ohms, the unit goes to MOhm without an event, and a second conversion
    // runs. Each conversion shows in the range it writes.
    Tape(4, 0, "10 %", "1");
    int pretPendantMessage = -1;
    vue.pendantMessage = [&](const Message&) { pretPendantMessage = p.Pret(); };
    p.EditeValeur("2E8");
    EXPECT_EQ(pretPendantMessage, 0);
    EXPECT_EQ(vue.messages, std::vector<Message>{test::Message99});
    EXPECT_EQ(vue.valeursEcrites, (std::vector<std::string>{"2E8", "99"}));
    EXPECT_EQ(vue.encadrementsEcrits,
              (std::vector<std::string>{DebutEncadrement + "89,1 Ohm et 108,9 Ohm",
                                        DebutEncadrement + "89,1 MegaOhm et 108,9 MegaOhm"}));
    EXPECT_EQ(p.Valeur(), "99");
    EXPECT_EQ(p.Index(Selecteur::unite), 2);
    EXPECT_EQ(p.Index(Selecteur::mult), 8);
    EXPECT_TRUE(p.Pret());
}

TEST_F(PanneauTest, ValeurVideReparee) {
    Tape(4, 1, "5 %", "47");
    p.EditeValeur("");  // the user deletes the last character
    EXPECT_TRUE(vue.messages.empty());
    EXPECT_EQ(p.Valeur(), "1");
    EXPECT_EQ(p.Index(Selecteur::unite), 0);
    EXPECT_EQ(p.Index(Selecteur::mult), 1);
    EXPECT_EQ(SecondeLigne(), "0,95 Ohm et 1,05 Ohm");
}

TEST_F(PanneauTest, ApresNoirNoirUnChangementDUniteReparea01) {
    Choisit(4, {{Selecteur::sign, "noir"}, {Selecteur::sign2, "noir"}, {Selecteur::mult, "rouge"}});
    EXPECT_EQ(p.Valeur(), "0");
    p.ChoisitItem(Selecteur::unite, 1);
    EXPECT_EQ(vue.messages, std::vector<Message>{test::MessageMinimum});
    EXPECT_EQ(p.Valeur(), "0,1");
    EXPECT_EQ(p.Index(Selecteur::unite), 0);
    // Re-choosing the band count does the same from a fresh zero.
    Choisit(4, {{Selecteur::sign, "noir"}, {Selecteur::sign2, "noir"}});
    vue.messages.clear();
    p.ChangeNbCouleurs(4);
    EXPECT_EQ(vue.messages, std::vector<Message>{test::MessageMinimum});
    EXPECT_EQ(p.Valeur(), "0,1");
}

TEST_F(PanneauTest, CinqBandesA500MegaPasseeAQuatre) {
    Tape(5, 2, "10 %", "500");
    EXPECT_TRUE(vue.messages.empty());
    p.ChangeNbCouleurs(4);
    EXPECT_EQ(vue.messages, std::vector<Message>{test::Message99});
    EXPECT_EQ(p.Valeur(), "99");
    EXPECT_EQ(p.Index(Selecteur::unite), 2);
    EXPECT_EQ(p.NbBandes(), 4);
    EXPECT_EQ(p.Index(Selecteur::mult), 8);
}

TEST_F(PanneauTest, LaGardeArreteLesEcrituresDUneConversion) {
    // Colours to value writes "47" while the unit is still ohms; the field's
    // event must not start the other conversion, which would read 47 ohms
    // and move the multiplier: the colours just chosen stay.
    p.ChoisitItem(Selecteur::sign, 4);
    p.ChoisitItem(Selecteur::sign2, 7);
    int appelsPendantEcriture = 0;
    vue.pendantEcritureValeur = [&] {
        ++appelsPendantEcriture;
        EXPECT_FALSE(p.Pret());
        const auto avant = p.Encadrement();
        p.ChangeNbCouleurs(4);  // an event arriving meanwhile changes nothing either
        EXPECT_EQ(p.Encadrement(), avant);
    };
    p.ChoisitItem(Selecteur::mult, 5);  // jaune violet orange: 47 kOhm
    EXPECT_EQ(appelsPendantEcriture, 1);
    EXPECT_EQ(p.Valeur(), "47");
    EXPECT_EQ(p.Index(Selecteur::unite), 1);
    EXPECT_EQ(p.Index(Selecteur::sign), 4);
    EXPECT_EQ(p.Index(Selecteur::sign2), 7);
    EXPECT_EQ(p.Index(Selecteur::mult), 5);
    EXPECT_TRUE(p.Pret());
}

TEST_F(PanneauTest, NotificationsDeChangement) {
    // An equal write raises nothing; each different text runs one conversion.
    vue.valeursEcrites.clear();
    p.EditeValeur("1");
    EXPECT_TRUE(vue.valeursEcrites.empty());
    p.EditeValeur("4");
    EXPECT_EQ(p.Index(Selecteur::sign), 4);
    p.EditeValeur("47");
    EXPECT_EQ(p.Index(Selecteur::sign2), 7);
    EXPECT_EQ(vue.valeursEcrites, (std::vector<std::string>{"4", "47"}));
    // The typed text stays as typed ("4.7", not "4,7") while a choice of
    // tolerance moves the tolerance colour.
    p.EditeValeur("4.7");
    p.ChoisitItem(Selecteur::nbtole, 2);
    EXPECT_EQ(Item(Selecteur::tole), "marron");
    EXPECT_EQ(p.Valeur(), "4.7");
    // Re-choosing the current colour is no change: no colours-to-value run
    // rewrites the field.
    vue.Efface();
    p.ChoisitItem(Selecteur::sign, 4);
    EXPECT_EQ(p.Valeur(), "4.7");
    EXPECT_TRUE(vue.valeursEcrites.empty());
    // Out-of-range choices are ignored.
    p.ChoisitItem(Selecteur::mult, 9);
    p.ChoisitItem(Selecteur::unite, -1);
    EXPECT_EQ(p.Valeur(), "4.7");
    EXPECT_TRUE(vue.valeursEcrites.empty());
    EXPECT_TRUE(p.Pret());
}

TEST_F(PanneauTest, UniteToleranceOuCoefficientRederiventLesCouleurs) {
    Tape(6, 0, "10 %", "4,7");
    p.ChoisitItem(Selecteur::unite, 1);
    EXPECT_EQ(p.Valeur(), "4,7");
    EXPECT_EQ(p.Index(Selecteur::mult), 3);  // 470 x 10
    p.ChoisitItem(Selecteur::nbtole, 6);
    EXPECT_EQ(Item(Selecteur::tole), "violet");
    p.ChoisitItem(Selecteur::nbtemp, 5);
    EXPECT_EQ(Item(Selecteur::temp), "violet");
    EXPECT_EQ(p.PastilleN(6).couleur, (Couleur{255, 0, 255}));
}

TEST_F(PanneauTest, UnTexteTresLongSeTermine) {
    // Text written by the program is not limited to five characters, and
    // texts just below a power of ten must still end with sound bands.
    const struct {
        int bandes;
        std::string texte;
        int d1, d2, d3, mult;
    } cas[] = {
        {4, "0,99999999999999999", 1, 0, -1, 1},
        {5, "0,99999999999999999", 1, 0, 0, 0},
        {6, "99,9999999999999999", 1, 0, 0, 2},
        {4, "9,999999999999999999", 1, 0, -1, 2},
        {5, "9,9999999999999949949", 1, 0, 0, 1},  // reads 10 at 15 digits: no digit lost
        {4, "9,9999999999999949949", 9, 9, -1, 1},
        {4, "98999999,99999999999999", 9, 9, -1, 8},
        {5, "1" + std::string(2000, '0') + "E-1996", 1, 0, 0, 4},
        {4, std::string(5000, ' ') + "4,7" + std::string(5000, '0'), 4, 7, -1, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.substr(0, 40));
        Tape(c.bandes, 0, "10 %", c.texte);
        EXPECT_TRUE(vue.messages.empty());
        ExpectBandes(c.d1, c.d2, c.d3, c.mult);
        EXPECT_TRUE(p.Pret());
    }
}

// Colours to value: the worked examples.
struct CasCouleurs {
    int bandes;
    std::vector<std::pair<Selecteur, std::string_view>> couleurs;
    const char* valeur;
    int unite;
    const char* nbtole;
    const char* seconde;
};

TEST_F(PanneauTest, CouleursVersValeur) {
    using S = Selecteur;
    const CasCouleurs cas[] = {
        {4,
         {{S::sign, "marron"}, {S::sign2, "noir"}, {S::mult, "rouge"}, {S::tole, "or"}},
         "1",
         1,
         "5 %",
         "0,95 KiloOhm et 1,05 KiloOhm"},
        {4,
         {{S::sign, "jaune"}, {S::sign2, "violet"}, {S::mult, "argent"}, {S::tole, "argent"}},
         "0,47",
         0,
         "10 %",
         "0,423 Ohm et 0,517 Ohm"},
        {4,
         {{S::sign, "marron"}, {S::sign2, "noir"}, {S::mult, "or"}, {S::tole, "argent"}},
         "1",
         0,
         "10 %",
         "0,9 Ohm et 1,1 Ohm"},
        {4,
         {{S::sign, "marron"}, {S::sign2, "noir"}, {S::mult, "vert"}, {S::tole, "or"}},
         "1",
         2,
         "5 %",
         "0,95 MegaOhm et 1,05 MegaOhm"},
        {4,
         {{S::sign, "blanc"}, {S::sign2, "blanc"}, {S::mult, "bleu"}, {S::tole, "argent"}},
         "99",
         2,
         "10 %",
         "89,1 MegaOhm et 108,9 MegaOhm"},
        {5,
         {{S::sign, "marron"},
          {S::sign2, "noir"},
          {S::sign3, "noir"},
          {S::mult, "marron"},
          {S::tole, "marron"}},
         "1",
         1,
         "1 %",
         "0,99 KiloOhm et 1,01 KiloOhm"},
        {5,
         {{S::sign, "blanc"},
          {S::sign2, "blanc"},
          {S::sign3, "blanc"},
          {S::mult, "noir"},
          {S::tole, "rouge"}},
         "999",
         0,
         "2 %",
         "979,02 Ohm et 1018,98 Ohm"},
        {5,
         {{S::sign, "marron"},
          {S::sign2, "noir"},
          {S::sign3, "marron"},
          {S::mult, "argent"},
          {S::tole, "violet"}},
         "1,01",
         0,
         "0,1 %",
         "1,00899 Ohm et 1,01101 Ohm"},
        {6,
         {{S::sign, "jaune"},
          {S::sign2, "violet"},
          {S::sign3, "noir"},
          {S::mult, "marron"},
          {S::tole, "marron"},
          {S::temp, "rouge"}},
         "4,7",
         1,
         "1 %",
         "4,653 KiloOhm et 4,747 KiloOhm"},
        {5,
         {{S::sign, "blanc"}, {S::sign2, "blanc"}, {S::sign3, "blanc"}, {S::mult, "bleu"}, {S::tole, "or"}},
         "999",
         2,
         "5 %",
         "949,05 MegaOhm et 1048,95 MegaOhm"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        Choisit(c.bandes, c.couleurs);
        EXPECT_TRUE(vue.messages.empty());
        EXPECT_EQ(p.Valeur(), c.valeur);
        EXPECT_EQ(p.Index(Selecteur::unite), c.unite);
        EXPECT_EQ(Item(Selecteur::nbtole), c.nbtole);
        EXPECT_EQ(SecondeLigne(), c.seconde);
        EXPECT_EQ(p.ValeurOhms(), p.ValeurAffichee());
        EXPECT_TRUE(p.Pret());
    }
    EXPECT_EQ(Item(Selecteur::nbtemp), "50 ppm/°C") << "after the 6-band example, the last with 6 bands";
}

TEST_F(PanneauTest, CouleursVersValeurSelonLeNombreDeBandes) {
    // 5 bands: swatch 4 takes the multiplier, swatch 6 and nbtemp stay.
    p.ChangeNbCouleurs(6);
    p.ChoisitItem(Selecteur::temp, 4);  // bleu -> 10 ppm/°C
    EXPECT_EQ(Item(Selecteur::nbtemp), "10 ppm/°C");
    EXPECT_EQ(p.PastilleN(6).couleur, (Couleur{0, 0, 255}));
    p.ChangeNbCouleurs(5);
    p.ChoisitItem(Selecteur::temp, 0);  // hidden with 5 bands: swatch 6 is not painted
    p.ChoisitItem(Selecteur::mult, 6);  // jaune
    EXPECT_EQ(p.PastilleN(4).couleur, (Couleur{255, 255, 0}));
    EXPECT_EQ(p.PastilleN(6).couleur, (Couleur{0, 0, 255}));
    EXPECT_EQ(Item(Selecteur::nbtemp), "10 ppm/°C");
    // 4 bands: swatch 3 takes the multiplier, swatch 4 is left alone.
    p.ChangeNbCouleurs(4);
    p.ChoisitItem(Selecteur::mult, 7);  // vert
    EXPECT_EQ(p.PastilleN(3).couleur, (Couleur{0, 128, 0}));
    EXPECT_EQ(p.PastilleN(4).couleur, (Couleur{255, 255, 0}));
}

TEST_F(PanneauTest, LigneResume) {
    using S = Selecteur;
    Choisit(4, {{S::sign, "marron"}, {S::sign2, "noir"}, {S::mult, "rouge"}, {S::tole, "or"}});
    EXPECT_EQ(
        p.LigneResume(),
        "Résistance : 1 KiloOhm | Tolérance : 5 % (Résistance comprise entre 0,95 KiloOhm et 1,05 KiloOhm)");

    Choisit(6, {{S::sign, "jaune"},
                {S::sign2, "violet"},
                {S::sign3, "noir"},
                {S::mult, "marron"},
                {S::tole, "marron"},
                {S::temp, "rouge"}});
    EXPECT_EQ(p.LigneResume(),
              "Résistance : 4,7 KiloOhm | Tolérance : 1 % (Résistance comprise entre 4,653 KiloOhm et 4,747 "
              "KiloOhm) "
              "| Coefficient de température : 50 ppm/°C");

    Tape(4, 0, "5 %", "1500");
    EXPECT_EQ(
        p.LigneResume(),
        "Résistance : 1500 Ohm | Tolérance : 5 % (Résistance comprise entre 1,425 KiloOhm et 1,575 KiloOhm)");

    // The value piece is the field as typed, point included; 5 bands has no
    // coefficient piece.
    Tape(5, 1, "1 %", "4.7");
    EXPECT_EQ(p.LigneResume(),
              "Résistance : 4.7 KiloOhm | Tolérance : 1 % (Résistance comprise entre 4,653 KiloOhm et 4,747 "
              "KiloOhm)");

    // After a repair, the repaired field and its unit.
    Tape(4, 2, "10 %", "500");
    EXPECT_EQ(p.LigneResume(),
              "Résistance : 99 MegaOhm | Tolérance : 10 % (Résistance comprise entre 89,1 MegaOhm et 108,9 "
              "MegaOhm)");
}

}  // namespace
