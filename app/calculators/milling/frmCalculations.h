// SPDX-License-Identifier: MIT
// The calculation-formulas window of the milling calculator: the last general-milling calculation's
// inputs and results, any one of which the user changes to see the others follow, recomputed from the
// single formulas of the formula library (metric inside, shown in the milling window's units).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Orvalis/IMillingCuttingEquations.h"
#include "Orvalis/IMillingEqCalculator.h"
#include "Orvalis/IUtil.h"
#include "Rennick/clsMilling.h"
#include "app/core/windows/CallerRef.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

class frmPrint;

class frmCalculations : public forms::Form {
 public:
  frmCalculations();

  // ---- Set by the milling window before IniValues ----
  CallerRef ParentForm;    // the milling window
  bool bInch = false;      // boxes in inch units
  bool bRound = false;     // round inserts and ball-nose cutters: the Kr row holds a diameter
  bool bBallnose = false;  // ball-nose cutters

  // The milling window's values: Dc to Mc and hm in its units (the Kr argument as its Kr box shows
  // it), Dap, Kc, Kc1, Alfas and the coefficients metric. False after an error, which it reported.
  bool IniValues(double Dc, double zc, double Kr, double ap, double ae, double aei, double fz, double vc,
                 double vf, double Pc, double n, double Q, double Mc, double Dap, double hm, double Kc,
                 double Kc1, double Alfas, double Vc0, double Avc, double Bvc, double Cvc, int32_t HB,
                 double Aks, double Bks);
  // After IniValues: the milling component of the milling window's last calculation (frmCalculations.cpp).
  void TakeCalculatedValues(const Rennick::MillingComponent& last);

  // ---- Controls: (0) "Input", (1) "Input/Output", (2) "Output" ----
  forms::ControlArray<forms::Frame> Frame1{*this, "Frame1", 0, 2};
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 5};  // Dc, Zc, iC or D3, ap, ae, aei
  forms::ControlArray<forms::Label> Label2{*this, "Label2", 0, 4};  // fz, vc, vf, Pc, n
  forms::ControlArray<forms::Label> Label3{*this, "Label3", 0, 1};  // Q, Mc
  forms::Image Image3{*this, "Image3"};                             // the angle symbol of straight inserts
  forms::TextBox txtDc{*this, "txtDc"};
  forms::TextBox txtZc{*this, "txtZc"};
  forms::TextBox txtKr{*this, "txtKr"};
  forms::TextBox txtap{*this, "txtap"};
  forms::TextBox txtae{*this, "txtae"};
  forms::TextBox txtaei{*this, "txtaei"};
  forms::TextBox txtfz{*this, "txtfz"};
  forms::TextBox txtVc{*this, "txtVc"};
  forms::TextBox txtVf{*this, "txtVf"};
  forms::TextBox txtPc{*this, "txtPc"};
  forms::TextBox txtn{*this, "txtn"};
  forms::Label lblQ{*this, "lblQ"};
  forms::Label lblMc{*this, "lblMc"};
  forms::CommandButton cmdPrint{*this, "cmdPrint"};
  forms::CommandButton cmdCalc{*this, "cmdCalc"};
  forms::CommandButton cmdClose{*this, "cmdClose"};

  // The values, metric whatever the boxes show; angles in radians.
  struct Values {
    double Dc = 0, zc = 0, Kr = 0, iC = 0, ap = 0, ae = 0, aei = 0, aeo = 0, fz = 0, vc = 0, vf = 0, Pc = 0,
           n = 0, Q = 0, Mc = 0, Dap = 0, hm = 0, Kc = 0, Kc1 = 0, Alfas = 0;
    double Vc0 = 0, Cvc = 0, Avc = 0, Bvc = 0, HB = 0, Aks = 0, Bks = 0;
  };
  const Values& values() const { return v_; }
  // The box the Calculate button recomputes: the one that last had the focus ("Dc" at first).
  const std::string& lastField() const { return sLastField; }

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  // frmCalculations.cpp
  void designWindow();
  void designFrames();
  void designButtons();
  void ShowAngleSymbol(const char* icon);
  void ShowDiameterRow();
  void ShowResults();
  struct Displayed {
    double n, fz, vc, vf, Pc, Q, Mc;
  };
  void ShowInWindowUnits(const Displayed& displayed, bool tips);
  // A box's text as the window writes it, remembered so that leaving the box unchanged keeps the value.
  void Show(forms::TextBox& box, const std::string& text);
  bool ShowsWhatWasWritten(const forms::TextBox& box) const;
  bool CheckEngagement();

  // frmCalculationsRecompute.cpp: the eleven boxes and their sequences.
  struct InputBox;
  void wireBoxes();
  void LeaveBox(const InputBox& box);
  void Calculate();
  void Recompute(const std::string& field);
  bool EffectiveDiameter();
  void Speed();
  void ChipThickness();
  void Power();
  bool FullWidth() const;
  void Removal();
  void Torque();

  // frmCalculationsPrint.cpp
  void PrintCalculations();
  void FillPrintSheet(frmPrint& preview);

  std::shared_ptr<Orvalis::IMillingCuttingEquations> oEquations;
  std::shared_ptr<Orvalis::IUtil> oUtil;
  std::shared_ptr<Orvalis::IMillingEqCalculator> oEqCalculator;
  std::string sLastField = "Dc";
  Values v_;
  const std::vector<InputBox>* calculateBoxes_ = nullptr;
  std::map<const forms::TextBox*, std::string> shown_;
};
