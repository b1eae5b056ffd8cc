// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Line-art ink and title red against the window's ground.
#include <gtest/gtest.h>

#include "Teintes.h"

using namespace zelmot::art;

namespace {

TEST(Teintes, ContrastIsTheRatioOfRelativeLuminances) {
    EXPECT_NEAR(Contraste(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contraste(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(Contraste(QColor(255, 0, 0), Qt::white), 4.0, 0.01);  // published figure
    EXPECT_NEAR(Contraste(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
    EXPECT_DOUBLE_EQ(Contraste(QColor(53, 53, 53), QColor(53, 53, 53)), 1.0);
}

QPalette Palette(QColor fond, QColor texte) {
    QPalette p;
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, texte);
    return p;
}

TEST(Teintes, InkIsBlackOnLightGroundsAndTheTextColourOnDarkOnes) {
    struct Cas {
        const char* quoi;
        QColor fond, texte, encre;
    };
    const Cas cas[] = {
        {"light grey ground", QColor(239, 239, 239), Qt::black, Qt::black},
        {"light ground, odd text colour", Qt::white, QColor(40, 40, 200), Qt::black},
        {"mid grey just on the light side", QColor(128, 128, 128), Qt::white, Qt::black},
        {"dark ground", QColor(53, 53, 53), QColor(230, 230, 230), QColor(230, 230, 230)},
        {"black ground", Qt::black, QColor(200, 200, 255), QColor(200, 200, 255)},
        {"dark ground, text too dim to read", QColor(53, 53, 53), QColor(90, 90, 90), Qt::white},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QColor encre = EncrePour(Palette(c.fond, c.texte));
        EXPECT_EQ(encre, c.encre) << encre.name().toStdString();
        EXPECT_GE(Contraste(encre, c.fond), 3.0);
    }
}

TEST(Teintes, TitleStaysPureRedUnlessItWouldNotRead) {
    EXPECT_EQ(RougeLisible(QColor(239, 239, 239)), QColor(255, 0, 0));
    EXPECT_EQ(RougeLisible(QColor(53, 53, 53)), QColor(255, 0, 0));  // 3.07:1 already
    for (QColor fond : {QColor(70, 70, 70), QColor(40, 40, 90), QColor(90, 30, 30)}) {
        SCOPED_TRACE(fond.name().toStdString());
        const QColor rouge = RougeLisible(fond);
        EXPECT_GE(Contraste(rouge, fond), 3.0);
        EXPECT_EQ(rouge.red(), 255);
        EXPECT_EQ(rouge.green(), rouge.blue());
        // The least lightening that reads: one step less does not.
        EXPECT_LT(Contraste(QColor(255, rouge.green() - 1, rouge.blue() - 1), fond), 3.0);
    }
}

}  // namespace
