// SPDX-License-Identifier: MIT
// A control array: elements of one kind under one name, told apart by index (optShape(3)); their events
// reach the array's slots with the index first.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Control.h"

namespace forms {

class Form;

template <class T>
class ControlArray : public IndexedEvents {
 public:
  // Elements with the given indexes, in this order (the order of the form's Controls collection).
  ControlArray(Form& form, std::string name, std::initializer_list<int> indexes) : name_(std::move(name)) {
    for (int i : indexes) elements_.emplace(i, std::make_unique<T>(form, name_, ArraySlot{i, this}));
  }
  // Elements first to last.
  ControlArray(Form& form, std::string name, int first, int last) : name_(std::move(name)) {
    for (int i = first; i <= last; ++i)
      elements_.emplace(i, std::make_unique<T>(form, name_, ArraySlot{i, this}));
  }

  // The element with this index; 340 when there is none.
  T& operator()(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end())
      automation::raise(340, name_, "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *it->second;
  }
  bool exists(int index) const { return elements_.count(index) != 0; }
  int count() const { return static_cast<int>(elements_.size()); }
  int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  const std::string& name() const { return name_; }

  // Iterates the elements in index order.
  template <class F>
  void forEach(F&& f) const {
    for (auto& [i, element] : elements_) f(*element);
  }

 private:
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace forms
