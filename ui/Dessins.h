#pragma once
// The passive pieces of the main window: picture boxes, filled swatches and
// the captionless group frame.
#include <QColor>
#include <QGroupBox>
#include <QPixmap>
#include <QWidget>

namespace zelmot::ui {

// Draws a picture at its natural size, clipped to the box, either from the
// top-left corner or centred (offsets truncated toward zero). Pixels the
// picture leaves transparent show the parent's background.
class BoiteImage : public QWidget {
    Q_OBJECT
public:
    enum class Placement { HautGauche, Centre };
    explicit BoiteImage(Placement placement, QWidget* parent = nullptr);

    void setImage(const QPixmap& image);
    const QPixmap& image() const { return image_; }
    QPoint decalage() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Placement placement_;
    QPixmap image_;
};

// A filled rectangle without outline.
class Forme : public QWidget {
    Q_OBJECT
public:
    explicit Forme(QWidget* parent = nullptr);
    void setCouleur(const QColor& couleur);
    QColor couleur() const { return couleur_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor couleur_ = Qt::black;
};

// A group frame without caption: only the etched frame, its top line
// LigneHaute px below the top edge, so that labels can sit on it.
class CadreGroupe : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int LigneHaute = 5;
    explicit CadreGroupe(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace zelmot::ui
