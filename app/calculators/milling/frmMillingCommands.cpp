// SPDX-License-Identifier: MIT
// The milling window's part of the window commands: its help pictures by application, the pop-up
// item "Hidden values" over the results only, and the controls that open the pop-up menu.
#include <array>

#include "app/calculators/milling/frmCalculations.h"
#include "app/calculators/milling/frmMilling.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frm3Image.h"
#include "app/core/windows/frmValues.h"
#include "platform/automation/Variant.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

// Pictures of the help icons 0 to 4 by insert type: straight, round, ball nose ("" for none).
struct InsertPictures {
  const char* straight;
  const char* round;
  const char* ballNose;
};
constexpr InsertPictures ByInsert[] = {
    {"Milling\\1_fz.gif", "Milling\\2_fz.gif", "Milling\\2_fz.gif"},
    {"Milling\\1_hex.gif", "Milling\\2_hex.gif", "Milling\\2_hex.gif"},
    {"Milling\\1_dc.gif", "Milling\\2_dc.gif", ""},
    {"Milling\\kappa.gif", "Milling\\ic.gif", "Milling\\d3.gif"},
    {"Milling\\1_ap.gif", "Milling\\2_ap.gif", "Milling\\3_ap.gif"},
};
constexpr InsertPictures GeneralEngagement = {"Milling\\straight_ae.gif", "Milling\\round_ae.gif",
                                              "Milling\\ball_nose_ae.gif"};

// The engagement chooser's three pictures by insert type.
constexpr std::array<const char*, 3> EngagementPictures[] = {
    {"Milling\\straight_aei_1.gif", "Milling\\straight_aei_2.gif", "Milling\\straight_aei_3.gif"},
    {"Milling\\Round_aei_1.gif", "Milling\\Round_aei_2.gif", "Milling\\Round_aei_3.gif"},
    {"Milling\\Ball_nose_aei_1.gif", "Milling\\Ball_nose_aei_2.gif", "Milling\\Ball_nose_aei_3.gif"},
};

// A value as the database holds it, in its default text form; Null adds nothing.
std::string fieldText(const automation::Variant& value) {
  return value.isNull() ? std::string() : value.toString();
}

const char* byInsert(const InsertPictures& pictures, int insert) {
  switch (insert) {
    case 1:
      return pictures.straight;
    case 2:
      return pictures.round;
    case 3:
      return pictures.ballNose;
    default:
      return "";
  }
}

}  // namespace

std::string frmMilling::HelpPicture(int index) const {
  const bool straight = StraightInsert();
  switch (index) {
    case 0:
    case 1:
      return straight ? ByInsert[index].straight : ByInsert[index].round;
    case 2:
    case 4:
      return byInsert(ByInsert[index], InsertType());
    case 3:
      if (straight && bInch) return "Milling\\LeadAngle.gif";
      return byInsert(ByInsert[index], InsertType());
    case 5:
      if (iFormel > 20 && iFormel < 30) return "Milling\\1_dm.gif";
      if (iFormel > 30) return "Milling\\2_dm.gif";
      return byInsert(GeneralEngagement, InsertType());
    case 6:
      // General milling offers the engagement chooser instead.
      if (iFormel > 20 && iFormel < 30) return "Milling\\1_dw.gif";
      if (iFormel > 30) return "Milling\\2_dw.gif";
      return {};
    default:
      return {};
  }
}

// "Hidden values" belongs to the results: it shows only over the result frame.
void frmMilling::PreparePopUpMenu(forms::Control* source) {
  mnuPopUpValues.setVisible(source == &fraFrame(0));
}

forms::TextBox& frmMilling::engagementBox(Box box) {
  switch (box) {
    case Box::Dc:
      return txtd;
    case Box::KriCD3:
      return txtKriCD3;
    case Box::ap:
      return txtap;
    case Box::aeDm:
      return txtaeDm;
    case Box::aeiDw:
      break;
  }
  return txtaeiDw;
}

void frmMilling::wireCommandEvents() {
  imgHelp.Click = [this](int index) {
    // General milling offers three engagements to choose from instead of a picture of Dw.
    if (index == 6 && HelpPicture(6).empty())
      ChooseEngagement();
    else
      ShowHelpPicture(index);
  };
  fraFrame.forEach([this](forms::Frame& frame) { WirePopUpMenu(frame); });
  mnuPopUpValues.Click = [this] { ShowHiddenValues(); };
  mnuCalculationformulas.Click = [this] { OpenCalculationFormulas(); };
}

// ---- The engagement chooser ----

// A missing picture is reported and leaves the aei box as it was; a negative answer (ae beyond Dap)
// is refused in the status bar.
void frmMilling::ChooseEngagement() {
  const int insert = InsertType();
  if (insert < 1 || insert > 3) return;
  const auto& pictures = EngagementPictures[insert - 1];
  try {
    ShowThreePictures(*this, pictures[0], pictures[1], pictures[2]);
  } catch (const std::exception& e) {
    ShowError(e);
    return;
  }
  if (ValueOf(txtaeiDw) < 0) {
    txtaeiDw.setText("");
    app().beep();
    sbStatusBar.setPanelText(1, GetText(1060));
  }
  txtaeiDw.setFocus();
}

// ---- Hidden values and the calculation-formulas window ----

std::pair<double, double> frmMilling::CuttingForceCoefficients() const {
  const dao::Recordset& row = cboMaterial.listIndex() < 0 ? rsQRG : rsMaterial;
  return {row.fields("kcm").toDouble(), row.fields("Alfas").toDouble()};
}

// Nothing is shown when a value cannot be read (no group or grade chosen yet). The hardness of the
// material row is added only while the material recordset stands on a row.
void frmMilling::ShowHiddenValues() {
  std::string text;
  try {
    const auto [kc1, mc] = CuttingForceCoefficients();
    const std::string lines[] = {
        "HBNom = " + fieldText(rsQRG.fields("HBNom")),
        "Avc = " + fieldText(rsQRG.fields("Avc")),
        "Bvc = " + fieldText(rsQRG.fields("Bvc")),
        "Kc1 = " + automation::Variant(kc1).toString(),
        "mc (Alfas) = " + automation::Variant(mc).toString(),
        "Vc0 (VCA_dry) = " + fieldText(rsGrade.fields("VCA_dry")),
        "Cvc (VCB_dry) = " + fieldText(rsGrade.fields("VCB_dry")),
        "Dap = " + runtime::formatNumber(gdDap, "0.00000000"),
        "Kc = " + runtime::formatNumber(gdKc, "0.0000"),
    };
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    if (rsMaterial && !rsMaterial.eof() && !rsMaterial.bof())
      text += "\r\nHB = " + fieldText(rsMaterial.fields("HB"));
  } catch (const std::exception&) {
    if (fValues && fValues->isLoaded()) fValues->unload();
    fValues.reset();
    return;
  }
  frmValues::Open(fValues, *this, text);
}

// The last general-milling calculation in the formula window, in this window's units (Dap, Kc and the
// coefficients metric). Any error is reported and leaves no formula window behind.
void frmMilling::OpenCalculationFormulas() {
  std::shared_ptr<frmCalculations> formulas;
  try {
    formulas = app().create<frmCalculations>();
    formulas->load();
    formulas->ParentForm = *this;
    formulas->bInch = bInch;
    formulas->bRound = iFormel == 12 || iFormel == 13;
    formulas->bBallnose = iFormel == 13;
    const auto [kc1, alfas] = CuttingForceCoefficients();
    auto fromTip = [this](const forms::TextBox& box) {
      const double tip = ValueOfText(box.toolTipText());
      return tip != 0 ? tip : ValueOf(box);
    };
    const double fz = fromTip(txtfz), hm = fromTip(txthm);
    if (lblLabel(2).tag() == "1070") lHB = HardnessValue();
    const Rennick::MillingComponent& c = *oMilling;
    const bool filled = formulas->IniValues(
        ValueOf(txtd), ValueOf(txtz), ValueOf(txtKriCD3), ValueOf(txtap), ValueOf(txtaeDm), ValueOf(txtaeiDw),
        fz, ValueOfText(lblVc.caption()), ValueOfText(lblVf.caption()), ValueOfText(lblPc.caption()),
        ValueOfText(lbln.caption()), ValueOfText(lblQ.caption()), ValueOfText(lblTorque.caption()), c.Dap, hm,
        c.Kc, kc1, alfas, rsGrade.fields("VCA_dry").toDouble(), rsQRG.fields("Avc").toDouble(),
        rsQRG.fields("Bvc").toDouble(), rsGrade.fields("VCB_dry").toDouble(), lHB,
        rsQRG.fields("Aks").toDouble(), rsQRG.fields("Bks").toDouble());
    if (!filled) {
      formulas->unload();
      return;
    }
    formulas->TakeCalculatedValues(c);
    formulas->show(forms::ShowMode::Modal, this);
  } catch (const std::exception& e) {
    if (formulas && formulas->isLoaded()) formulas->unload();
    ShowError(e);
  }
}
