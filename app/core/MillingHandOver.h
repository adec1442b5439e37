// SPDX-License-Identifier: MIT
// The milling family's part of the hand-over: the boxes of the milling calculator that the milling
// choice window and the host entry write host values into, by the family's names.
#pragma once

#include <initializer_list>

namespace forms {
class ComboBox;
class TextBox;
}  // namespace forms

// The input boxes an opener writes host values into.
enum class MillingBox {
  fz,      // txtfz: feed per tooth
  hex,     // txtHex: maximum chip thickness
  hm,      // txthm: average chip thickness
  d,       // txtd: cutter diameter Dc (hidden, holding 0, for ball-nose cutters)
  KriCD3,  // txtKriCD3: entering angle, insert diameter iC or ball diameter D3
  z,       // txtz: number of teeth
  ap,      // txtap: depth of cut
  aeDm,    // txtaeDm: radial engagement ae, or the path diameter Dm
  aeiDw,   // txtaeiDw: inner radial engagement aei, or the diameter Dw before machining
};

class MillingHandOver {
 public:
  virtual ~MillingHandOver() = default;
  virtual forms::TextBox& inputBox(MillingBox box) = 0;
  // The material-group list, which a host entry gives the focus when it offers a choice.
  virtual forms::ComboBox& materialGroups() = 0;
};

// What the milling host entry sets on the milling choice window it opens.
class MillingChoice {
 public:
  virtual ~MillingChoice() = default;
  // Selects optInsert(index) (0 straight, 1 round, 2 ball nose), with its Click.
  virtual void selectInsert(int index) = 0;
  // Back, File Close and the pop-up Close disabled: a host's window has no menu to go back to.
  virtual void disableClose() = 0;
};

class CalculatorHandOver;

namespace modQuorix {

// The first of `values` that is above 0 written into the box as a host value; true when one was.
// The milling openers try a box's alternatives in their own orders (KappaR, D3, iC or iC, D3, KappaR).
bool WriteFirstHostValue(CalculatorHandOver& calculator, forms::TextBox& box,
                         std::initializer_list<double> values);

}  // namespace modQuorix
