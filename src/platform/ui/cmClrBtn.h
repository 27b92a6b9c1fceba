// cmClrBtn: a push button that paints its own face in a colour: the colour swatches of the
// configuration and plan-view dialogs. While the mouse is over it the face shows the hover colour.
#pragma once

#include "plCanvas.h"

#include <QPushButton>

class TColorButton : public QPushButton {
    Q_OBJECT
  public:
    explicit TColorButton(QWidget* parent = nullptr);
    TColorButton(const QString& caption, QWidget* parent);

    TColor BackColor() const { return FBackColor; }
    TColor ForeColor() const { return FForeColor; }
    TColor HoverColor() const { return FHoverColor; }
    // Each stores the colour and repaints only when it changes.
    void SetBackColor(TColor c);
    void SetForeColor(TColor c);
    void SetHoverColor(TColor c);

    // The button became (or stopped being) its form's default button.
    void SetButtonStyle(bool aDefault);
    bool IsFocused() const { return FIsFocused; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    TColor FBackBeforeHoverColor = clBtnFace;
    bool FIsFocused = false;
    TColor FBackColor = clBtnFace;
    TColor FForeColor = clBtnText;
    TColor FHoverColor = clBtnFace;
};
