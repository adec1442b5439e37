// SPDX-License-Identifier: MIT
#include "app/menus/MenuDesign.h"

namespace menudesign {

// Sets the frame's width, which designBand reads; place the panel before adding its band.
void designPanel(forms::Frame& frame, forms::Rect place, bool visible) {
  frame.setBackColor(PanelColor);
  frame.move(place.left, place.top, place.width, place.height);
  frame.setVisible(visible);
}

void designBand(forms::Label& band, forms::Frame& frame, const char* caption, const char* textId) {
  band.setContainer(frame);
  band.setCaption(caption);
  // An empty text id leaves the tag untouched.
  if (*textId) band.setTag(textId);
  band.setBackColor(BandColor);
  band.setForeColor(forms::colors::White);
  band.setFontBold(true);
  band.setAlignment(forms::Alignment::Center);
  // The width is taken once, at this call; a frame resized later keeps the old band.
  band.move(0, 0, frame.width(), 300);
}

void designOption(forms::OptionButton& option, forms::Frame& frame, const char* caption, const char* textId,
                  forms::Rect place) {
  option.setContainer(frame);
  option.setCaption(caption);
  if (*textId) option.setTag(textId);
  // The same grey as designPanel gives the frame, so the option shows no box of its own.
  option.setBackColor(PanelColor);
  option.move(place.left, place.top, place.width, place.height);
}

}  // namespace menudesign
