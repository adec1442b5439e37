// SPDX-License-Identifier: MIT
// The threading calculation: the checks of the Calculate button, the inputs written to clsTurning
// (always metric), the results in the window's units and the infeed table, one row per pass.
#include <algorithm>

#include "app/calculators/skeleton/UnitConversions.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/core/BoundQuery.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using units::MetresPerFoot;
using units::MmPerInch;

namespace {

// The stored infeeds of a multi-point insert's first five passes.
constexpr const char* PassInfeeds =
    "SELECT rwkl_vRec_Infeeds.infeed_1, rwkl_vRec_Infeeds.infeed_2, rwkl_vRec_Infeeds.infeed_3, "
    "rwkl_vRec_Infeeds.infeed_4, rwkl_vRec_Infeeds.infeed_5 FROM rwkl_vRec_Infeeds INNER JOIN "
    "rwkl_tblMaterial_QRGM ON rwkl_vRec_Infeeds.QRGM_ID = rwkl_tblMaterial_QRGM.QRGM_ID "
    "WHERE rwkl_tblMaterial_QRGM.QRG_ID = ? AND rwkl_vRec_Infeeds.Thread_Profile_ID = ? AND "
    "rwkl_vRec_Infeeds.Thread_Points = ? AND rwkl_vRec_Infeeds.PPTH = ? AND rwkl_vRec_Infeeds.standard = ? "
    "AND "
    "rwkl_vRec_Infeeds.Int_Ext_threading = ?";
constexpr int StoredPasses = 5;

// The most passes a single-point insert is offered: more than any thread needs (the stored
// recommendations end at 27 passes, the largest minimum the material database gives is 71), so that a
// typo such as 7000 for 70 is refused instead of filling a table of thousands of rows.
constexpr int32_t MostPasses = 100;

constexpr int FixedRows = 2;
constexpr int ColumnWidths[] = {1000, 1600, 1600};
// Above nine rows the grid shows its scroll bar and is widened for it.
constexpr int TableWidth = 4300;
constexpr int ScrollingTableWidth = 4505;
constexpr int RowsWithoutScrollBar = 9;

// "mm / inch": the millimetre text and its value in inches.
std::string withInch(const std::string& mm, double value, const char* inchFormat) {
  return mm + " / " + runtime::formatNumber(units::MmToInch(value), inchFormat);
}

}  // namespace

int32_t frmThreading::Passes() const {
  return runtime::toLong(ValueOf(txtnap));
}

// The checks in their order; the first that fails shows its message and takes the focus to its box.
bool frmThreading::CheckCalculationInputs() {
  if (ValueOf(txtd) == 0) return RefuseInput(lblParam(2).caption() + " " + GetText(1253), txtd);
  // The total infeed as shown, in mm; with no largest infeed per pass there is no minimum.
  const int32_t minimum = MinimumPasses(ValueOfText(lblap.caption()) * (bInch ? MmPerInch : 1));
  const double starts = ValueOf(txtStarts);
  if (starts < 1 || starts > 20) return RefuseInput("> 1  &  < 20", txtStarts);
  // A single-point insert cuts at least one pass, and at least the passes its largest infeed allows; at
  // most MostPasses, unless its largest infeed asks for more, never above the ceiling.
  if (OnePoint()) {
    if (minimum > PassesCeiling) return RefuseGradePasses();
    const int32_t least = std::max(1, minimum);
    const int32_t most = std::max(MostPasses, least);
    if (ValueOf(txtnap) > most) return RefuseInput("nap <= " + std::to_string(most), txtnap);
    if (Passes() < least) return RefuseInput("nap >= " + std::to_string(least), txtnap);
  }
  return true;
}

// The starts and a single-point insert's passes have their own checks; a text that is no number is
// named here.
std::vector<inputs::InputRule> frmThreading::InputRules() {
  using namespace inputs;
  std::vector<InputRule> rules{AboveZero(txtd, CaptionName(lblParam(2).caption()))};
  InputRule starts = Between(txtStarts, CaptionName(lblParam(4).caption()), 1, 20);
  starts.lowIncluded = starts.highIncluded = true;
  rules.push_back(starts);
  if (OnePoint()) rules.push_back(AboveZero(txtnap, CaptionName(lblParam(6).caption())));
  return rules;
}

bool frmThreading::RefuseGradePasses() {
  ClearResults();
  DisableReportItems();
  std::string message = GetText(1294);
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"%1", cboGrade.text()},
                                    {"%2", std::to_string(PassesCeiling)}})
    message.replace(message.find(mark), mark.size(), value);
  app().msgBox(message, forms::msgbox::Information);
  if (cboGrade.canTakeFocus()) cboGrade.setFocus();
  return false;
}

// Lengths in mm whatever the window shows; an input that cannot be written abandons the calculation.
bool frmThreading::SetComponentInputs(Rennick::TurningComponent& c) {
  try {
    c.dMax = ValueOf(txtd) * (bInch ? MmPerInch : 1);
    c.Inch = bInch;
    c.ap = dStock;
    c.Points = ValueOfText(cboPoints.text());
    c.Starts = ValueOf(txtStarts);
    c.nap = Passes();
    c.standard = sStandard;
    c.Pitch = dPitch;
    // Without a largest infeed no pass is capped: the depths follow the square-root law to ap.
    c.i_max = LargestInfeed().value_or(dStock);
    const automation::Variant wet = rsGrade.fields("VCC_wet");
    const automation::Variant dry = rsGrade.fields("VCC_dry");
    if (!wet.isNull())
      c.Vcc = wet.toDouble();
    else if (!dry.isNull())
      c.Vcc = dry.toDouble();
    const dao::Recordset& group = cboMaterial.listIndex() < 0 ? rsQRG : rsMaterial;
    c.Avc = group.fields("Avc").toDouble();
    c.Bvc = group.fields("Bvc").toDouble();
    c.HB = lHB;
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

void frmThreading::ShowComponentResults(Rennick::TurningComponent& c) {
  bClear = false;
  try {
    ShowThreadingResults(c);
  } catch (const std::exception& e) {
    ShowError(e);
  }
  bClear = true;
}

void frmThreading::ShowThreadingResults(Rennick::TurningComponent& c) {
  if (bInch)
    ShowResult(lblVc, c.VcRound / MetresPerFoot, units::Whole);
  else
    ShowResult(lblVc, runtime::numberToText(c.VcRound), c.VcRound);
  ShowResult(lbln, c.n, units::Whole);
  ShowResult(lblLeadHelix, bInch ? units::MmToInch(c.LeadHelix) : c.LeadHelix, bInch ? "0.0000" : "0.00");
  lblHelixAngle.setCaption(runtime::formatNumber(c.lambda, "0.0"));
  lblShim.setCaption(std::to_string(c.Shim));
  if (gbShowTooltip) {
    lblVc.setToolTipText(runtime::numberToText(bInch ? c.vc / MetresPerFoot : c.vc));
    lbln.setToolTipText(runtime::numberToText(c.n));
    lblLeadHelix.setToolTipText(runtime::numberToText(bInch ? units::MmToInch(c.LeadHelix) : c.LeadHelix));
    lblHelixAngle.setToolTipText(runtime::numberToText(c.lambda));
  }

  fgap.setRows(FixedRows);
  SetInfeedTableHeader();
  for (int col = 0; col < 3; ++col) fgap.setColWidth(col, ColumnWidths[col]);
  AddPassRows(c);
  fgap.setFixedRows(FixedRows);
  // The first pass current: the table shows its top.
  fgap.setRow(FixedRows < fgap.rows() ? FixedRows : 0);
  fgap.setCol(0);
  fgap.setWidth(fgap.rows() > RowsWithoutScrollBar ? ScrollingTableWidth : TableWidth);
}

// A multi-point insert shows the stored infeeds; a single-point insert one pass of the total infeed,
// or the component's depth after every pass.
void frmThreading::AddPassRows(Rennick::TurningComponent& c) {
  if (!OnePoint())
    AddStoredPasses();
  else if (Passes() == 1)
    AddSinglePass();
  else
    AddComponentPasses(c);
}

// At most five passes, the stored values unrounded; a pass the row has no infeed for ends the table.
void frmThreading::AddStoredPasses() {
  dao::Recordset row =
      BoundRows(PassInfeeds, {rsQRG.fields("QRG_ID"), automation::Variant(sThreadType),
                              automation::Variant(cboPoints.text()), automation::Variant(dPitch),
                              automation::Variant(sStandard), automation::Variant(bInternal ? "I" : "E")});
  if (row.eof()) return;
  const int32_t passes = Passes();
  double total = 0;
  for (int pass = 1; pass <= StoredPasses && (pass == 1 || passes >= pass); ++pass) {
    const automation::Variant stored = row.fields("infeed_" + std::to_string(pass));
    if (stored.isNull()) break;
    const double infeed = stored.toDouble();
    total += infeed;
    const std::string totalText = pass == 1 ? stored.toString() : runtime::formatNumber(total, "0.00");
    fgap.addItem(std::to_string(pass) + "\t" + withInch(stored.toString(), infeed, "0.0000") + "\t" +
                 withInch(totalText, total, "0.000"));
  }
  row.close();
}

// One pass of the total infeed in mm (in inch units lblap shows inches: the millimetres are dStock).
void frmThreading::AddSinglePass() {
  const std::string total = bInch ? runtime::numberToText(dStock) : lblap.caption();
  const double value = ValueOfText(total);
  fgap.addItem("1\t" + withInch(total, value, "0.0000") + "\t" + withInch(total, value, "0.000"));
  fgap.setRow(fgap.rows() - 1);
  for (int col = 0; col < 3; ++col) {
    fgap.setCol(col);
    fgap.setCellAlignment(forms::Alignment::Center);
  }
}

// The depth after each pass as shown ("0.00"), and each pass's infeed as the difference of two shown
// depths, so that the infeeds add up to the depths in the table; the inches come from those texts.
void frmThreading::AddComponentPasses(Rennick::TurningComponent& c) {
  const int32_t passes = runtime::toLong(c.nap);
  double previous = 0;
  for (int32_t pass = 1; pass <= passes; ++pass) {
    int32_t index = pass - 1;
    const std::string depthText = runtime::formatNumber(c.Get_ap_x(index), "0.00");
    const double depth = ValueOfText(depthText);
    const std::string infeedText = pass == 1 ? depthText : runtime::formatNumber(depth - previous, "0.00");
    previous = depth;
    fgap.addItem(std::to_string(pass) + "\t" + withInch(infeedText, ValueOfText(infeedText), "0.0000") +
                 "\t" + withInch(depthText, depth, "0.000"));
    fgap.setRow(fgap.rows() - 1);
    for (int col = 0; col < 3; ++col) {
      fgap.setCol(col);
      fgap.setCellAlignment(forms::Alignment::Center);
    }
  }
}
