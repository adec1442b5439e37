// SPDX-License-Identifier: MIT
// The calculation-formulas window's boxes: a box left (or the Calculate button for the box that had
// the focus last) stores its number in metric units and recomputes what depends on it.
#include <vector>

#include "app/calculators/milling/frmCalculations.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/SharedHelpers.h"

using namespace modQuorix;
using units::MmPerInch;

// A box: the name it leaves in sLastField, and how its number becomes the stored value.
struct frmCalculations::InputBox {
  forms::TextBox frmCalculations::*box;
  const char* field;
  void (*store)(frmCalculations& window, double number);
};

namespace {

double inMm(const frmCalculations& w, double number) {
  return w.bInch ? number * MmPerInch : number;
}

}  // namespace

void frmCalculations::wireBoxes() {
  using W = frmCalculations;
  static const std::vector<InputBox> boxes = {
      {&W::txtDc, "Dc", [](W& w, double x) { w.v_.Dc = inMm(w, x); }},
      {&W::txtZc, "Zc", [](W& w, double x) { w.v_.zc = x; }},
      {&W::txtKr, "Kr",
       [](W& w, double x) {
         // Round inserts and ball-nose cutters keep the effective angle of the opening values.
         if (w.bRound)
           w.v_.iC = inMm(w, x);
         else
           w.v_.Kr = w.oUtil->Radians(w.bInch ? 90 - x : x).toDouble();
       }},
      {&W::txtap, "ap", [](W& w, double x) { w.v_.ap = inMm(w, x); }},
      {&W::txtae, "ae", [](W& w, double x) { w.v_.ae = inMm(w, x); }},
      {&W::txtaei, "aei", [](W& w, double x) { w.v_.aei = inMm(w, x); }},
      {&W::txtfz, "fz", [](W& w, double x) { w.v_.fz = inMm(w, x); }},
      {&W::txtVc, "Vc", [](W& w, double x) { w.v_.vc = w.bInch ? x / units::FeetPerMetre : x; }},
      {&W::txtVf, "Vf", [](W& w, double x) { w.v_.vf = inMm(w, x); }},
      {&W::txtPc, "Pc", [](W& w, double x) { w.v_.Pc = w.bInch ? units::HpToKw(x) : x; }},
      {&W::txtn, "n", [](W& w, double x) { w.v_.n = x; }},
  };
  for (const InputBox& entry : boxes) {
    forms::TextBox& box = this->*entry.box;
    box.GotFocus = [this, &box, field = entry.field] {
      SelectAllText(box);
      sLastField = field;
    };
    box.Validate = [&box](bool& cancel) { ValidateNumber(box, cancel, nullptr); };
    box.LostFocus = [this, &entry] { LeaveBox(entry); };
  }
  calculateBoxes_ = &boxes;
}

// A box left as the window wrote it keeps the exact value behind its rounded text: leaving it, or
// Calculate with nothing changed, recomputes the same numbers.
void frmCalculations::LeaveBox(const InputBox& entry) {
  const forms::TextBox& box = this->*entry.box;
  if (!ShowsWhatWasWritten(box)) {
    std::string text = box.text();
    entry.store(*this, oUtil->StringToDouble(text));
  }
  Recompute(entry.field);
}

// The box that had the focus last, as if it were left now. Enter presses the button without moving
// the focus; a mouse click first takes the focus from the box, so its sequence runs twice.
void frmCalculations::Calculate() {
  for (const InputBox& entry : *calculateBoxes_) {
    if (sLastField == entry.field) {
      LeaveBox(entry);
      return;
    }
  }
}

// The sequence of the box: each step brings the values that depend on it up to date, then the
// displays. A box's number and a new Dap stay stored also when the engagement check stops it.
void frmCalculations::Recompute(const std::string& field) {
  auto& E = *oEquations;
  auto& C = *oEqCalculator;
  if (field == "Dc" || field == "ap" || field == "Kr") {
    if (!EffectiveDiameter()) return;
    Speed();
    ChipThickness();
    Power();
    if (field == "ap" || (field == "Kr" && FullWidth())) Removal();
    Torque();
  } else if (field == "ae" || field == "aei") {
    if (!CheckEngagement()) return;
    ChipThickness();
    Power();
    if (field == "ae") Removal();
    Torque();
  } else if (field == "Zc" || field == "fz") {
    v_.vf = C.vf(v_.n, v_.zc, v_.fz);
    Power();
    Removal();
    Torque();
  } else if (field == "Vc") {
    v_.n = E.n(v_.vc, v_.Dap);
    v_.vf = C.vf(v_.n, v_.zc, v_.fz);
    Power();
    Removal();
  } else if (field == "Vf") {
    v_.n = E.n_Calc(v_.fz, v_.zc, v_.vf);
    Speed();
    Power();
    Removal();
  } else if (field == "Pc") {
    v_.vf = C.Vf_Calc(v_.ap, v_.ae, v_.Kc, v_.Pc);
    v_.n = E.n_Calc(v_.fz, v_.zc, v_.vf);
    Speed();
    Removal();
  } else if (field == "n") {
    // The box is enabled by design, so its sequence runs.
    if (!txtn.enabled()) return;
    Speed();
    v_.vf = C.vf(v_.n, v_.zc, v_.fz);
    Power();
    Removal();
  } else {
    return;
  }
  ShowResults();
}

// Dap of the cutter, then the engagement check. A round insert's or ball's entering angle follows
// from the depth of cut and the diameter, as the milling component derives it.
bool frmCalculations::EffectiveDiameter() {
  if (bRound) {
    v_.Kr = oEquations->Kr(v_.ap, v_.iC);
    v_.Dap = oEquations->Dap__Round(v_.Dc, v_.iC, v_.Kr);
  } else {
    v_.Dap = oEquations->Dap_Straight(v_.Dc, v_.ap, v_.Kr);
  }
  return CheckEngagement();
}

void frmCalculations::Speed() {
  v_.vc = oEqCalculator->vc(v_.Dap, v_.n);
}

// The engagement angles, the mean chip thickness and the specific cutting force, by the formulas of the
// milling component for the cutter's insert (a cut that ends at the cutter's edge has the angle pi).
void frmCalculations::ChipThickness() {
  auto& E = *oEquations;
  v_.aeo = E.aeo(v_.aei, v_.ae);
  const double fiEi = E.fi_ei(v_.aei, v_.Dap);
  const double fiEo = v_.aeo == v_.Dap ? oUtil->Pi() : E.fi_eo(v_.aeo, v_.Dap);
  const double fiAe = E.fi_ae(fiEo, fiEi);
  v_.hm = bRound ? E.hm__GeneralRound(v_.ae, v_.fz, v_.ap, v_.Dap, fiAe, v_.iC)
                 : E.hm__GeneralStraight(v_.ae, v_.fz, v_.Kr, v_.Dap, fiAe);
  v_.Kc = E.Kc(v_.Kc1, v_.hm, v_.Alfas, 0);
}

void frmCalculations::Power() {
  v_.Pc = oEqCalculator->Pc(v_.ap, v_.ae, v_.vf, v_.Kc);
}

bool frmCalculations::FullWidth() const {
  return v_.ae >= v_.Dap;
}

// A cut as wide as the effective diameter removes the cutter's full section: for round inserts and
// ball-nose cutters the section of their insert or ball, as in the milling component.
void frmCalculations::Removal() {
  auto& E = *oEquations;
  if (!FullWidth())
    v_.Q = E.Q__ae_lt_Dap(v_.ap, v_.ae, v_.vf);
  else if (bRound)
    v_.Q = E.Q__ae_eq_Dap__GeneralBallnose(v_.Dc, v_.ap, v_.iC, v_.vf);
  else
    v_.Q = E.Q__ae_eq_Dap(v_.Dap, v_.Dc, v_.ap, v_.vf);
}

void frmCalculations::Torque() {
  v_.Mc = oEquations->Mc(v_.Pc, v_.Dap, v_.vc);
}
