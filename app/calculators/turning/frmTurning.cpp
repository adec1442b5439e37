// SPDX-License-Identifier: MIT
// The turning window's own part of the calculator life: its defaults by insert shape and machining
// class, its unit captions, its results cleared, and its choice menu.
#include "app/calculators/turning/frmTurning.h"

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

// Example values by machining class (the units digit of iFormel): fn, ap and re (or iC) in mm.
struct ExampleValues {
  const char* fn;
  const char* ap;
  const char* reOrIC;
};
constexpr ExampleValues KrInserts[] = {{"0.1", "0.5", "0.2"}, {"0.2", "1.0", "0.4"}, {"0.3", "2.5", "0.8"},
                                       {"0.5", "4.5", "1.2"}, {"0.7", "8.0", "1.2"}, {"1.2", "12.0", "2.4"}};
constexpr ExampleValues RoundInserts[] = {{"0.2", "0.5", "9.525"},
                                          {"0.3", "1.0", "12.7"},
                                          {"0.5", "2.5", "12.7"},
                                          {"0.7", "4.5", "15.875"},
                                          {"1.0", "8.0", "19.05"}};

}  // namespace

void frmTurning::Register() {
  RegisterWindow("frmTurning", [] { return forms::Application::current().create<frmTurning>(); });
}

forms::TextBox* frmTurning::inputBox(TurningBox box) {
  switch (box) {
    case TurningBox::fn:
      return &txtfn;
    case TurningBox::hex:
      return &txtHex;
    case TurningBox::hm:
      return &txthm;
    case TurningBox::d:
      return &txtd(0);
    case TurningBox::d2:
      return &txtd(1);
    case TurningBox::KriC:
      return &txtKriC;
    case TurningBox::re:
      return &txtre;
    case TurningBox::ap:
      return &txtap;
    case TurningBox::lz:
      return &txtlz;
    case TurningBox::t:
      return &txtt;
    case TurningBox::n_max:
      return &txtMaxn;
    case TurningBox::nap:
      return &txtnap;
    default:
      return nullptr;  // the side angle, second radius, width and thread starts are other windows' boxes
  }
}

// The machining class (the units digit) changes only the example values: one code per insert shape,
// with the area list the turning choice window gives it.
std::vector<DesignKind> frmTurning::Kinds() const {
  return {{"inserts C, D, S, T, V, W", 13, "'VN', 'VH'"},
          {"round inserts", 23, "'VN', 'VH'"},
          {"profiling", 40, "'VG'"}};
}

void frmTurning::ShowKind(const DesignKind& kind, bool inch) {
  setRound(kind.code > 20 && kind.code < 30);
  ComponentCalculator::ShowKind(kind, inch);
}

std::vector<forms::Image*> frmTurning::HelpIcons() {
  std::vector<forms::Image*> icons;
  imgHelp.forEach([&](forms::Image& icon) { icons.push_back(&icon); });
  return icons;
}

std::string frmTurning::InchText(const forms::TextBox& box) const {
  return runtime::formatNumber(units::MmToInch(ValueOf(box)), "0.000");
}

void frmTurning::ApplyDefaults() {
  txtMaxn.setText("10000");
  ApplyShapeDefaults(Shape(), iFormel % 10);
  if (bInch) {
    if (!gbFromHost && gbShowDefault) {
      txtfn.setText(InchText(txtfn));
      // Hundredths of an inch shown with three decimals: 2.5 mm gives 0.100.
      txtap.setText(runtime::formatNumber(units::MmToInch(ValueOf(txtap)), "0.00") + "0");
      txtd(0).setText("8");
      txtd(1).setText("8");
      txtlz.setText("4");
    }
    SetInch();
  } else {
    SetMetric();
  }
  mnuMetric.setChecked(!bInch);
  mnuInch.setChecked(bInch);
  CalcFeedFields();
}

void frmTurning::ApplyShapeDefaults(int shape, int machiningClass) {
  const bool examples = !gbFromHost && gbShowDefault;
  switch (shape) {
    case 1:
      lblParam(8).setCaption(GetText(1115));
      lblParam(9).setCaption(DegreeSign);
      if (examples) ApplyExampleValues(shape, machiningClass);
      if (bInch) {
        if (!gbFromHost) txtre.setText(InchText(txtre));
        lblParam(8).setCaption(GetText(1161));
      }
      Image3.setLeft(lblParam(8).left() + lblParam(8).width() + 50);
      Image3.setVisible(true);
      break;
    case 2:
      for (forms::Control* c : std::initializer_list<forms::Control*>{&cboWiper, &imgHelp(1), &lblParam(10),
                                                                      &txtre, &lblParam(11)})
        c->setVisible(false);
      lblParam(8).setCaption(GetText(1171));
      lblParam(9).setFontSize(8);
      lblParam(9).setCaption(bInch ? "inch" : "mm");
      if (examples) {
        ApplyExampleValues(shape, machiningClass);
        if (bInch) txtKriC.setText(InchText(txtKriC));
      }
      break;
    case 4:
      imgHelp(0).setVisible(false);
      imgHelp(4).setVisible(true);
      for (forms::Control* c :
           std::initializer_list<forms::Control*>{&lblParam(8), &txtKriC, &lblParam(9), &cboWiper})
        c->setVisible(false);
      lblParam(8).setCaption(GetText(1115));
      lblParam(9).setCaption(DegreeSign);
      // The hidden box still gives the calculation its entering angle of 90 degrees.
      txtKriC.setText(bInch ? "0" : "90");
      if (examples) ApplyExampleValues(shape, machiningClass);
      if (bInch) {
        if (!gbFromHost) txtre.setText(InchText(txtre));
        lblParam(8).setCaption(GetText(1161));
      }
      for (int i = 12; i <= 17; ++i) lblRes(i).setVisible(false);
      for (forms::Label* roughness : {&lblRt, &lblRa, &lblRMS}) roughness->setVisible(false);
      break;
    default:
      break;
  }
}

void frmTurning::ApplyExampleValues(int shape, int machiningClass) {
  if (shape == 4) {
    txtfn.setText("0.1");
    txtap.setText("1.0");
    txtre.setText("0.4");
    txtMaxn.setText("10000");
  } else {
    const bool round = shape == 2;
    const int classes = round ? 5 : 6;
    if (shape == 1) txtKriC.setText(bInch ? "-5" : "95");
    if (machiningClass >= 1 && machiningClass <= classes) {
      const ExampleValues& v = (round ? RoundInserts : KrInserts)[machiningClass - 1];
      txtfn.setText(v.fn);
      txtap.setText(v.ap);
      (round ? txtKriC : txtre).setText(v.reOrIC);
    }
  }
  txtd(0).setText("200");
  txtd(1).setText("200");
  txtlz.setText("20");
}

void frmTurning::SetMetric() {
  ShowUnitCaptions(false);
}

void frmTurning::SetInch() {
  ShowUnitCaptions(true);
}

// The unit captions of the parameters and results, and the angle symbol (entering angle in metric,
// lead angle in inch units); the localisation leaves these to the window.
void frmTurning::ShowUnitCaptions(bool inch) {
  const std::string length = inch ? GetText(1046) : "mm";
  lblParam(1).setCaption(length + "/" + GetText(1263));
  for (int i : {3, 5, 11, 13, 15, 17}) lblParam(i).setCaption(length);
  if (bRound)
    lblParam(9).setCaption(length);
  else
    lblParam(8).setCaption(GetText(inch ? 1161 : 1115));
  lblRes(1).setCaption(inch ? "ft/min" : "m/min");
  lblRes(11).setCaption(inch ? "ft/min" : "m/min");
  lblRes(5).setCaption((inch ? length : "cm") + "\u00B3/min");
  lblRes(9).setCaption(inch ? "HP" : "kW");
  for (int i : {13, 15, 17}) lblRes(i).setCaption(inch ? "\u00B5in" : "\u00B5m");
  if (!Image3.visible()) return;
  // The angle's caption changes length with the units and the language; its symbol follows it.
  Image3.setLeft(lblParam(8).left() + lblParam(8).width() + 50);
  try {
    Image3.setPicture(forms::loadPicture(automation::programFolder() / (inch ? "Yr.ico" : "KappaR.ico")));
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmTurning::ClearResults() {
  for (forms::Label* result :
       {&lblVc, &lblVcStartStop, &lbln, &lblQ, &lblTc, &lblPc, &lblRt, &lblRa, &lblRMS}) {
    result->setCaption("");
    if (result != &lblVcStartStop) result->setToolTipText("");
  }
}

frmTurning::ChoiceMenuRef frmTurning::OwnChoiceMenu() const {
  return {"frmMainTr", gfrmMainTr};
}
