// SPDX-License-Identifier: MIT
// The calculation-formulas window: its design, the values it takes from the milling window, how it
// shows them, and its formula objects.
#include "app/calculators/milling/frmCalculations.h"

#include <cmath>
#include <optional>

#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/ProgramLife.h"
#include "app/core/SharedHelpers.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using units::MmPerInch;

namespace {

constexpr forms::Color WindowRed = forms::rgb(0xFF, 0x00, 0x00);
constexpr forms::Color FrameGrey = forms::rgb(0xE0, 0xE0, 0xE0);
constexpr forms::Color InputGreen = forms::rgb(0x00, 0x80, 0x00);
constexpr forms::Color OutputBlue = forms::rgb(0x00, 0x00, 0xFF);
constexpr int RowTops[] = {360, 840, 1320, 1800, 2280, 2760};
constexpr double LargestWhole = 2147483647.0;

// Whether `received` (a number as a box showed it) is `exact` rounded to the decimals of `received`.
bool RoundsTo(double exact, double received) {
  const std::string text = runtime::numberToText(received, '.');
  const size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return std::fabs(exact - received) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

// A whole number, halves to the even one; a value beyond 32 bits in the pattern "0" instead.
std::string whole(double value) {
  if (std::fabs(value) >= LargestWhole) return runtime::formatNumber(value, "0");
  return std::to_string(runtime::toLong(value));
}

// "0.0" below 10, a whole number from 10 on.
std::string displayRule(double value) {
  return value < 10 ? runtime::formatNumber(value, "0.0") : whole(value);
}

std::string asText(double value) {
  return runtime::numberToText(value);
}

void place(forms::Control& control, forms::Control& frame, int left, int top, int width, int height) {
  control.setContainer(frame);
  control.move(left, top, width, height);
}

}  // namespace

frmCalculations::frmCalculations() : Form("frmCalculations") {
  designWindow();
  designFrames();
  designButtons();
  wireBoxes();
}

void frmCalculations::designWindow() {
  setCaption("Calculation formulas");
  designAuxWindow(*this, 7410, 4215, forms::FormBorderStyle::FixedSingle);
  setBackColor(WindowRed);
}

void frmCalculations::designFrames() {
  const struct {
    const char* caption;
    int left, width;
    std::optional<forms::Color> captionColor;
  } frames[] = {{"Input", 120, 2295, InputGreen},
                {"Input/Output", 2640, 2175, std::nullopt},
                {"Output", 5040, 2295, OutputBlue}};
  for (int i = 0; i <= 2; ++i) {
    forms::Frame& frame = Frame1(i);
    frame.setCaption(frames[i].caption);
    frame.move(frames[i].left, 120, frames[i].width, 3375);
    frame.setBackColor(FrameGrey);
    if (frames[i].captionColor) frame.setForeColor(*frames[i].captionColor);
  }
  auto row = [this](forms::Label& label, const char* caption, forms::Control* value, int frame, int top) {
    place(label, Frame1(frame), 120, top + 45, 615, 195);
    label.setCaption(caption);
    label.setBackStyle(forms::BackStyle::Transparent);
    if (auto* box = dynamic_cast<forms::TextBox*>(value)) {
      place(*box, Frame1(frame), 840, top, 975, 285);
      box->setAlignment(forms::Alignment::Right);
    }
  };
  const std::pair<const char*, forms::TextBox*> inputs[] = {
      {"Dc:", &txtDc}, {"Zc:", &txtZc}, {"iC:", &txtKr}, {"ap:", &txtap}, {"ae:", &txtae}, {"aei:", &txtaei}};
  for (int i = 0; i < 6; ++i) row(Label1(i), inputs[i].first, inputs[i].second, 0, RowTops[i]);
  Label1(2).setVisible(false);
  place(Image3, Frame1(0), 60, RowTops[2] - 90, 480, 480);
  Image3.setStretch(true);
  const std::pair<const char*, forms::TextBox*> both[] = {
      {"fz:", &txtfz}, {"vc:", &txtVc}, {"vf:", &txtVf}, {"Pc:", &txtPc}, {"n:", &txtn}};
  for (int i = 0; i < 5; ++i) row(Label2(i), both[i].first, both[i].second, 1, RowTops[i]);
  const std::pair<const char*, forms::Label*> outputs[] = {{"Q:", &lblQ}, {"Mc:", &lblMc}};
  for (int i = 0; i < 2; ++i) {
    row(Label3(i), outputs[i].first, nullptr, 2, RowTops[i]);
    forms::Label& value = *outputs[i].second;
    place(value, Frame1(2), 840, RowTops[i], 975, 255);
    value.setAlignment(forms::Alignment::Right);
    value.setBorderStyle(forms::BorderStyle::FixedSingle);
    value.setBackColor(forms::colors::HighlightText);
  }
}

void frmCalculations::designButtons() {
  cmdPrint.move(120, 3600, 1215, 495);
  // A printer drawn for the button; without the picture the button says what it does.
  try {
    cmdPrint.setPicture(
        forms::loadPicture(automation::programFolder() / "menus" / "frmCalculations_cmdPrint.png"));
  } catch (const std::exception&) {
    cmdPrint.setCaption("Print");
    cmdPrint.setTag("1004");
  }
  designButton(cmdCalc, "Calculate", "1032", {3120, 3600, 1215, 495});
  cmdCalc.setDefault(true);
  designButton(cmdClose, "Close", "1014", {6120, 3600, 1215, 495});
  cmdPrint.Click = [this] { PrintCalculations(); };
  cmdCalc.Click = [this] { Calculate(); };
  cmdClose.Click = [this] { unload(); };
}

// A formula class that cannot be created ends the program, as every missing component does.
void frmCalculations::Form_Load() {
  LocalizeForm(*this);
  // The picture says "print" to the eye; its tool tip says it to a screen reader.
  if (cmdPrint.caption().empty()) cmdPrint.setToolTipText(GetText(1004));
  sLastField = "Dc";
  const char* creating = Orvalis::IMillingCuttingEquations::ProgId;
  try {
    oEquations = automation::createTyped<Orvalis::IMillingCuttingEquations>(creating);
    creating = Orvalis::IUtil::ProgId;
    oUtil = automation::createTyped<Orvalis::IUtil>(creating);
    creating = Orvalis::IMillingEqCalculator::ProgId;
    oEqCalculator = automation::createTyped<Orvalis::IMillingEqCalculator>(creating);
  } catch (const automation::AutomationError& e) {
    if (e.number() != automation::err::CannotCreateObject) throw;
    app().msgBox(std::to_string(e.number()) + "\r\nComponent " + creating + " is missing on this computer!",
                 forms::msgbox::Critical);
    QuitProgram(*this);
  }
}

void frmCalculations::Form_Unload(bool&) {
  oUtil.reset();
  oEqCalculator.reset();
  oEquations.reset();
  ParentForm.setNoDefault();
}

bool frmCalculations::IniValues(double Dc, double zc, double Kr, double ap, double ae, double aei, double fz,
                                double vc, double vf, double Pc, double n, double Q, double Mc, double Dap,
                                double hm, double Kc, double Kc1, double Alfas, double Vc0, double Avc,
                                double Bvc, double Cvc, int32_t HB, double Aks, double Bks) {
  try {
    v_.zc = zc, v_.n = n, v_.Dap = Dap, v_.Kc = Kc, v_.Alfas = Alfas, v_.Vc0 = Vc0, v_.Avc = Avc,
    v_.Bvc = Bvc;
    v_.Aks = Aks, v_.Bks = Bks, v_.Cvc = Cvc, v_.HB = HB;
    v_.hm = bInch ? hm * MmPerInch : hm;
    // As the milling component does: only straight inserts correct Kc1 for the hardness.
    v_.Kc1 = bRound ? Kc1 : oEquations->HBCorrection_Kc1(Aks, v_.HB, Bks) * Kc1;
    const std::pair<forms::TextBox*, double> inputs[] = {{&txtDc, Dc}, {&txtZc, zc}, {&txtKr, Kr},
                                                         {&txtap, ap}, {&txtae, ae}, {&txtaei, aei}};
    for (auto [box, value] : inputs) Show(*box, asText(value));
    const double length = bInch ? MmPerInch : 1;
    v_.Dc = Dc * length, v_.ap = ap * length, v_.ae = ae * length, v_.aei = aei * length;
    v_.fz = fz * length, v_.vf = vf * length;
    if (bInch) {
      // Shown as received, in the formats of the displays, until the first recomputation.
      ShowInWindowUnits({n, fz, vc, vf, Pc, Q, Mc}, false);
      v_.vc = vc / units::FeetPerMetre;
      v_.Pc = units::HpToKw(Pc);
      v_.Q = units::In3ToCm3(Q);
      v_.Mc = Mc / units::LbfFtPerNm;
    } else {
      v_.vc = vc, v_.Pc = Pc, v_.Q = Q, v_.Mc = Mc;
    }
    if (bRound) {
      ShowDiameterRow();
      v_.iC = Kr * length;
      v_.Kr = oEquations->Kr(v_.ap, v_.iC);
    } else {
      // In inch units the milling window's box holds the lead angle.
      v_.Kr = oUtil->Radians(bInch ? 90 - Kr : Kr).toDouble();
      ShowAngleSymbol(bInch ? "Yr.ico" : "KappaR2.ico");
    }
    if (!bInch) ShowResults();
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

// The exact values behind the rounded numbers the milling window showed: its results always (they are
// those of its last calculation), a length only where the number received is the exact value rounded
// to its decimals. The feed comes as the milling window holds it: the value behind its text, or the
// one typed since.
void frmCalculations::TakeCalculatedValues(const Rennick::MillingComponent& last) {
  const double length = bInch ? MmPerInch : 1;
  auto take = [length](double& stored, double exact) {
    if (RoundsTo(exact / length, stored / length)) stored = exact;
  };
  take(v_.Dc, last.d);
  take(v_.ap, last.ap);
  take(v_.ae, last.ae);
  take(v_.aei, last.aei);
  if (bRound) {
    take(v_.iC, last.iC);
    v_.Kr = oEquations->Kr(v_.ap, v_.iC);
  }
  v_.hm = last.hm, v_.n = last.n, v_.vf = last.vf, v_.vc = last.VcRound;
  v_.Pc = last.Pc, v_.Q = last.q, v_.Mc = last.Mc;
  if (!bInch) ShowResults();
}

void frmCalculations::Show(forms::TextBox& box, const std::string& text) {
  box.setText(text);
  shown_[&box] = text;
}

bool frmCalculations::ShowsWhatWasWritten(const forms::TextBox& box) const {
  const auto written = shown_.find(&box);
  return written != shown_.end() && written->second == box.text();
}

void frmCalculations::ShowAngleSymbol(const char* icon) {
  Image3.setPicture(forms::loadPicture(automation::programFolder() / icon));
}

// Round inserts and ball-nose cutters: the row holds the insert's or ball's diameter; a ball-nose
// cutter has no body diameter to show (it stays in the computations).
void frmCalculations::ShowDiameterRow() {
  Image3.setVisible(false);
  Label1(2).setVisible(true);
  if (!bBallnose) return;
  Label1(2).setCaption("D3");
  Label1(0).setVisible(false);
  txtDc.setVisible(false);
}

void frmCalculations::ShowResults() {
  const double length = bInch ? MmPerInch : 1;
  ShowInWindowUnits({v_.n, v_.fz / length, bInch ? v_.vc * units::FeetPerMetre : v_.vc, v_.vf / length,
                     bInch ? v_.Pc * units::HpPerKw : v_.Pc, bInch ? units::Cm3ToIn3(v_.Q) : v_.Q,
                     bInch ? v_.Mc * units::LbfFtPerNm : v_.Mc},
                    true);
  Frame1(2).setToolTipText("Dap = " + asText(v_.Dap) + "; hm = " + asText(v_.hm) + "; kc = " + asText(v_.Kc));
}

// The displays of the "Input/Output" and "Output" frames, each quantity in the window's unit and in the
// format of its display (the milling window's), with the unrounded value as tool tip when asked.
void frmCalculations::ShowInWindowUnits(const Displayed& d, bool tips) {
  auto show = [this, tips](forms::Control& control, const std::string& text, double tip) {
    if (auto* box = dynamic_cast<forms::TextBox*>(&control))
      Show(*box, text);
    else
      dynamic_cast<forms::Label&>(control).setCaption(text);
    if (tips) control.setToolTipText(asText(tip));
  };
  show(txtn, whole(d.n), d.n);
  show(txtfz, runtime::formatNumber(d.fz, bInch ? "0.0000" : "0.00"), d.fz);
  if (bInch)
    show(txtVc, std::fabs(d.vc) < LargestWhole ? std::to_string(RoundToTen(d.vc)) : whole(d.vc), d.vc);
  else
    show(txtVc, whole(d.vc), d.vc);
  show(txtVf, whole(d.vf), d.vf);
  show(txtPc, displayRule(d.Pc), d.Pc);
  show(lblQ, bInch ? runtime::formatNumber(d.Q, "0.0") : whole(d.Q), d.Q);
  show(lblMc, displayRule(d.Mc), d.Mc);
}

// ae + aei up to the effective diameter passes.
bool frmCalculations::CheckEngagement() {
  if (v_.aei + v_.ae <= v_.Dap) return true;
  app().msgBox(GetText(1060), forms::msgbox::Exclamation);
  return false;
}
