// SPDX-License-Identifier: MIT
#include "platform/forms/ListControl.h"

#include "platform/automation/AutomationError.h"
#include "platform/forms/Utf8.h"

namespace forms {

namespace {
// Keeps a list of entries, the index of the selected one and the index of the one added last.
// Adding and removing shift the selected index so that it stays with its entry, and then notify
// the display without raising Click. Selection by index or by text ends in setListIndex, which
// checks the index, stores it through selectQuietly and raises Click; choose takes the same way
// after the user action has begun.
constexpr int InvalidPropertyArrayIndex = 381;
}

ListControl::ListControl(Form& form, std::string name, ControlKind kind, ArraySlot slot)
    : Designed(form, std::move(name), kind, slot) {
  setBackColor(colors::WindowBackground);
  setForeColor(colors::WindowText);
}

// Rejects -1 as well, so a caller that accepts it as "no selection" must test for it first. The
// caller picks the error number, because methods and properties report a bad index differently.
void ListControl::checkIndex(int index, int error) const {
  if (index < 0 || index >= static_cast<int>(s_.entries.size())) automation::raise(error, displayName());
}

void ListControl::addItem(std::string text, int index) {
  touch();
  int count = static_cast<int>(s_.entries.size());
  // An index equal to the count is allowed and appends.
  if (index < -1 || index > count) automation::raise(automation::err::InvalidProcedureCall, displayName());
  int at = index;
  if (at == -1) {
    at = count;
    if (s_.sorted) {
      // Sorted lists compare without regard to case; equal entries keep the order they came in.
      std::string key = utf8::lowerAscii(text);
      // Steps past smaller and equal entries: "b" added to "A", "B", "c" goes to 2, behind "B". An
      // explicit index skips this search and is used as given.
      at = 0;
      while (at < count && utf8::lowerAscii(s_.entries[static_cast<size_t>(at)].text) <= key) ++at;
    }
  }
  s_.entries.insert(s_.entries.begin() + at, ListEntry{std::move(text), 0});
  s_.newIndex = at;
  // The selected entry has moved down by one: with 2 selected, an insertion at 1 or 2 makes it 3.
  // Without a selection, -1 lies below any position and stays.
  if (s_.listIndex >= at) ++s_.listIndex;
  notify(Property::List);
}

void ListControl::removeItem(int index) {
  touch();
  checkIndex(index, automation::err::InvalidProcedureCall);
  s_.entries.erase(s_.entries.begin() + index);
  // Removing the selected entry leaves no selection; removing one before it moves the index up
  // with its entry, from 3 to 2.
  if (s_.listIndex == index)
    s_.listIndex = -1;
  else if (s_.listIndex > index)
    --s_.listIndex;
  notify(Property::List);
}

void ListControl::clear() {
  touch();
  s_.entries.clear();
  s_.listIndex = -1;
  s_.newIndex = -1;
  notify(Property::List);
}

int ListControl::listCount() const {
  touch();
  return static_cast<int>(s_.entries.size());
}

const std::string& ListControl::list(int index) const {
  touch();
  checkIndex(index, InvalidPropertyArrayIndex);
  return s_.entries[static_cast<size_t>(index)].text;
}

void ListControl::setList(int index, std::string text) {
  touch();
  checkIndex(index, InvalidPropertyArrayIndex);
  s_.entries[static_cast<size_t>(index)].text = std::move(text);
  notify(Property::List);
}

int32_t ListControl::itemData(int index) const {
  touch();
  checkIndex(index, InvalidPropertyArrayIndex);
  return s_.entries[static_cast<size_t>(index)].data;
}

void ListControl::setItemData(int index, int32_t data) {
  touch();
  checkIndex(index, InvalidPropertyArrayIndex);
  s_.entries[static_cast<size_t>(index)].data = data;
}

int ListControl::newIndex() const {
  return read(s_.newIndex);
}

int ListControl::listIndex() const {
  return read(s_.listIndex);
}

void ListControl::setListIndex(int index) {
  touch();
  if (index != -1) checkIndex(index, automation::err::InvalidPropertyValue);
  // Where the subclass wants a Click for the same index, selectQuietly below changes nothing and
  // just the event follows.
  if (index == s_.listIndex && !clicksOnSameIndex()) return;
  // The index is stored first, so a Click handler reads the new selection.
  selectQuietly(index);
  raiseClick();
}

void ListControl::selectQuietly(int index) {
  if (s_.listIndex == index) return;
  s_.listIndex = index;
  notify(Property::ListIndex);
}

bool ListControl::sorted() const {
  return read(s_.sorted);
}
void ListControl::setSorted(bool sorted) {
  assign(s_.sorted, sorted, Property::Style);
}

std::string ListControl::text() const {
  touch();
  return s_.listIndex >= 0 ? s_.entries[static_cast<size_t>(s_.listIndex)].text : std::string();
}

void ListControl::setText(std::string text) {
  touch();
  int index = findItem(text);
  // The text is looked up and not stored, so a text without an entry is an error.
  if (index < 0) automation::raise(automation::err::PropertyReadOnly, displayName());
  setListIndex(index);
}

int ListControl::findItem(std::string_view text) const {
  touch();
  std::string key = utf8::lowerAscii(text);
  // Among entries that differ just in case, the first one wins.
  for (size_t i = 0; i < s_.entries.size(); ++i)
    if (utf8::lowerAscii(s_.entries[i].text) == key) return static_cast<int>(i);
  return -1;
}

void ListControl::choose(int index) {
  // Checked before the user action begins, so a bad index raises before the focus can move.
  if (index < -1 || index >= listCount())
    automation::raise(automation::err::InvalidPropertyValue, displayName());
  // When the user action is refused, the selection stays and no Click follows.
  if (beginUserAction()) setListIndex(index);
}

void ListControl::choose(std::string_view text) {
  int index = findItem(text);
  if (index < 0) automation::raise(automation::err::InvalidPropertyValue, displayName());
  choose(index);
}

}  // namespace forms
