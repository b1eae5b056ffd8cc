// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a window goes when it is first shown: its outer frame (caption bar
// and borders included) centred on the desktop, the area spanned by every
// monitor. With monitors side by side that centre may fall on a seam; then
// the frame is centred on the monitor under the mouse pointer instead (the
// primary one when the pointer is on none), so the window is never cut in
// two. With one monitor the two rules agree.
//
// Qt alone centres the client area, not the frame: a window manager draws
// the frame only once the window is mapped, and until then Qt's frame
// margins are zero (9 px too high under Openbox, whose caption is 20 px).
// So the margins are asked of the window manager before mapping
// (_NET_REQUEST_FRAME_EXTENTS; Openbox answers in 1 to 2.5 ms), which places
// the window once, in its final place, with no jump.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zelmot::ui {

// Top-left corner of an outer frame of size `exterieur` on the monitors
// `moniteurs` (the primary one at index `primaire`), the pointer at
// `pointeur`. Each offset is half the free room, rounded down, never
// negative. An empty list gives (0, 0).
QPoint PositionCentree(const QList<QRect>& moniteurs, qsizetype primaire, QSize exterieur, QPoint pointeur);

// Places `fenetre` by PositionCentree. For the moment it is about to be
// mapped (its show event): its native window exists, its frame not yet.
void CentreSurLeBureau(QWidget* fenetre);

// CentreSurLeBureau at the first showing of `fenetre` only; later showings
// keep the place the window had.
void CentreAuPremierAffichage(QWidget* fenetre);

// A tool window's first place: beside `principale`, to its right, or to its
// left when the screen has no room on the right.
void PlaceACote(QWidget* fenetre, const QWidget* principale);

}  // namespace zelmot::ui
