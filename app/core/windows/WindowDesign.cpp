// SPDX-License-Identifier: MIT
// Design steps that the auxiliary windows share.
#include "app/core/windows/WindowDesign.h"

#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"

// Sizes windows from the inside out, adding the frame to the wanted inner area, and gives buttons
// their caption, text id and place. FrameAllowance works the other way round: it takes the frame
// from a finished window and later wraps the window around a control.
void designAuxWindow(forms::Form& window, int innerWidth, int innerHeight, forms::FormBorderStyle border,
                     forms::StartUpPosition position, bool inTaskbar) {
  // Set before the frame is measured, since the border style affects its size.
  window.setBorderStyle(border);
  const forms::FrameMetrics frame = window.app().frameMetrics(window);
  window.move(0, 0, innerWidth + 2 * frame.sides, innerHeight + frame.title + frame.bottom);
  window.setMinButton(false);
  window.setMaxButton(false);
  window.setShowInTaskbar(inTaskbar);
  window.setStartUpPosition(position);
}

void designButton(forms::CommandButton& button, const char* caption, const char* textId, forms::Rect place) {
  button.setCaption(caption);
  button.setTag(textId);
  button.move(place.left, place.top, place.width, place.height);
}

// Must run before fitAround; until then both allowances are 0 and the frame would cut into the
// content. An outer height of 900 with 495 inside gives 405.
void FrameAllowance::measure(const forms::Form& window) {
  height_ = window.height() - window.scaleHeight();
  width_ = window.width() - window.scaleWidth();
}

void FrameAllowance::fitAround(forms::Form& window, const forms::Control& content) const {
  window.setHeight(content.height() + height_);
  window.setWidth(content.width() + width_);
}
