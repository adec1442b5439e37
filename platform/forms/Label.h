// SPDX-License-Identifier: MIT
// A label: a caption that the user cannot edit; its Change event fires when the caption changes.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

struct LabelState {
  std::string caption;
  Alignment alignment = Alignment::Left;
  BorderStyle borderStyle = BorderStyle::None;
  BackStyle backStyle = BackStyle::Opaque;
  bool autoSize = false;
  bool wordWrap = false;
};

class Label : public Designed<Control, LabelState> {
 public:
  Label(Form& form, std::string name, ArraySlot slot = {});

  const std::string& caption() const;
  // Raises Change when the caption differs; an auto-sized label takes the size of its text first.
  void setCaption(std::string caption);
  Alignment alignment() const;
  void setAlignment(Alignment alignment);
  BorderStyle borderStyle() const;
  void setBorderStyle(BorderStyle style);
  BackStyle backStyle() const;
  void setBackStyle(BackStyle style);
  bool autoSize() const;
  void setAutoSize(bool autoSize);
  bool wordWrap() const;
  void setWordWrap(bool wordWrap);

 protected:
  void changed(Property property) override;

 private:
  void fitToText();
};

}  // namespace forms
