// SPDX-License-Identifier: MIT
// The design steps of the choice windows' panels: light grey panels with a grey heading band, option
// buttons on the panel's grey, and the pictures beside them.
#pragma once

#include <string>

#include "platform/forms/Types.h"

namespace forms {
class Frame;
class Image;
class Label;
class OptionButton;
}  // namespace forms

namespace menudesign {

inline constexpr forms::Color PanelColor = forms::rgb(240, 240, 240);
// The "Metric/Inch " caption in its unit frame: below the frame's top border, which stands half a
// text line down, with room for the accents of capitals ("Métrique").
inline constexpr int UnitCaptionTop = 120;

void designPanel(forms::Frame& frame, forms::Rect place, bool visible = true);
// The band across the top of `frame` (its whole width, or `width`), white bold text on grey.
void designBand(forms::Label& band, forms::Frame& frame, const char* caption, const char* textId,
                int width = 0);
// An option with its text id in the tag ("" for none).
void designOption(forms::OptionButton& option, forms::Frame& frame, const char* caption, const char* textId,
                  forms::Rect place);
// A 1050 x 1005 picture of the program folder's "menus" folder.
void designPicture(forms::Image& image, forms::Frame& frame, const std::string& file, int left, int top);

}  // namespace menudesign
