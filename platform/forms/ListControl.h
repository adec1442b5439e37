// SPDX-License-Identifier: MIT
// The list behind combo and list boxes: entries with item data, the selected index, sorted insertion.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

struct ListEntry {
  std::string text;
  int32_t data = 0;
  bool operator==(const ListEntry&) const = default;
};

struct ListControlState {
  std::vector<ListEntry> entries;
  int listIndex = -1;
  int newIndex = -1;
  bool sorted = false;
};

class ListControl : public Designed<Control, ListControlState> {
 public:
  // Adds an entry at `index`, or at the end (or its sorted place) when index is -1; 5 when out of range.
  void addItem(std::string text, int index = -1);
  void removeItem(int index);  // 5 when out of range
  void clear();                // no entries, no selection; raises nothing
  int listCount() const;
  const std::string& list(int index) const;  // 381 when out of range
  void setList(int index, std::string text);
  int32_t itemData(int index) const;  // 381 when out of range
  void setItemData(int index, int32_t data);
  int newIndex() const;  // index of the entry added last, -1 before any

  int listIndex() const;  // -1: no entry selected
  // Selects an entry (-1: none) and raises Click at once, nested, before it returns; 380 when out of range.
  virtual void setListIndex(int index);

  bool sorted() const;
  void setSorted(bool sorted);

  // The selected entry's text ("" without a selection).
  virtual std::string text() const;
  // Selects the entry with this text (without regard to case), raising Click; 383 when no entry has it.
  virtual void setText(std::string text);

  // The entry with this text, without regard to case; -1 when there is none.
  int findItem(std::string_view text) const;

  bool focusable() const override { return true; }

  // The user chooses an entry: the focus moves here, then the entry is selected (Click).
  void choose(int index);
  void choose(std::string_view text);

 protected:
  ListControl(Form& form, std::string name, ControlKind kind, ArraySlot slot);
  void userClick() override {}
  // Whether assigning the index it already has raises Click again.
  virtual bool clicksOnSameIndex() const = 0;
  // Sets the index and tells the display, without events.
  void selectQuietly(int index);

 private:
  void checkIndex(int index, int error) const;
};

}  // namespace forms
