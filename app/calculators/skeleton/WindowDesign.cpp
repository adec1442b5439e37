// SPDX-License-Identifier: MIT
#include "app/calculators/skeleton/WindowDesign.h"

namespace windowdesign {

// Sets the container before the move because left and top count from the container's corner:
// titledFrame puts its title at 0, 0 of the frame.
void place(forms::Control& control, forms::Control& container, int left, int top, int width, int height) {
  control.setContainer(container);
  control.move(left, top, width, height);
}

// Moves the frame directly instead of through place, so the frame keeps the container it already
// has.
void titledFrame(forms::Frame& frame, forms::Rect where, forms::Label& title, const char* textId,
                 const char* designText) {
  frame.move(where.left, where.top, where.width, where.height);
  frame.setBackColor(FrameGrey);
  place(title, frame, 0, 0, where.width, 240);
  title.setTag(textId);
  title.setCaption(designText);
  title.setFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});
  title.setForeColor(forms::colors::White);
  title.setBackColor(TitleGrey);
}

// Takes `top` as it is, while unitLabel adds 45 to its own, so a caption meant to line up with a
// unit needs a top 45 larger.
void captionLabel(forms::Label& label, forms::Control& frame, const char* textId, const char* designText,
                  int left, int top, int width) {
  place(label, frame, left, top, width, 255);
  label.setTag(textId);
  label.setCaption(designText);
  label.setBackStyle(forms::BackStyle::Transparent);
}

void unitLabel(forms::Label& label, forms::Control& frame, const char* designText, int left, int top,
               int width) {
  // For a row at 300 the unit covers 345 to 600, inside the box's 300 to 615.
  place(label, frame, left, top + 45, width, 255);
  label.setCaption(designText);
  label.setBackStyle(forms::BackStyle::Transparent);
}

void numberBox(forms::TextBox& box, forms::Control& frame, int left, int top, int width) {
  place(box, frame, left, top, width, RowHeight);
  box.setAlignment(forms::Alignment::Right);
}

// Shares numberBox's height and alignment, so both line up when given the same top.
void resultValue(forms::Label& value, forms::Control& frame, int left, int top, int width) {
  place(value, frame, left, top, width, RowHeight);
  value.setAlignment(forms::Alignment::Right);
  value.setBorderStyle(forms::BorderStyle::FixedSingle);
  value.setForeColor(forms::colors::Blue);
  value.setBackColor(forms::colors::HighlightText);
}

}  // namespace windowdesign
