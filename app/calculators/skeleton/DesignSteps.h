// SPDX-License-Identifier: MIT
// The design steps of the calculator windows' frames, rows and result labels: the same looks in every
// window, the places each window's own.
#pragma once

#include "platform/forms/Types.h"

namespace forms {
class Control;
class Frame;
class Label;
class TextBox;
}  // namespace forms

namespace design {

inline constexpr int RowHeight = 315;
inline constexpr forms::Color FrameGrey = forms::rgb(0xE0, 0xE0, 0xE0);
inline constexpr forms::Color TitleGrey = forms::rgb(0x80, 0x80, 0x80);

// The control inside `container`, at its place in twips.
void place(forms::Control& control, forms::Control& container, int left, int top, int width, int height);
// A grey frame with its white-on-grey title band (its text id in the tag) across the top.
void titledFrame(forms::Frame& frame, forms::Label& title, const char* textId, const char* designText,
                 forms::Rect where);
// A label on a frame's grey, with its text id in the tag ("" for none).
void captionLabel(forms::Label& label, forms::Control& frame, const char* textId, const char* designText,
                  int left, int top, int width);
// The unit beside a box of the row at `top`.
void unitLabel(forms::Label& label, forms::Control& frame, const char* designText, int left, int top,
               int width = 900);
// A right-aligned number box of a row.
void numberBox(forms::TextBox& box, forms::Control& frame, int left, int top, int width);
// A result: right-aligned, bordered, blue on the highlight-text colour.
void resultValue(forms::Label& value, forms::Control& frame, int left, int top, int width);

}  // namespace design
