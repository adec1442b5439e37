// SPDX-License-Identifier: MIT
#include "app/menus/MenuDesign.h"

#include "app/menus/MenuPictures.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"

namespace menudesign {

namespace {

constexpr forms::Color BandColor = forms::rgb(128, 128, 128);

}  // namespace

void designPanel(forms::Frame& frame, forms::Rect place, bool visible) {
  frame.setBackColor(PanelColor);
  frame.move(place.left, place.top, place.width, place.height);
  frame.setVisible(visible);
}

void designBand(forms::Label& band, forms::Frame& frame, const char* caption, const char* textId, int width) {
  band.setContainer(frame);
  band.setCaption(caption);
  band.setTag(textId);
  band.setBackColor(BandColor);
  band.setForeColor(forms::colors::White);
  band.setFontBold(true);
  band.setAlignment(forms::Alignment::Center);
  band.move(0, 0, width > 0 ? width : frame.width(), 300);
}

void designOption(forms::OptionButton& option, forms::Frame& frame, const char* caption, const char* textId,
                  forms::Rect place) {
  option.setContainer(frame);
  option.setCaption(caption);
  if (*textId) option.setTag(textId);
  option.setBackColor(PanelColor);
  option.move(place.left, place.top, place.width, place.height);
}

void designPicture(forms::Image& image, forms::Frame& frame, const std::string& file, int left, int top) {
  image.setContainer(frame);
  image.move(left, top, 1050, 1005);
  image.setPicture(MenuPicture(file));
}

}  // namespace menudesign
