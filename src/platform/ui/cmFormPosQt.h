// cmFormPosQt: the desktop helpers of cmFormPos applied to Qt windows: placement next to the
// mouse, stored window bounds, monitor sizes and scale, fonts from their texts.
//
// Bounds are the window's outer bounds (frame included) in desktop pixels, as Qt reports them.
#pragma once

#include "cmFormPos.h"
#include "plQtCanvas.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>

#include <string_view>

class QWidget;
class TMemIniFile;

// The screens (the primary first) with their work areas, and the mouse position.
TDesktopInfo DesktopInfo();

// Outer bounds of a window, and a window moved and sized so that its outer bounds are b.
TPlRect FormBounds(const QWidget* Form);
void SetFormBounds(QWidget* Form, const TPlRect& b);

// Next to the mouse cursor (PlaceFormAt with both coordinates at the cursor).
void PlaceForm(QWidget* Form);
// At (X, Y) in desktop pixels, or next to the cursor for a coordinate given as cAmCursor, kept
// inside the work area (PlaceFormPos).
void PlaceFormAt(QWidget* Form, int X, int Y);
// Centre of the window's outer bounds.
QPoint FormMitte(const QWidget* Form);
// Work area of the monitor nearest to the window.
QRect MonitorWorkArea(const QWidget* Form);
// Size in pixels of the monitor nearest to the rectangle (0 × 0 without a screen).
void MonitorSizeOfRect(const QRect& Rect, int& Width, int& Height);
// Scale of the monitor nearest to the window: Scale := its pixels per inch / 96, Percent :=
// Round(Scale × 100), also returned.
int GetMonitorScale(const QWidget* Form, double& Scale, int& Percent);
// Pixels per inch of the monitor nearest to the window.
int MonitorPPI(const QWidget* Form);

// The window's bounds under Section / Key (see cmFormPos.h); nothing without an ini object.
void SaveFormPos(const QWidget* Form, TMemIniFile* Ini, std::string_view Section, std::string_view Key);
// Applies the bounds stored under Section / Key, kept reachable on the desktop; true when they
// were applied. False, and the window untouched, when no usable value is stored.
bool LoadFormPos(QWidget* Form, const TMemIniFile* Ini, std::string_view Section, std::string_view Key);

// StrToFont applied to a Qt font (ToQFont of plQtCanvas.h) and, when given, a colour; throws EFontStrError
// like StrToFont and then changes nothing.
void SetFontStr(std::string_view Text, QFont& Font, QColor* Color = nullptr);
