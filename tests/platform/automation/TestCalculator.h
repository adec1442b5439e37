// SPDX-License-Identifier: MIT
// A small class with every kind of member, used through typed and by-name calls.
#pragma once

#include "platform/automation/MemberTableBuilder.h"

// Offers one object by two routes: typed calls go through the virtual Add of ITestCalculator, and
// by-name calls go through a table that ties names to members of TestCalculator. Both routes work
// on the same fields, so a change made by one is seen by the other.
class ITestCalculator {
 public:
  virtual ~ITestCalculator() = default;
  virtual double Add(double a, double b) = 0;
};

class TestCalculator : public automation::Object, public ITestCalculator {
 public:
  double vc = 0;
  int16_t passes = 0;
  std::string grade;
  int32_t calls = 0;

  double Add(double a, double b) override {
    // Counted in the method itself, so that calls by either route are included.
    ++calls;
    return a + b;
  }
  void Twice(double& x) { x *= 2; }
  bool Prefix(std::string& text) {
    text = "0" + text;
    return true;
  }
  std::string note;
  void setNote(std::string text) { note = std::move(text); }

  std::string progId() const override { return "TestComponent.TestCalculator"; }
  const automation::MemberTable& memberTable() const override {
    // Built at the first call and shared by all instances, so it is given member pointers rather
    // than values, and the returned reference stays valid. The null getter makes Note write-only,
    // and readOnly gives Calls no setter.
    static const automation::MemberTable table = automation::MemberTableBuilder<TestCalculator>()
                                                     .method("Add", &TestCalculator::Add)
                                                     .method("Twice", &TestCalculator::Twice)
                                                     .method("Prefix", &TestCalculator::Prefix)
                                                     .property("vc", &TestCalculator::vc)
                                                     .property("Passes", &TestCalculator::passes)
                                                     .property("Grade", &TestCalculator::grade)
                                                     .readOnly("Calls", &TestCalculator::calls)
                                                     .property<std::string, std::string>(
                                                         "Note", nullptr, &TestCalculator::setNote)
                                                     .build();
    return table;
  }
};
