// SPDX-License-Identifier: MIT
// The holemaking window's coupled boxes: the cutting speed and the spindle speed follow each other
// through Dc, the feed and the feed speed through n, each derived when its box is left (or Enter is
// pressed) by a calculation object of its own; the two sliders over the recommended ranges; the
// diameter step (start values for a new Dc) and the hardness step (a new speed range).
#include <algorithm>
#include <tuple>

#include "app/calculators/holemaking/LinkedWrite.h"
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/SharedHelpers.h"
#include "app/core/TextNumbers.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

constexpr int KeyEnter = 13;

std::string whole(double value) {
  return std::to_string(runtime::toLong(value));
}

}  // namespace

std::shared_ptr<Rennick::DrillingComponent> frmDrilling::NewDrilling() const {
  return CreateComponent<Rennick::DrillingComponent>();
}

void frmDrilling::wireCoupledBoxes() {
  txtVc.Change = [this] { VcChanged(); };
  txtfn.Change = [this] { FnChanged(); };
  // A key that goes down in a box and changes its text marks the box as typed; Tab, Enter and the
  // arrows change no text. The mark lasts until the box is left.
  const std::pair<forms::TextBox*, bool*> typed[] = {
      {&txtVc, &bTypedVc}, {&txtn, &bTypedN}, {&txtfn, &bTypedFn}, {&txtVf, &bTypedVf}};
  for (auto [box, flag] : typed) {
    box->KeyDown = [this, box](int&, int) { keyDownIn_ = box; };
    box->Change = [this, box, flag, change = box->Change] {
      if (keyDownIn_ == box) *flag = true;
      if (change) change();
    };
  }
  txtVc.LostFocus = [this] { LeaveSpeedBox(); };
  txtn.LostFocus = [this] { LeaveSpindleSpeedBox(); };
  txtfn.LostFocus = [this] { LeaveFeedBox(); };
  txtVf.LostFocus = [this] { LeaveFeedSpeedBox(); };
  // Enter takes the box's value as typed: it derives as leaving does and moves the slider, then
  // calculates; in Dc it is the diameter step, in the hole depth the calculation alone. The key goes
  // on to the box.
  const std::tuple<forms::TextBox*, bool*, void (frmDrilling::*)()> enter[] = {
      {&txtVc, &bTypedVc, &frmDrilling::LeaveSpeedBox},
      {&txtn, &bTypedN, &frmDrilling::LeaveSpindleSpeedBox},
      {&txtfn, &bTypedFn, &frmDrilling::LeaveFeedBox},
      {&txtVf, &bTypedVf, &frmDrilling::LeaveFeedSpeedBox}};
  for (auto [box, flag, leave] : enter)
    box->KeyPress = [this, flag, leave](int& key) {
      if (key != KeyEnter) return;
      *flag = true;
      (this->*leave)();
      cmdCalc_Click();
    };
  // Enter with a diameter the step cannot take presses Calculate, which names the box.
  txtd.KeyPress = [this](int& key) {
    if (key != KeyEnter) return;
    if (IsTypedNumber(txtd.text()) && ValueOf(txtd) > 0)
      DiameterStep();
    else if (cmdCalc.enabled())
      cmdCalc_Click();
  };
  txtDepth.KeyPress = [this](int& key) {
    if (key == KeyEnter) cmdCalc_Click();
  };
  txtd.LostFocus = [this] { DiameterStep(); };
  txtHB.LostFocus = [this] { HardnessStep(); };
}

// ---- Derivations, each on a calculation object of its own ----

// In the window's units; the object works in mm, mm/rev, m/min and mm/min.
double frmDrilling::LengthToMm(double value) const {
  return bInch ? units::InchToMm(value) : value;
}

// vf in the window's units, as its box shows it.
ShownValues::Shown frmDrilling::VfShown(double vf) const {
  const double shown = bInch ? units::MmToInch(vf) : vf;
  return {runtime::formatNumber(shown, bInch ? "0.00" : "0"), shown, std::nullopt};
}

namespace {

ShownValues::Shown wholeShown(double value) {
  return {whole(value), value, std::nullopt};
}

}  // namespace

// n and vf from Vc: each where its method answered.
frmDrilling::Derived frmDrilling::FromVc() const {
  std::shared_ptr<Rennick::DrillingComponent> c = NewDrilling();
  c->d = LengthToMm(ValueOf(txtd));
  c->fn = LengthToMm(ValueOf(txtfn));
  c->vc = bInch ? ValueOf(txtVc) / units::FeetPerMetre : ValueOf(txtVc);
  Derived derived;
  if (c->Calc_n_from_vc()) derived.partner = wholeShown(c->n);
  if (c->Calc_Vf_from_fn_n()) derived.vf = VfShown(c->vf);
  return derived;
}

// Vc and vf from n; nothing when Vc cannot be had.
frmDrilling::Derived frmDrilling::FromN() const {
  std::shared_ptr<Rennick::DrillingComponent> c = NewDrilling();
  c->d = LengthToMm(ValueOf(txtd));
  c->fn = LengthToMm(ValueOf(txtfn));
  c->n = ValueOf(txtn);
  Derived derived;
  if (!c->Calc_Vc_from_n()) return derived;
  derived.partner = wholeShown(bInch ? c->vc * units::FeetPerMetre : c->vc);
  if (c->Calc_Vf_from_fn_n()) derived.vf = VfShown(c->vf);
  return derived;
}

// Leaving the feed box writes a metric feed speed as a whole number, halves to the even one.
frmDrilling::Written frmDrilling::VfFromFn(bool wholeFeedSpeed) const {
  std::shared_ptr<Rennick::DrillingComponent> c = NewDrilling();
  c->n = ValueOf(txtn);
  c->fn = LengthToMm(ValueOf(txtfn));
  if (!c->Calc_Vf_from_fn_n()) return std::nullopt;
  return wholeFeedSpeed && !bInch ? wholeShown(c->vf) : VfShown(c->vf);
}

frmDrilling::Written frmDrilling::FnFromVf() const {
  std::shared_ptr<Rennick::DrillingComponent> c = NewDrilling();
  c->n = ValueOf(txtn);
  c->vf = LengthToMm(ValueOf(txtVf));
  if (!c->Calc_fn_from_Vf()) return std::nullopt;
  const double fn = bInch ? units::MmToInch(c->fn) : c->fn;
  return ShownValues::Shown{runtime::formatNumber(fn, bInch ? "0.000" : "0.00"), fn, std::nullopt};
}

void frmDrilling::WriteDerived(forms::TextBox& box, const Written& value) {
  if (value) ShowInBox(box, value->text, value->value);
}

void frmDrilling::SpeedFromVc() {
  const Derived derived = FromVc();
  WriteDerived(txtn, derived.partner);
  WriteDerived(txtVf, derived.vf);
}

void frmDrilling::SpeedFromN() {
  const Derived derived = FromN();
  WriteDerived(txtVc, derived.partner);
  WriteDerived(txtVf, derived.vf);
}

void frmDrilling::FeedFromFn(bool wholeFeedSpeed) {
  WriteDerived(txtVf, VfFromFn(wholeFeedSpeed));
}

void frmDrilling::FeedFromVf() {
  WriteDerived(txtfn, FnFromVf());
}

// A box that shows what its partner gives holds nothing of the user's: leaving it without typing
// derives nothing, so that the partner keeps what the user gave instead of a value rounded back from
// its own result.
bool frmDrilling::ShowsDerived(const forms::TextBox& box, std::initializer_list<Written> derived) {
  for (const Written& written : derived)
    if (written && box.text() == written->text) return true;
  return false;
}

// ---- Change handlers: only a linked write derives; typing clears the results ----

void frmDrilling::VcChanged() {
  if (bLinkVc) {
    bLinkVc = false;
    SpeedFromVc();
    bLinkVc = true;
  }
  if (bClear) ClearResults();
}

void frmDrilling::FnChanged() {
  if (bLinkFn) {
    bLinkFn = false;
    FeedFromFn();
    bLinkFn = true;
  }
  if (bClear) ClearResults();
}

// ---- Leaving a coupled box: derive, and move the slider when the box was typed into ----

void frmDrilling::LeaveSpeedBox() {
  if (bTypedVc || !ShowsDerived(txtVc, {FromN().partner})) SpeedFromVc();
  if (bTypedVc) SyncSlider(slVc, lblPr(0), ValueOf(txtVc));
  EndTyping(bTypedVc);
}

void frmDrilling::LeaveSpindleSpeedBox() {
  if (bTypedN || !ShowsDerived(txtn, {FromVc().partner})) SpeedFromN();
  if (bTypedN) SyncSlider(slVc, lblPr(0), ValueOf(txtVc));
  EndTyping(bTypedN);
}

void frmDrilling::LeaveFeedBox() {
  if (bTypedFn || !ShowsDerived(txtfn, {FnFromVf()})) FeedFromFn(true);
  if (bTypedFn) SyncSlider(slfn, lblPr(1), ValueOf(txtfn) * FeedSliderScale());
  EndTyping(bTypedFn);
}

// vf shows fn's result as leaving fn writes it or as the other steps write it.
void frmDrilling::LeaveFeedSpeedBox() {
  if (bTypedVf || !ShowsDerived(txtVf, {VfFromFn(true), VfFromFn(false)})) FeedFromVf();
  if (bTypedVf) SyncSlider(slfn, lblPr(1), ValueOf(txtfn) * FeedSliderScale());
  EndTyping(bTypedVf);
}

void frmDrilling::EndTyping(bool& typed) {
  typed = false;
  keyDownIn_ = nullptr;
}

// ---- Sliders ----

double frmDrilling::FeedSliderScale() const {
  return bInch ? 10000 : 100;
}

// The value as a whole percentage of the middle of the range, halves to the even one; nothing for a
// range around 0, which has no middle to compare with.
std::string frmDrilling::Percentage(const forms::Slider& slider) {
  const int sum = slider.max() + slider.min();
  if (sum == 0) return "";
  return whole(slider.value() / (sum / 2.0) * 100) + "%";
}

// About ten ticks over whatever range the slider spans.
void frmDrilling::SpreadTicks(forms::Slider& slider) {
  slider.setTickFrequency(std::max(1, (slider.max() - slider.min()) / 10));
}

// A value beyond the range puts the slider at its end and leaves the percentage empty.
void frmDrilling::SyncSlider(forms::Slider& slider, forms::Label& percent, double value) {
  if (value < slider.min()) {
    slider.setValue(slider.min());
    percent.setCaption("");
  } else if (value > slider.max()) {
    slider.setValue(slider.max());
    percent.setCaption("");
  } else {
    slider.setValue(runtime::toLong(value));
    percent.setCaption(Percentage(slider));
  }
}

// A drag (`dragging`) calculates only with a diameter and a feed, so that no message box comes up
// while the mouse button is down; a click runs the whole command.
void frmDrilling::SpeedSliderStep(bool dragging) {
  if (ValueOf(txtd) > 0) {
    LinkedWrite link(bLinkVc);
    txtVc.setText(std::to_string(slVc.value()));
  } else {
    txtVc.setText(std::to_string(slVc.value()));
  }
  lblPr(0).setCaption(Percentage(slVc));
  if (!dragging || ReadyToCalculate()) cmdCalc_Click();
}

void frmDrilling::FeedSliderStep(bool dragging) {
  {
    LinkedWrite link(bLinkFn);
    txtfn.setText(runtime::numberToText(slfn.value() / FeedSliderScale()));
  }
  lblPr(1).setCaption(Percentage(slfn));
  if (!dragging || ReadyToCalculate()) cmdCalc_Click();
}

bool frmDrilling::ReadyToCalculate() const {
  return ValueOf(txtd) > 0 && ValueOf(txtfn) > 0;
}

void frmDrilling::wireSliders() {
  slVc.Click = [this] { SpeedSliderStep(false); };
  slfn.Click = [this] { FeedSliderStep(false); };
  // A move acts only while the event itself says a button is down: no flag that a message box taking
  // the mouse's release could leave set.
  slVc.MouseMove = [this](int button, int, double, double) {
    if (button != 0) SpeedSliderStep(true);
  };
  slfn.MouseMove = [this](int button, int, double, double) {
    if (button != 0) FeedSliderStep(true);
  };
}

// ---- The diameter and hardness steps ----

// A new diameter: n and vf follow the cutting speed, the start feed of the diameter comes into fn, and
// with a feed the window calculates. Only once a grade and a group (or material) are chosen.
// The step's own focus move (no feed range: the focus goes to fn) leaves Dc again; that leaving does
// not run it a second time.
void frmDrilling::DiameterStep() {
  if (inDiameterStep_) return;
  LinkedWrite running(inDiameterStep_);
  try {
    if (!cmdCalc.enabled()) return;
    const double dc = ValueOf(txtd);
    if (!(dc > 0)) return;
    const std::optional<Group> group = ChosenGroup();
    if (!group) return;
    {
      LinkedWrite link(bLinkVc);
      VcChanged();
    }
    {
      // vf follows the start feed also when fn already shows it: vf was just derived from Vc, whose n
      // is not the whole n shown.
      LinkedWrite link(bLinkFn);
      const std::string feed =
          runtime::numberToText(GetStartFeed(rsGrade.fields("Area").toString(), group->id, dc, group->code));
      if (txtfn.text() == feed)
        FnChanged();
      else
        txtfn.setText(feed);
    }
    if (ValueOf(txtfn) > 0) cmdCalc_Click();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// A new hardness: the grade's speed range and start speed corrected for it. A box the speed law cannot
// take is named and changes nothing.
void frmDrilling::HardnessStep() {
  try {
    if (cboGrade.listIndex() < 0 || !BoxAccepted(txtHB)) return;
    ProposeStartSpeed(HardnessValue());
  } catch (const std::exception& e) {
    ShowError(e);
  }
}
