// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A flat picture button: no frame until the pointer is over it, the picture
// left of the caption, the pair centred with 4 px between them. It takes no
// focus; its caption's access key (Alt + the letter after "&") clicks it from
// anywhere in the window.
#include <QAbstractButton>
#include <QPixmap>

namespace zelmot::ui {

class BoutonPlat : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int Ecart = 4;

    explicit BoutonPlat(QWidget* parent = nullptr);
    void DonneGlyphe(const QPixmap& glyphe);
    const QPixmap& Glyphe() const { return glyphe_; }
    // "Alt+O : Options": its access key and its name, for the window to tell
    // a screen reader, which never reads a button that takes no focus.
    QString TexteRaccourci() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent*) override;

private:
    QPixmap glyphe_;
};

}  // namespace zelmot::ui
