// SPDX-License-Identifier: MIT
#include "platform/forms/TextBox.h"

#include <algorithm>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Utf8.h"

namespace forms {

// Holds a text and its selection, both measured in characters, and raises Change from within the
// write. Text writes from code and from the user meet in replaceText, which stores the text,
// collapses the selection to a caret, and only then notifies. Simulated typing goes through the
// form's key handling or straight to typeCharacter, which edits by replacing the selection.
TextBox::TextBox(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::TextBox, slot) {
  setBackColor(colors::WindowBackground);
  setForeColor(colors::WindowText);
}

const std::string& TextBox::text() const {
  return read(s_.text);
}

void TextBox::setText(std::string text) {
  touch();
  // Writing the same text leaves caret and selection where they are.
  if (s_.text == text) return;
  replaceText(std::move(text), 0);
}

// Every change of the text raises Change inside the write, before the writer goes on.
void TextBox::replaceText(std::string text, int caret) {
  // Compared before the move, which would leave nothing to compare with.
  bool changed = s_.text != text;
  s_.text = std::move(text);
  s_.selStart = std::clamp(caret, 0, utf8::length(s_.text));
  s_.selLength = 0;
  if (!changed) {
    notify(Property::Selection);
    return;
  }
  notify(Property::Text);
  // Raised last, so a Change handler reads the new text and caret.
  raiseChange();
}

int TextBox::selStart() const {
  return read(s_.selStart);
}

void TextBox::setSelStart(int start) {
  touch();
  if (start < 0) automation::raise(automation::err::InvalidPropertyValue, displayName());
  // A start past the end stops there: 10 in "abc" becomes 3.
  s_.selStart = std::min(start, utf8::length(s_.text));
  s_.selLength = 0;
  notify(Property::Selection);
}

int TextBox::selLength() const {
  return read(s_.selLength);
}

void TextBox::setSelLength(int length) {
  touch();
  if (length < 0) automation::raise(automation::err::InvalidPropertyValue, displayName());
  // Cut so that the selection ends within the text: from 3 in "hello", a length of 10 becomes 2.
  s_.selLength = std::min(length, utf8::length(s_.text) - s_.selStart);
  notify(Property::Selection);
}

std::string TextBox::selText() const {
  touch();
  return utf8::substr(s_.text, s_.selStart, s_.selLength);
}

void TextBox::setSelText(const std::string& text) {
  touch();
  // The selection counts characters but substr counts bytes: in "aéb", position 2 is byte 3.
  size_t from = utf8::offset(s_.text, s_.selStart);
  size_t to = utf8::offset(s_.text, s_.selStart + s_.selLength);
  std::string next = s_.text.substr(0, from) + text + s_.text.substr(to);
  replaceText(std::move(next), s_.selStart + utf8::length(text));
}

Alignment TextBox::alignment() const {
  return read(s_.alignment);
}
void TextBox::setAlignment(Alignment alignment) {
  assign(s_.alignment, alignment, Property::Style);
}
BorderStyle TextBox::borderStyle() const {
  return read(s_.borderStyle);
}
void TextBox::setBorderStyle(BorderStyle style) {
  assign(s_.borderStyle, style, Property::Style);
}
int TextBox::maxLength() const {
  return read(s_.maxLength);
}
void TextBox::setMaxLength(int length) {
  // A negative length is stored as 0, meaning no limit.
  assign(s_.maxLength, std::max(0, length), Property::Style);
}
bool TextBox::locked() const {
  return read(s_.locked);
}
void TextBox::setLocked(bool locked) {
  assign(s_.locked, locked, Property::Style);
}
bool TextBox::multiLine() const {
  return read(s_.multiLine);
}
void TextBox::setMultiLine(bool multiLine) {
  assign(s_.multiLine, multiLine, Property::Style);
}

// ---- What a user does ----

void TextBox::enter(const std::string& text) {
  if (!beginUserAction()) return;
  // Selecting everything lets the first typed character replace the old text; an empty `text` only
  // selects.
  s_.selStart = 0;
  s_.selLength = utf8::length(s_.text);
  notify(Property::Selection);
  for (char c : text) {
    int shift = 0;
    int code = 0;
    if (c >= 'a' && c <= 'z') {
      // Both cases share the capital's code: "a" sends 65 unshifted, "A" sends 65 with Shift.
      code = c - 'a' + 'A';
    } else if (c >= 'A' && c <= 'Z') {
      code = c;
      shift = shift::Shift;
    } else if (c >= '0' && c <= '9') {
      code = c;
    } else if (c == '.') {
      code = 190;
    } else if (c == ',') {
      code = 188;
    } else if (c == '-') {
      code = 189;
    } else if (c == ' ') {
      code = key::Space;
    }
    // Checked before each character, since a handler of the previous one may have unloaded the
    // form or ended the program.
    if (!form().isLoaded() || app().ended()) return;
    if (code != 0) {
      form().keyToControl(this, code, shift);
    } else {
      // A character without a key of its own (accents, symbols) arrives as typed text.
      typeCharacter(c);
    }
  }
}

void TextBox::userEdit(const std::string& text, int caret) {
  touch();
  // Locking stops the user's edits, while setText still writes.
  if (s_.locked) return;
  replaceText(text, caret);
}

void TextBox::typeCharacter(char c) {
  if (s_.locked || c == key::Return || c == key::Escape) return;
  if (c == key::Back) {
    // Without a selection, Back selects the character before the caret, so one deletion path
    // serves both cases.
    if (s_.selLength == 0 && s_.selStart > 0) {
      s_.selStart -= 1;
      s_.selLength = 1;
    }
    setSelText("");
    return;
  }
  // Selected characters are about to go and don't count: with a limit of 5, a full box with 2
  // selected accepts another.
  if (s_.maxLength > 0 && utf8::length(s_.text) - s_.selLength >= s_.maxLength) return;
  setSelText(std::string(1, c));
}

}  // namespace forms
