// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marking reader's result: the readings, then the written forms as a
// table of two aligned columns (« RKM : » | « 4K7 »), then the remarks.
//
// One text, the one the engine writes (« RKM : 4K7 » a line), is both what
// assistive technology reads (the status line's name, as LigneEtat) and
// what a copy gives; the display only puts each form's name before a tab
// stop. A read-only text view rather than a word-wrapped label: a label
// asks the window to lay itself out again at each text, for its height at
// the new width, which made a key typed in the reader cost 3.95 M
// instructions against 1.26 M in the main window (bench/evenements/
// lecteur.sh); the view keeps its size and lays out its own text only,
// wrapping long remarks and scrolling what does not fit.
#include <QTextEdit>

namespace zelmot::ui {

class ResultatLecture : public QTextEdit {
    Q_OBJECT
public:
    explicit ResultatLecture(QWidget* parent = nullptr);

    // Shows `texte`: the lines after its first empty line, up to the first
    // remark (« Remarque : »), are the forms, « nom : forme ».
    void Ecrit(const QString& texte);
    // Adds a line at the end, out of the table.
    void Ajoute(const QString& ligne);
    const QString& Texte() const { return texte_; }

    // Announces the text shown, if it differs from the one last announced.
    void Annonce();

    // As large as its minimum: the window is sized from it, not from a text.
    QSize sizeHint() const override { return minimumSize(); }

protected:
    // The selection as the engine writes it: « RKM : 4K7 », not the tab.
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString texte_;
};

}  // namespace zelmot::ui
