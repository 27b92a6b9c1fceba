/*
 * Paints a push button entirely from its own colours and state. The setters and event handlers
 * only change fields and call update(); paintEvent() then reads them all and hands the drawing to
 * DrawColorButton().
 */
#include "cmClrBtn.h"

#include "cmClrBtnPaint.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QEnterEvent>
#include <QPainter>

TColorButton::TColorButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

TColorButton::TColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAttribute(Qt::WA_Hover);
}

void TColorButton::SetBackColor(TColor c)
{
    if (c == FBackColor) return;
    FBackColor = c;
    update();
}

void TColorButton::SetForeColor(TColor c)
{
    if (c == FForeColor) return;
    FForeColor = c;
    update();
}

void TColorButton::SetHoverColor(TColor c)
{
    if (c == FHoverColor) return;
    FHoverColor = c;
    update();
}

void TColorButton::SetButtonStyle(bool aDefault)
{
    if (aDefault == FIsFocused) return;
    FIsFocused = aDefault;
    update();
}

void TColorButton::enterEvent(QEnterEvent* e)
{
    // Saved before SetBackColor() overwrites it; leaveEvent() puts it back. In between,
    // BackColor() returns the hover colour.
    FBackBeforeHoverColor = FBackColor;
    SetBackColor(FHoverColor);
    QPushButton::enterEvent(e);
}

void TColorButton::leaveEvent(QEvent* e)
{
    SetBackColor(FBackBeforeHoverColor);
    QPushButton::leaveEvent(e);
}

void TColorButton::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    SetButtonStyle(true);
}

void TColorButton::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
    SetButtonStyle(false);
}

void TColorButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    // Both changes affect what paintEvent() reads: the enabled state and the font.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) update();
}

// Does not call the base class, so the native face is never drawn. The focus flag in the state
// comes from hasFocus(), while FIsFocused is passed on separately and can also be set through
// SetButtonStyle().
void TColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    TQtCanvas c(p);
    c.Font = FromQFont(font(), FForeColor);
    unsigned state = 0;
    if (isDown()) state |= odSelected;
    if (!isEnabled()) state |= odDisabled;
    if (hasFocus()) state |= odFocus;
    DrawColorButton(c, TPlRect{0, 0, width(), height()}, state, FIsFocused, FBackColor, FForeColor,
                    S(text()));
}
