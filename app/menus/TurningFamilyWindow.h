// SPDX-License-Identifier: MIT
// What the turning choice window (and the host entry to turning) needs of a calculator of the turning
// family: the turning calculator frmTurning, the parting and grooving calculator frmPartGroov and the
// threading calculator frmThreading. A calculator window derives from forms::Form and from this class.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace forms {
class CommandButton;
class Form;
class Image;
class Label;
class Menu;
class TextBox;
}  // namespace forms

// The calculators of the turning family, one window class each.
enum class TurningCalculator { Turning, PartGroov, Threading };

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

class TurningFamilyWindow {
 public:
  virtual ~TurningFamilyWindow() = default;

  // The calculator window itself: load, show, unload, caption. Its Load runs before an opener sets the
  // values below, so it reads only the module's state (the area list gsArea, gbFromHost, gsGrade).
  virtual forms::Form& window() = 0;

  // ---- Public variables of the calculator, set by the opener after Load and before Show ----
  // Setters rather than members, so that a calculator keeps its own bInch, iFormel, ... beside the other
  // interfaces it implements.
  virtual void setInch(bool bInch) = 0;                     // inch units
  virtual void setFormel(int32_t iFormel) = 0;              // application code (11..16, 21..26, 30, 40, 50)
  virtual void setHeaderText(std::string sHeaderText) = 0;  // "¤"-coded header, rendered again later
  virtual void setClear(bool bClear) = 0;                   // while True, input changes clear the results
  virtual void setRound(bool bRound) = 0;                   // round inserts (the turning calculator only)

  // ---- Controls an opener sets ----
  virtual forms::Image& bannerImage() = 0;         // Image1: gets the choice window's banner picture
  virtual forms::Label& headerLabel() = 0;         // lblHeader: the translated header line
  virtual forms::CommandButton& backButton() = 0;  // cmdBack: back to the turning choice window
  virtual forms::Menu& fileExitItem() = 0;         // mnuFileExit: File Close, back to the choice window
  virtual forms::Menu& popUpCloseItem() = 0;       // mnuPopUpClose: the pop-up menu's Close
  virtual forms::TextBox* inputBox(TurningBox box) = 0;
};

// Creates a new, unloaded calculator window of the family. The program registers the calculators that
// it has; a calculator that is not registered raises error 429 (the component cannot be created).
using TurningFamilyFactory = std::function<std::shared_ptr<TurningFamilyWindow>()>;
void registerTurningFamilyWindow(TurningCalculator calculator, TurningFamilyFactory factory);
std::shared_ptr<TurningFamilyWindow> createTurningFamilyWindow(TurningCalculator calculator);
