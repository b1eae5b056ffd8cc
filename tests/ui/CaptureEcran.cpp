// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a PNG of a rectangle of the X display's root window:
//   capture-ecran SORTIE.png X Y LARGEUR HAUTEUR
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s SORTIE.png X Y LARGEUR HAUTEUR\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const int l = std::atoi(argv[4]), h = std::atoi(argv[5]);
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) return 1;
    const QPixmap image = ecran->grabWindow(0, x, y, l, h);
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[1]), "PNG")) return 1;
    return 0;
}
