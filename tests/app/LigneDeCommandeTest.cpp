// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line in-process: which command lines it answers and which it
// leaves to the window, and hostile inputs. The real program's answers,
// from a shell without display or bus, are in ligne_de_commande.sh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LigneDeCommande.h"

using namespace zelmot::app;

namespace {

std::optional<Reponse> Repond(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv;
    for (const auto& a : arguments)
        argv.push_back(a.c_str());
    return RepondLigneDeCommande(argv);
}

std::string Repete(const std::string& t, int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += t;
    return r;
}

TEST(LigneDeCommande, LesAutresLignesOuvrentLaFenetre) {
    const std::vector<std::vector<std::string>> fenetre{
        {},
        {"--frob"},
        {"-h"},
        {"--"},
        {"-code", "4K7"},
        {"--codes", "4K7"},
        {"schema.txt", "--code", "4K7"},
        {"--qwindowgeometry", "100x100"},
    };
    for (const auto& arguments : fenetre) {
        SCOPED_TRACE(arguments.empty() ? "(none)" : arguments.front());
        EXPECT_FALSE(Repond(arguments));
    }
}

TEST(LigneDeCommande, UneOptionEnPremierSuffit) {
    const struct {
        std::vector<std::string> arguments;
        std::string sortie;
        Statut statut;
    } cas[] = {
        {{"--code=4K7"}, "jaune violet rouge or\n", Statut::Repondu},
        {{"--bandes", "5", "--code", "4K7"}, "jaune violet noir marron marron\n", Statut::Repondu},
        {{"--forme=cms3", "--code", "4K7"}, "472\n", Statut::Repondu},
        {{"--valeur=jaune", "violet", "rouge", "or"}, "4,7 kΩ ±5 %\n", Statut::Repondu},
        {{"--aide", "--code", "4K7"}, "", Statut::Illisible},
        {{"--bandes", "5"}, "", Statut::Illisible},
        {{"--version=2"}, "", Statut::Illisible},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments.front());
        const auto r = Repond(c.arguments);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->sortie, c.sortie);
        EXPECT_EQ(r->statut, c.statut);
        EXPECT_EQ(r->erreurs.empty(), c.statut == Statut::Repondu) << r->erreurs;
    }
}

TEST(LigneDeCommande, EntreesHostiles) {
    const struct {
        const char* quoi;
        std::vector<std::string> arguments;
        Statut statut;
    } cas[] = {
        {"a value of a hundred thousand digits is too exact to hold",
         {"--code", std::string(100000, '7')},
         Statut::Illisible},
        {"one followed by a hundred thousand zeros is a value, too large for colours",
         {"--code", "1" + std::string(100000, '0')},
         Statut::ImpossibleIci},
        {"a line break in the value does not reach stdout", {"--marquage", "103\n4K7"}, Statut::Illisible},
        {"an escape sequence is not a colour", {"--valeur", "\x1b[2J"}, Statut::Illisible},
        {"invalid UTF-8 is unreadable",
         {"--code",
          "4\xff"
          "7"},
         Statut::Illisible},
        {"an empty value is unreadable", {"--code", ""}, Statut::Illisible},
        {"the words of --valeur stop at the next option",
         {"--valeur", "rouge", "--forme", "rkm"},
         Statut::Illisible},
        {"a thousand colour words are a bad band count",
         {"--valeur", Repete("rouge ", 1000)},
         Statut::Illisible},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto r = Repond(c.arguments);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->statut, c.statut);
        EXPECT_EQ(r->sortie, "");
        EXPECT_TRUE(r->erreurs.starts_with("zelmot: ")) << r->erreurs.substr(0, 80);
    }
}

}  // namespace
