// SPDX-License-Identifier: MIT
// What a calculator needs of its choice window (frmMainTr, frmMain2, frmMainDr), which it creates by
// name and reaches through this interface, never through its controls' names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace forms {
class CommandButton;
class Image;
}  // namespace forms

class ChoiceWindow {
 public:
  virtual ~ChoiceWindow() = default;

  // Disabled by a calculator that goes back to the choice window in host mode.
  virtual forms::CommandButton& backButton() = 0;
  // The banner picture that the calculators it opens show.
  virtual forms::Image& bannerImage() = 0;
  // The header token text ("¤" markers with the text ids of its option tags, and literal parts) that
  // its own hand-over gives a calculator of this application code; nullopt for a code it has none for.
  virtual std::optional<std::string> HeaderTokens(int32_t iFormel) = 0;
};
