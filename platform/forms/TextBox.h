// SPDX-License-Identifier: MIT
// A text box: Change fires inside every write that changes the text, also the window's own writes.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

struct TextBoxState {
  std::string text;
  int selStart = 0;
  int selLength = 0;
  Alignment alignment = Alignment::Left;
  BorderStyle borderStyle = BorderStyle::FixedSingle;
  int maxLength = 0;
  bool locked = false;
  bool multiLine = false;
};

class TextBox : public Designed<Control, TextBoxState> {
 public:
  TextBox(Form& form, std::string name, ArraySlot slot = {});

  const std::string& text() const;
  // Raises Change when the text differs; writing the same text raises nothing. The caret goes to the start.
  void setText(std::string text);
  // Selection in characters (UTF-8 code points) of the text.
  int selStart() const;
  void setSelStart(int start);
  int selLength() const;
  void setSelLength(int length);
  std::string selText() const;
  // Replaces the selection, as typing does (raises Change when the text differs).
  void setSelText(const std::string& text);

  Alignment alignment() const;
  void setAlignment(Alignment alignment);
  BorderStyle borderStyle() const;
  void setBorderStyle(BorderStyle style);
  int maxLength() const;  // 0: no limit
  void setMaxLength(int length);
  bool locked() const;
  void setLocked(bool locked);
  bool multiLine() const;
  void setMultiLine(bool multiLine);

  bool focusable() const override { return true; }

  // The user clicks into the box, selects its whole text and types `text` key by key (KeyDown, KeyPress,
  // the character, KeyUp; one Change per character).
  void enter(const std::string& text);
  // The user edits the box in one step (as a view reports an edit): Change once when the text differs.
  void userEdit(const std::string& text, int caret);

 protected:
  void typeCharacter(char c) override;
  void userClick() override {}

 private:
  void replaceText(std::string text, int caret);
};

}  // namespace forms
