// SPDX-License-Identifier: MIT
// The milling window's own part of the calculator life: its milling component, the shape of the
// window by application code, its example values, its unit and type captions, its results cleared,
// and its choice menu.
#include "app/calculators/milling/frmMilling.h"

#include "app/calculators/milling/frmCalculations.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

constexpr const char* DegreeSign = "\u00B0";
constexpr const char* CubedSign = "\u00B3";

// The example values of an application, written after the general ones (txtHex 0.2, Dc 125, Kr 45,
// zc 8, ap 3, ae 100, aei 0). Empty texts are not written; aei or Dw goes last, since every other
// box's change empties it.
struct ExampleValues {
  int32_t code;
  const char* hex;
  const char* KriCD3;
  const char* d;
  const char* z;
  const char* aeDm;
  const char* aeiDw;
};
constexpr ExampleValues Examples[] = {
    {12, "", "12", "", "", "", ""},
    {13, "0.15", "25", "", "2", "5", ""},
    {21, "0.15", "", "25", "3", "100", "80"},
    {22, "0.15", "12", "25", "2", "100", "80"},
    {23, "0.15", "25", "", "2", "100", "90"},
    {31, "0.15", "", "25", "3", "80", "100"},
    {32, "0.15", "12", "25", "2", "80", "100"},
    {33, "0.15", "25", "", "2", "90", "100"},
};

}  // namespace

void frmMilling::Register() {
  RegisterWindow("frmMilling", [] { return forms::Application::current().create<frmMilling>(); });
  RegisterWindow("frmCalculations", [] { return forms::Application::current().create<frmCalculations>(); });
}

std::vector<DesignKind> frmMilling::Kinds() const {
  const char* const milling[] = {"general milling", "circular interpolation internal",
                                 "circular interpolation external"};
  const char* const tools[] = {"straight inserts", "round inserts", "ball-nose cutter"};
  std::vector<DesignKind> kinds;
  for (int type = 1; type <= 3; ++type)
    for (int tool = 1; tool <= 3; ++tool)
      kinds.push_back({std::string(milling[type - 1]) + ", " + tools[tool - 1], 10 * type + tool, "'ZQ'"});
  return kinds;
}

forms::TextBox& frmMilling::inputBox(MillingBox box) {
  switch (box) {
    case MillingBox::fz:
      return txtfz;
    case MillingBox::hex:
      return txtHex;
    case MillingBox::hm:
      return txthm;
    case MillingBox::d:
      return txtd;
    case MillingBox::KriCD3:
      return txtKriCD3;
    case MillingBox::z:
      return txtz;
    case MillingBox::ap:
      return txtap;
    case MillingBox::aeDm:
      return txtaeDm;
    case MillingBox::aeiDw:
      break;
  }
  return txtaeiDw;
}

std::vector<forms::Image*> frmMilling::HelpIcons() {
  std::vector<forms::Image*> icons;
  imgHelp.forEach([&](forms::Image& icon) { icons.push_back(&icon); });
  return icons;
}

// One milling component serves every calculation of the window: created right after oUtil.
void frmMilling::CreateOwnComponents() {
  oMilling = CreateComponent<Rennick::MillingComponent>();
}

void frmMilling::Form_Unload(bool& cancel) {
  oMilling.reset();
  ComponentCalculator::Form_Unload(cancel);
}

// Before the lists: a restored group then shows its own property in the label.
void frmMilling::BeforeLists() {
  lblLabel(2).setCaption(GetText(1070));
  lblLabel(2).setToolTipText(GetText(1096));
}

bool frmMilling::KnownCode() const {
  const int type = MillingType(), insert = InsertType();
  return iFormel >= 11 && iFormel <= 33 && type >= 1 && type <= 3 && insert >= 1 && insert <= 3;
}

// ---- Defaults of the first activation ----

void frmMilling::ApplyDefaults() {
  const bool examples = gbShowDefault && !gbFromHost;
  if (examples) {
    for (auto [box, text] : {std::pair{&txtHex, "0.2"},
                             {&txtd, "125"},
                             {&txtKriCD3, "45"},
                             {&txtz, "8"},
                             {&txtap, "3"},
                             {&txtaeDm, "100"},
                             {&txtaeiDw, "0"}})
      box->setText(text);
  }
  if (bInch)
    SetInch();
  else
    SetMetric();
  ShapeWindow();
  if (examples) WriteExampleValues();
  if (bInch && !gbFromHost) ConvertExamplesToInch();
  mnuMetric.setChecked(!bInch);
  mnuInch.setChecked(bInch);
}

// The labels, the angle symbol, the result rows and the diameter row of the application.
void frmMilling::ShapeWindow() {
  if (!KnownCode()) return;
  if (MillingType() == 1) HideVfmRow();
  if (StraightInsert()) {
    Image3.setVisible(true);
    lblParam(8).setCaption(GetText(bInch ? 1161 : 1039));
    if (iFormel != 11 && gbShowDefault && !gbFromHost) txtKriCD3.setText(bInch ? "0" : "90");
    ShowAngleIcon(bInch);
    PlaceAngleIcon();
    lblParam(9).setCaption(DegreeSign);
  } else {
    lblParam(8).setCaption(GetText(InsertType() == 2 ? 1053 : 1054));
    Image3.setVisible(false);
    // The length word the unit switch writes, not a literal "inch" of its own.
    lblParam(9).setCaption(bInch ? GetText(1046) : "mm");
    lblParam(9).setFontSize(8);
  }
  const bool general = MillingType() == 1;
  lblParam(14).setCaption(GetText(general ? 1037 : 1087));
  lblParam(16).setCaption(GetText(general ? 1033 : 1086));
  if (InsertType() == 3) {
    // A ball-nose cutter has no body diameter: the hidden box gives the calculation 0.
    txtd.setText("0");
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&txtd, &imgHelp(2), &lblParam(6), &lblParam(7)})
      c->setVisible(false);
  }
  // The symbol stays beside the name, also while it is hidden.
  PlaceAngleIcon();
}

void frmMilling::WriteExampleValues() {
  for (const ExampleValues& e : Examples) {
    if (e.code != iFormel) continue;
    for (auto [box, text] : {std::pair{&txtHex, e.hex},
                             {&txtKriCD3, e.KriCD3},
                             {&txtd, e.d},
                             {&txtz, e.z},
                             {&txtaeDm, e.aeDm},
                             {&txtaeiDw, e.aeiDw}})
      if (*text) box->setText(text);
  }
}

// The metric example values in inch: every length as its quotient by 25.4 with three decimals (so a
// 5 mm engagement stays a value), the exact quotients kept for the calculation.
void frmMilling::ConvertExamplesToInch() {
  bClear = false;
  struct ClearAgain {
    bool& clear;
    ~ClearAgain() { clear = true; }
  } clearAgain{bClear};
  const std::string aei = txtaeiDw.text();
  auto inches = [this](const forms::TextBox& box) { return units::MmToInch(ValueOf(box)); };
  auto write = [](forms::TextBox& box, double value) { box.setText(runtime::formatNumber(value, "0.000")); };
  if (!txtHex.text().empty()) write(txtHex, inches(txtHex));
  if (!txtd.text().empty()) {
    inch_Dc = inches(txtd);
    write(txtd, inch_Dc);
  }
  if (!txtap.text().empty()) {
    inch_ap = inches(txtap);
    write(txtap, inch_ap);
  }
  if (!txtaeDm.text().empty()) {
    inch_ae = inches(txtaeDm);
    write(txtaeDm, inch_ae);
  }
  if (!StraightInsert() && !txtKriCD3.text().empty()) {
    inch_iC = inches(txtKriCD3);
    write(txtKriCD3, inch_iC);
  }
  if (!aei.empty()) {
    inch_aei = units::MmToInch(ValueOfText(aei));
    write(txtaeiDw, inch_aei);
  }
}

// The result rows below the vfm row move up one row each: a general-milling window has no vfm.
void frmMilling::HideVfmRow() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblVfm, &lblRes(6), &lblRes(7)})
    c->setVisible(false);
  for (int i = 13; i >= 8; --i) lblRes(i).setTop(lblRes(i - 2).top());
  lblTorque.setTop(lblQ.top());
  lblQ.setTop(lblPc.top());
  lblPc.setTop(lblVfm.top());
}

// ---- Captions ----

// The header, the names of the three boxes of several meanings, then the unit captions.
void frmMilling::SetTypeLabels() {
  SetHeaderCaption(lblHeader, sHeaderText);
  // The caption may not have changed, so that no Change fitted the header at its new size of 14.
  FitHeaderFont();
  if (KnownCode()) {
    if (InsertType() != 1) lblParam(8).setCaption(GetText(InsertType() == 2 ? 1053 : 1054));
    const bool general = MillingType() == 1;
    lblParam(14).setCaption(GetText(general ? 1037 : 1087));
    lblParam(16).setCaption(GetText(general ? 1033 : 1086));
  }
  if (bInch)
    SetInch();
  else
    SetMetric();
}

void frmMilling::SetMetric() {
  ShowUnitCaptions(false);
}

void frmMilling::SetInch() {
  ShowUnitCaptions(true);
}

void frmMilling::ShowUnitCaptions(bool inch) {
  const std::string length = inch ? GetText(1046) : "mm";
  for (int i : {1, 3, 5, 7}) lblParam(i).setCaption(length);
  if (StraightInsert())
    lblParam(8).setCaption(GetText(inch ? 1161 : 1039));
  else
    lblParam(9).setCaption(length);
  PlaceAngleIcon();
  for (int i : {13, 15, 17}) lblParam(i).setCaption(length);
  lblRes(1).setCaption(inch ? "ft/min" : "m/min");
  lblRes(3).setCaption(inch ? "rev/min" : "rpm");
  const std::string perMinute = (inch ? length : "mm") + "/min";
  lblRes(5).setCaption(perMinute);
  lblRes(7).setCaption(perMinute);
  lblRes(9).setCaption(inch ? "HP" : "kW");
  lblRes(11).setCaption((inch ? length : "cm") + CubedSign + "/min");
  lblRes(13).setCaption(inch ? "Ft lbs" : "Nm");
}

// The angle's name changes length with the units and the language; its symbol follows it.
void frmMilling::PlaceAngleIcon() {
  Image3.setLeft(lblParam(8).left() + lblParam(8).width() + 50);
}

// The entering-angle symbol in metric, the lead-angle symbol in inch units. A missing icon leaves the
// symbol empty with the error box, and the window goes on.
void frmMilling::ShowAngleIcon(bool inch) {
  try {
    Image3.setPicture(forms::loadPicture(automation::programFolder() / (inch ? "Yr.ico" : "KappaR.ico")));
  } catch (const std::exception& e) {
    Image3.setPicture({});
    ShowError(e);
  }
}

// ---- Results ----

void frmMilling::ClearResults() {
  for (forms::Label* result : {&lblVc, &lbln, &lblVf, &lblVfm, &lblPc, &lblQ, &lblTorque}) {
    result->setCaption("");
    result->setToolTipText("");
  }
  mnuCalculationformulas.setEnabled(false);
}

void frmMilling::ClearHiddenValueTips() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblVf, &lblVfm, &lblVc, &lblQ, &txtHex,
                                                                  &txtfz, &txthm, &lbln, &lblPc, &lblTorque})
    c->setToolTipText("");
}

// ---- Choice menu ----

frmMilling::ChoiceMenuRef frmMilling::OwnChoiceMenu() const {
  return {"frmMain2", gfrmMain2};
}

void frmMilling::HeaderFromMenu(ChoiceWindow& menu) {
  ComponentCalculator::HeaderFromMenu(menu);
  SetTypeLabels();
}

void frmMilling::ReleaseMenusOnExit() {
  gfrmMain2.reset();
  gfrmMain.reset();
}
