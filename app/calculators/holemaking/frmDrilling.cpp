// SPDX-License-Identifier: MIT
// The holemaking window's own part of the calculator life: its layout by drill type at the first
// activation, its unit captions, its results cleared, and its choice menu.
#include "app/calculators/holemaking/frmDrilling.h"

#include "app/core/Language.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {

// The cubic unit's superscript three.
constexpr const char* Cubed = "\u00B3";

}  // namespace

void frmDrilling::Register() {
  RegisterWindow("frmDrilling", [] { return forms::Application::current().create<frmDrilling>(); });
}

std::vector<DesignKind> frmDrilling::Kinds() const {
  const std::pair<int32_t, const char*> drills[] = {{11, "solid carbide, internal coolant"},
                                                    {12, "solid carbide"},
                                                    {13, "indexable insert"},
                                                    {14, "solid carbide, external coolant"},
                                                    {21, "deep hole, first"},
                                                    {22, "deep hole, second"},
                                                    {23, "deep hole, third"}};
  std::vector<DesignKind> kinds;
  for (auto [iFormel, name] : drills) kinds.push_back({name, iFormel, HolemakingCodeOf(iFormel)->area});
  return kinds;
}

forms::TextBox* frmDrilling::inputBox(HolemakingBox box) {
  switch (box) {
    case HolemakingBox::txtd:
      return &txtd;
    case HolemakingBox::txtDepth:
      return &txtDepth;
    default:
      return nullptr;  // the other boxes are the boring windows'
  }
}

std::vector<forms::Image*> frmDrilling::HelpIcons() {
  std::vector<forms::Image*> icons{&imgHelpWiper, &imgHelpSTS, &imgHelpEjector};
  imgHelp.forEach([&](forms::Image& icon) { icons.push_back(&icon); });
  return icons;
}

// The layout of the drill type: the grade header, the entering angle and the rows of the coolant
// data (the coolant system, pressure, volume and fluid advice for the deep-hole drills only). Then the
// only grade of a group the load restored, whose start values need the drill type and the units.
void frmDrilling::ApplyDefaults() {
  lblQRG.setTop(cboQRG.top());
  if (bInch)
    SetInch();
  else
    SetMetric();
  switch (iFormel) {
    case 11:
    case 12:
      Label1(3).setCaption(GetText(1028));
      dKr = 70;
      imgHelp(10).setVisible(false);
      break;
    case 13:
      dKr = 85;
      imgHelp(10).setVisible(false);
      if (!cboQRG.text().empty())
        UpdateGeometryVisibility(cboQRG.text());
      else if (!cboMaterial.text().empty())
        UpdateGeometryVisibility(rsMaterial.fields("QRG_Name").toString());
      break;
    case 14:
      Label1(3).setCaption(GetText(1028));
      dKr = 70;
      for (forms::Control* coolantFlow :
           std::initializer_list<forms::Control*>{&lblRes(8), &lblql, &lblRes(9), &imgHelp(2), &imgHelp(10)})
        coolantFlow->setVisible(false);
      break;
    case 21:
    case 22:
    case 23:
      if (iFormel == 21) Label1(3).setCaption(GetText(1028));
      dKr = 72;
      for (forms::Control* deepHole : std::initializer_list<forms::Control*>{
               &lblRes(10), &lblRes(11), &lblp, &lblRes(16), &imgHelp(3), &imgHelp(5), &lblRes(17), &lblV,
               &lblMsg, &lblMsg2, &Frame1})
        deepHole->setVisible(true);
      txtDepth.setToolTipText(GetText(1262));
      break;
    default:
      break;  // no drill type: no entering angle
  }
  mnuMetric.setChecked(!bInch);
  mnuInch.setChecked(bInch);
  drillTypeKnown_ = true;
  ChooseOnlyGrade();
}

void frmDrilling::SetMetric() {
  ShowUnitCaptions(false);
}

void frmDrilling::SetInch() {
  ShowUnitCaptions(true);
}

void frmDrilling::ShowUnitCaptions(bool inch) {
  const std::string length = inch ? GetText(1046) : "mm";
  lblParam(1).setCaption(length);
  lblParam(3).setCaption(length);
  lblParam(5).setCaption(length + "/" + GetText(1263));
  lblParam(7).setCaption(length + "/min");
  lblParam(9).setCaption(inch ? "feet/min" : "m/min");
  lblRes(1).setCaption(inch ? "Hp" : "kW");
  lblRes(3).setCaption(inch ? "lbs" : "N");
  lblRes(5).setCaption(inch ? "ft.lbs" : "Nm");
  lblRes(7).setCaption((inch ? length : "cm") + Cubed + "/min");
  lblRes(9).setCaption(inch ? "gallon/min" : "l/min");
  lblRes(11).setCaption(inch ? "psi" : "MPa");
  lblRes(16).setCaption(inch ? "gallon" : "l");
}

void frmDrilling::ClearResults() {
  for (forms::Label* result : {&lblPc, &lblFf, &lblMc, &lblQ, &lblql, &lblp, &lblV, &lblt, &lblHD}) {
    result->setCaption("");
    result->setToolTipText("");
  }
  lblWarning.setCaption("");
}

void frmDrilling::ClearHiddenValueTips() {
  for (forms::Label* result : {&lblFf, &lblMc, &lblPc, &lblQ, &lblp, &lblql, &lblV, &lblt, &lblHD})
    result->setToolTipText("");
}

frmDrilling::ChoiceMenuRef frmDrilling::OwnChoiceMenu() const {
  return {"frmMainDr", gfrmMainDr};
}
