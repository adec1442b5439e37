// SPDX-License-Identifier: MIT
// The holemaking window's recommendations from the drill capacity tables: the start feed with the feed
// slider's range, the diameter range in the tool tips of Dc, and the insert geometries of the
// indexable insert drill; the geometry and coolant-system choices that change them.
#include "app/calculators/holemaking/LinkedWrite.h"
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"
#include "platform/forms/Utf8.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

// The smallest diameter of the brazed deep-hole drill with the ejector system, and its range.
constexpr double EjectorMinimumMm = 18.4;
constexpr double EjectorRangeMm[] = {18.4, 65};
// The same in inches, as written on the drill, not computed from the millimetres.
constexpr double EjectorRangeInch[] = {0.725, 2.559};
// The geometries a host's product code can name.
constexpr const char* HostGeometries[] = {"KF", "KJ", "YH"};

// A formatted number read back, as the window reads what it wrote.
double rounded(double value, const char* pattern) {
  return runtime::textToDouble(runtime::formatNumber(value, pattern));
}

// Characters 16 and 17 of the host's first product name, blanks removed: its geometry code.
std::string HostGeometryCode(const std::string& product) {
  std::string code = forms::utf8::substr(product, 15, 2);
  std::erase(code, ' ');
  return code;
}

}  // namespace

std::optional<frmDrilling::Group> frmDrilling::ChosenGroup() const {
  if (cboMaterial.listIndex() >= 0)
    return Group{rsMaterial.fields("QRG_ID").toLong(), rsMaterial.fields("QRG_Name").toString()};
  if (cboQRG.listIndex() >= 0)
    return Group{rsQRG.fields("QRG_ID").toLong(), rsQRG.fields("QRG_Name").toString()};
  return std::nullopt;
}

drillcapacity::Lookup frmDrilling::LookupOf(const std::string& area, int32_t groupId,
                                            const std::string& groupCode) const {
  return {.area = area,
          .groupId = groupId,
          .groupCode = groupCode,
          .grade = cboGrade.text(),
          .geometry = iFormel == 13 ? std::optional(sGeometry) : std::nullopt};
}

double frmDrilling::GetStartFeed(const std::string& area, int32_t groupId, double dc,
                                 const std::string& groupCode) {
  double startFeed = 0;
  try {
    const double dcMm = bInch ? units::InchToMm(dc) : dc;
    // The ejector system has no drill below its smallest diameter: no feed, and nothing to say.
    if (iFormel == 21 && Ejector() && dcMm < EjectorMinimumMm) return 0;
    const std::optional<drillcapacity::FeedRange> range =
        drillcapacity::FeedRangeAt(gdbData, LookupOf(area, groupId, groupCode), dcMm);
    if (!range) {
      slfn.setEnabled(false);
      app().beep();
      sbStatusBar.setPanelText(1, GetText(1185));
      app().msgBox(GetText(1185), forms::msgbox::Information);
      txtfn.setFocus();
      return 0;
    }
    const double fn = (range->lo + range->hi) / 2;
    startFeed = bInch ? rounded(units::MmToInch(fn), "0.0000") : rounded(fn, "0.00");
    slfn.setEnabled(true);
    slfn.setMin(0);  // a new maximum may lie below the old minimum
    slfn.setMax(runtime::toLong(range->hi * 100));
    slfn.setMin(runtime::toLong(range->lo * 100));
    slfn.setValue(runtime::toLong(fn * 100));
    lblPr(1).setCaption("100%");
    if (bInch) {
      slfn.setMax(runtime::toLong(slfn.max() / 100.0 / units::MmPerInch * 10000));
      slfn.setMin(runtime::toLong(slfn.min() / 100.0 / units::MmPerInch * 10000));
      slfn.setValue(runtime::toLong(units::MmToInch(fn) * 10000));
    }
    SpreadTicks(slfn);
  } catch (const std::exception& e) {
    ShowError(e);
  }
  return startFeed;
}

bool frmDrilling::GetDiameterRange(const std::string& area, int32_t groupId, const std::string& groupCode,
                                   double& dMin, double& dMax) {
  try {
    if (iFormel == 21 && Ejector()) {
      const double* range = bInch ? EjectorRangeInch : EjectorRangeMm;
      dMin = range[0];
      dMax = range[1];
      return true;
    }
    const drillcapacity::DiameterBounds bounds =
        drillcapacity::DiameterRangeOf(gdbData, LookupOf(area, groupId, groupCode));
    if (bounds.min) dMin = *bounds.min;
    if (bounds.max) dMax = *bounds.max;
    if (bInch) {
      for (double* bound : {&dMin, &dMax})
        if (*bound > 0) *bound = rounded(units::MmToInch(*bound), "0.000");
    }
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

// The range of the chosen grade's area and the chosen group (or material); nothing without both.
void frmDrilling::ShowDiameterRange() {
  const std::optional<Group> group = ChosenGroup();
  if (!group || cboGrade.listIndex() < 0) return;
  double dMin = 0, dMax = 0;
  GetDiameterRange(rsGrade.fields("Area").toString(), group->id, group->code, dMin, dMax);
  ShowDiameterRange(dMin, dMax);
}

void frmDrilling::ShowDiameterRange(double dMin, double dMax) {
  std::string tip;
  if (dMin > 0 || dMax > 0)
    tip = GetText(1186) + " " + runtime::numberToText(dMin) + " - " + runtime::numberToText(dMax);
  for (forms::Control* control : std::initializer_list<forms::Control*>{&txtd, &lblParam(0), &imgHelp(0)})
    control->setToolTipText(tip);
}

// The geometries of the grade, the host's own preselected (a code that names none of the three is not
// taken), else the first.
void frmDrilling::FillGeometryList(const std::string& grade) {
  try {
    const std::vector<std::string> geometries = drillcapacity::GeometriesOf(gdbData, grade);
    cboWiper.clear();
    if (geometries.empty()) {
      cboWiper.setVisible(false);
      imgHelpWiper.setVisible(false);
      return;
    }
    for (const std::string& geometry : geometries) cboWiper.addItem(geometry);
    cboWiper.setVisible(true);
    int chosen = 0;
    if (!grade.empty() && gbFromHost) {
      const std::string code = HostGeometryCode(gsProduct1);
      if (std::find(std::begin(HostGeometries), std::end(HostGeometries), code) != std::end(HostGeometries)) {
        sGeometry = code;
        const auto own = std::find(geometries.begin(), geometries.end(), code);
        chosen = own == geometries.end() ? -1 : static_cast<int>(own - geometries.begin());
      }
    }
    cboWiper.setListIndex(chosen);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

bool frmDrilling::UpdateGeometryVisibility(const std::string& groupCode) {
  try {
    if (drillcapacity::HasGeometryRows(gdbData, groupCode)) {
      cboWiper.setVisible(true);
    } else {
      cboWiper.setVisible(false);
      imgHelpWiper.setVisible(false);
    }
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

// A geometry picked: its diameter range and, with a diameter, its start feed; the feed slider follows
// once unless the results are marked out of range.
void frmDrilling::GeometryPicked() {
  if (cboWiper.listIndex() < 0 || cboWiper.text() == sGeometry) return;
  try {
    sGeometry = cboWiper.text();
    const bool gradeChosen = cboGrade.listIndex() >= 0;
    if (gradeChosen) ShowDiameterRange();
    bGeometryChanged = true;
    imgHelpWiper.setVisible(true);
    const double dc = ValueOf(txtd);
    const std::optional<Group> group = ChosenGroup();
    if (dc > 0 && gradeChosen && group) {
      LinkedWrite link(bLinkFn);
      txtfn.setText(
          runtime::numberToText(GetStartFeed(rsGrade.fields("Area").toString(), group->id, dc, group->code)));
      if (bGeometryChanged && !ResultMarkedOutOfRange()) {
        txtfn.setText(runtime::numberToText(ValueOf(txtfn)));
        bGeometryChanged = false;
        slfn.setValue(runtime::toLong(ValueOf(txtfn) * FeedSliderScale()));
      }
    } else {
      txtfn.setText("");
    }
    sGeometry = cboWiper.text();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The advice and the hole-depth limit of the coolant system; the deep-hole drill with the brazed head
// has its diameter range by the system.
void frmDrilling::CoolantSystemChosen(int index) {
  try {
    ClearResults();
    const bool singleTube = index == 0;
    lblMsg2.setCaption(GetText(singleTube ? 1259 : 1258));
    txtDepth.setToolTipText(GetText(singleTube ? 1262 : 1261));
    if (iFormel == 21 && cboGrade.listIndex() >= 0) ShowDiameterRange();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}
