// SPDX-License-Identifier: MIT
// The turning family's part of the hand-over (turning, parting and grooving, threading calculators):
// the boxes host values go into, by the family's names, and the round-insert flag.
#pragma once

namespace forms {
class Menu;
class TextBox;
}  // namespace forms

// The input boxes an opener writes host values into; a calculator answers nullptr for a box it has not.
enum class TurningBox {
  fn,      // txtfn: feed per revolution
  hex,     // txtHex: maximum chip thickness
  hm,      // txthm: average chip thickness
  d,       // txtd(0) (threading: txtd): start or thread diameter
  d2,      // txtd(1): end diameter
  KriC,    // txtKriC: entering angle, or insert diameter iC of round inserts
  a,       // txta: side angle of parting and grooving
  re,      // txtre, or txtre(0) of parting and grooving
  re2,     // txtre(1): second corner radius
  la,      // txtla: insert width
  ap,      // txtap: depth of cut
  lz,      // txtlz: length of cut
  t,       // txtt: tool life
  n_max,   // txtMaxn, or txtn_max of parting and grooving: the machine's largest spindle speed
  nap,     // txtnap: number of passes
  Starts,  // txtStarts: number of thread starts
};

class TurningHandOver {
 public:
  virtual ~TurningHandOver() = default;
  virtual forms::TextBox* inputBox(TurningBox box) = 0;
  virtual void setRound(bool bRound) = 0;  // round inserts (the turning calculator only)
};

// What the turning host entry sets on the turning choice window it opens, beside its Back button
// (ChoiceWindow).
class TurningChoice {
 public:
  virtual ~TurningChoice() = default;
  // optGT(index) := True, with its Click: 0 the inserts C, D, S, T, V, W, 1 round inserts.
  virtual void selectInsertFamily(int index) = 0;
  // The pop-up menu's Close, which a host's window cannot go back with.
  virtual forms::Menu& popUpCloseItem() = 0;
};
