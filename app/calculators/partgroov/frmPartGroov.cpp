// SPDX-License-Identifier: MIT
// The parting and grooving window's own part of the calculator life: its example values, its unit
// captions, its results cleared, its choice menu and the boxes a host writes into.
#include "app/calculators/partgroov/frmPartGroov.h"

#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

constexpr const char* DegreeSign = "\u00B0";
// The window's one application code; its header always names parting and grooving.
constexpr int32_t PartingGrooving = 30;

}  // namespace

void frmPartGroov::Register() {
  RegisterWindow("frmPartGroov", [] { return forms::Application::current().create<frmPartGroov>(); });
}

forms::TextBox* frmPartGroov::inputBox(TurningBox box) {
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
    case TurningBox::a:
      return &txta;
    case TurningBox::re:
      return &txtre(0);
    case TurningBox::re2:
      return &txtre(1);
    case TurningBox::la:
      return &txtla;
    case TurningBox::n_max:
      return &txtn_max;
    case TurningBox::t:
      return &txtt;
    default:
      return nullptr;  // entering angle, depth, length, passes and starts are other windows' boxes
  }
}

std::vector<forms::Image*> frmPartGroov::HelpIcons() {
  std::vector<forms::Image*> icons;
  imgHelp.forEach([&](forms::Image& icon) { icons.push_back(&icon); });
  return icons;
}

void frmPartGroov::ApplyDefaults() {
  lblParam(9).setCaption(DegreeSign);
  const bool examples = !gbFromHost && gbShowDefault;
  if (examples) ApplyExampleValues();
  if (bInch) {
    // The six lengths in inches; the angle and the spindle speed have no inch form.
    if (examples)
      for (forms::TextBox* length : {&txtfn, &txtla, &txtd(0), &txtd(1), &txtre(0), &txtre(1)})
        length->setText(runtime::formatNumber(units::MmToInch(ValueOf(*length)), "0.000"));
    SetInch();
  } else {
    SetMetric();
  }
  mnuMetric.setChecked(!bInch);
  mnuInch.setChecked(bInch);
}

// A parting insert of 4 mm with 0.4 mm corners, from 100 mm down to 20 mm (mm, degrees, rpm).
void frmPartGroov::ApplyExampleValues() {
  txta.setText("0");
  txtfn.setText("0.1");
  txtla.setText("4.0");
  txtre(0).setText("0.4");
  txtre(1).setText("0.4");
  txtd(0).setText("100");
  txtd(1).setText("20");
  txtn_max.setText("10000");
}

void frmPartGroov::SetMetric() {
  ShowUnitCaptions(false);
}

void frmPartGroov::SetInch() {
  ShowUnitCaptions(true);
}

// Tool life, angle and spindle speeds keep their units in both systems.
void frmPartGroov::ShowUnitCaptions(bool inch) {
  const std::string length = inch ? GetText(1046) : "mm";
  lblParam(1).setCaption(length + "/" + GetText(1263));
  for (int i : {3, 5, 11, 13, 15}) lblParam(i).setCaption(length);
  lblRes(1).setCaption(inch ? "ft/min" : "m/min");
  lblRes(3).setCaption(inch ? "ft/min" : "m/min");
  lblRes(7).setCaption(inch ? "Hp" : "kW");
  lblRes(9).setCaption((inch ? length : "cm") + "\u00B3/min");
  lblRes(11).setCaption("min");
}

// The colour of the spindle speed and the feed boxes' tips stay until the next calculation.
void frmPartGroov::ClearResults() {
  lblVc.setCaption("");
  lblVc.setToolTipText("");
  lblVcStartStop.setCaption("");
  lbln.setCaption("");
  for (forms::Label* result : {&lblQ, &lblTc, &lblPc}) {
    result->setCaption("");
    result->setToolTipText("");
  }
}

frmPartGroov::ChoiceMenuRef frmPartGroov::OwnChoiceMenu() const {
  return {"frmMainTr", gfrmMainTr};
}

void frmPartGroov::HeaderFromMenu(ChoiceWindow& menu) {
  if (std::optional<std::string> tokens = menu.HeaderTokens(PartingGrooving)) sHeaderText = *tokens;
}
