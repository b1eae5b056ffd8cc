#pragma once
// The one-line value field.
//
// QLineEdit raises textChanged synchronously on every change of its text:
// each character typed or deleted, a paste, a cut, an undo. Ecrit() is the
// program's write: a text that differs from the one shown raises textChanged
// once, with EcritureEnCours() true meanwhile, and is left selected whole, so
// that the next key replaces a repaired "1" instead of extending it; writing
// the text already shown raises nothing and keeps the cursor where it is.
//
// The user can bring the text to at most LongueurSaisie characters by typing
// or pasting; a paste is cut to what fits. Text written by the program is
// shown whole, whatever its length. QLineEdit::setMaxLength would cut the
// program's text too, hence the limit lives here.
#include <QClipboard>
#include <QLineEdit>

namespace zelmot::ui {

class ChampValeur : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int LongueurSaisie = 5;

    explicit ChampValeur(QWidget* parent = nullptr);

    // Program write.
    void Ecrit(const QString& texte);
    // True while a program write is being delivered.
    bool EcritureEnCours() const { return ecriture_ > 0; }

protected:
    void keyPressEvent(QKeyEvent*) override;
    void inputMethodEvent(QInputMethodEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // Pastes the clipboard's first line, cut to what the typing limit allows.
    void Colle();
    int Place() const;  // characters that may still be typed in place of the selection
    // Inserts at the cursor (replacing the selection) as much of `texte`
    // (its first line) as the typing limit allows.
    void InsereLimite(const QString& texte);
    void ColleDepuis(QClipboard::Mode mode);

    int ecriture_ = 0;
    bool dejaActive_ = false;
};

}  // namespace zelmot::ui
