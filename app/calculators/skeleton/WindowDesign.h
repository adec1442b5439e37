// SPDX-License-Identifier: MIT
// The looks the calculator windows share in their design: grey frames with a dark title bar, captions
// and units on the frames' grey, right-aligned number boxes and the blue bordered result values.
#pragma once

#include <initializer_list>

#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace windowdesign {

inline constexpr forms::Color FrameGrey = forms::rgb(0xE0, 0xE0, 0xE0);
inline constexpr forms::Color TitleGrey = forms::rgb(0x80, 0x80, 0x80);
inline constexpr int RowHeight = 315;
// The lists of a grade frame 615 twips tall under its title bar: a list of RowHeight ends a pixel above
// the frame's bottom border.
inline constexpr int GradeListTop = 270;

// The control inside `container`, at a place in twips.
void place(forms::Control& control, forms::Control& container, int left, int top, int width, int height);

// A grey frame at its place with its title bar across the top (text id and designer text).
void titledFrame(forms::Frame& frame, forms::Rect place, forms::Label& title, const char* textId,
                 const char* designText);

// One frame of a window's frame array with its title label of the title array.
struct FrameDesign {
  int frame;
  int title;
  const char* textId;
  const char* designText;
  forms::Rect place;
};
template <class Frames, class Titles>
void titledFrames(Frames& frames, Titles& titles, std::initializer_list<FrameDesign> designs) {
  for (const FrameDesign& f : designs)
    titledFrame(frames(f.frame), f.place, titles(f.title), f.textId, f.designText);
}

// A label on a frame's light grey, with its text id in the tag.
void captionLabel(forms::Label& label, forms::Control& frame, const char* textId, const char* designText,
                  int left, int top, int width);

// A unit beside a box of the row at `top`.
void unitLabel(forms::Label& label, forms::Control& frame, const char* designText, int left, int top,
               int width = 900);

void numberBox(forms::TextBox& box, forms::Control& frame, int left, int top, int width);

// A result value: right-aligned blue text in a bordered box.
void resultValue(forms::Label& value, forms::Control& frame, int left, int top, int width);

}  // namespace windowdesign
