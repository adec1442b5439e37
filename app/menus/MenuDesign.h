// SPDX-License-Identifier: MIT
// The design steps the choice windows share: their grey panels, the heading band across a panel's top
// and the options on a panel.
#pragma once

#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"

namespace menudesign {

inline constexpr forms::Color PanelColor = forms::rgb(240, 240, 240);
inline constexpr forms::Color BandColor = forms::rgb(128, 128, 128);

// A light grey panel at `place`.
void designPanel(forms::Frame& frame, forms::Rect place, bool visible = true);
// A grey heading band across the top of a panel, white and bold; `textId` "" for none.
void designBand(forms::Label& band, forms::Frame& frame, const char* caption, const char* textId);
// An option on a panel; `textId` "" for none.
void designOption(forms::OptionButton& option, forms::Frame& frame, const char* caption, const char* textId,
                  forms::Rect place);

}  // namespace menudesign
