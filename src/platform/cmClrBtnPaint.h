// cmClrBtnPaint: the face of the colour button (ui/cmClrBtn.h), drawn on a canvas: the classic
// push-button frame, the face in the button's colour and the centred caption.
#pragma once

#include "plCanvas.h"

#include <string_view>

// State of one paint request.
enum TOwnerDrawState : unsigned { odSelected = 1, odDisabled = 4, odFocus = 16 };

// Draws the button into rect. state: odSelected (pressed), odDisabled, odFocus; isFocused: the
// button is its form's default button.
void DrawColorButton(TPlCanvas& c, TPlRect rect, unsigned state, bool isFocused, TColor backColor,
                     TColor foreColor, std::string_view caption);

// The raised (or, pushed, sunken) frame of a push button, two pixels wide; rect shrinks to the
// face inside it.
void DrawButtonFrame(TPlCanvas& c, TPlRect& rect, bool pushed);
