// tsMaus: the mouse on the plan view's paint box at world points: press, move and release as the
// window system delivers them, at the pixel of the point in the current coordinate system.
#pragma once

#include "cmGeo.h"
#include "grKooSys.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline QPoint PixelVon(const TVector2& P)
{
    const TPlPoint p = Vec2Pix(P);
    return {p.X, p.Y};
}

inline void MausEreignis(QWidget* w, QEvent::Type Typ, QPoint q, Qt::MouseButton Knopf,
                         Qt::MouseButtons Knoepfe)
{
    QMouseEvent e(Typ, QPointF(q), QPointF(w->mapToGlobal(q)), Knopf, Knoepfe, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The mouse moves to P (no button held).
inline void MausBewegen(QWidget* PaintBox, const TVector2& P)
{
    MausEreignis(PaintBox, QEvent::MouseMove, PixelVon(P), Qt::NoButton, Qt::NoButton);
}

// Move to P, press and release the button there.
inline void MausKlick(QWidget* PaintBox, const TVector2& P, Qt::MouseButton Knopf = Qt::LeftButton)
{
    const QPoint q = PixelVon(P);
    MausEreignis(PaintBox, QEvent::MouseMove, q, Qt::NoButton, Qt::NoButton);
    MausEreignis(PaintBox, QEvent::MouseButtonPress, q, Knopf, Knopf);
    MausEreignis(PaintBox, QEvent::MouseButtonRelease, q, Knopf, Qt::NoButton);
}
