// SPDX-License-Identifier: MIT
// What an opener (a choice window or a host entry) sets on a calculator window it created. Every
// calculator window implements it once, through the skeleton's base; a family adds a small part of its
// own beside it (TurningHandOver.h, ...), which an opener reaches with FamilyPart (HandOver.h).
#pragma once

#include <cstdint>
#include <string>

namespace forms {
class CommandButton;
class Form;
class Image;
class Label;
class Menu;
class TextBox;
}  // namespace forms

class CalculatorHandOver {
 public:
  virtual ~CalculatorHandOver() = default;

  // The calculator window itself: load, show, unload, caption. Its Load runs before an opener sets the
  // values below, so it reads only the module's state (gsArea, gbFromHost, gsGrade).
  virtual forms::Form& window() = 0;

  // ---- Public variables, set by the opener after Load ----
  virtual void setInch(bool bInch) = 0;
  virtual void setFormel(int32_t iFormel) = 0;
  virtual void setHeaderText(std::string sHeaderText) = 0;  // "¤"-coded header, rendered again later
  virtual void setClear(bool bClear) = 0;                   // off while the opener writes host values
  virtual void setFeedInput(int32_t iFeedInput) = 0;        // the feed box the opener filled (1, 2, 3)

  // ---- Controls an opener sets ----
  virtual forms::Image& bannerImage() = 0;  // Image1: the choice window's banner picture
  virtual forms::Label& headerLabel() = 0;  // lblHeader: the translated header line
  virtual forms::CommandButton& backButton() = 0;
  virtual forms::Menu& fileExitItem() = 0;    // File Close, back to the choice window
  virtual forms::Menu& popUpCloseItem() = 0;  // the pop-up menu's Close
  virtual forms::CommandButton& calculateButton() = 0;

  // Writes a host value into one of the window's boxes and remembers it as the host's, so that the
  // window's own writes (a grade's tool life) can keep it.
  virtual void presetBox(forms::TextBox& box, const std::string& text) = 0;
};
