// SPDX-License-Identifier: MIT
// The milling window reached by two roads to the same inputs shows the same results: a remembered group
// or material against the same one chosen, opened in inch against switched to inch, and a host's values
// (ShowFormMilling's direct path) against the same values typed; every milling code (general milling
// and circular interpolation with straight, round and ball-nose inserts), a spread of material groups
// over P, M, K, N, S and H, groups with one grade and with several.
#include <gtest/gtest.h>

#include "app/calculators/milling/frmMilling.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMain2.h"
#include "platform/runtime/Conversions.h"
#include "tests/app/consistency/RoadsTest.h"

namespace roads {
namespace {

constexpr int Codes[] = {11, 12, 13, 21, 22, 23, 31, 32, 33};
// 51.10, 57.19 and 61.10 have one milling grade, the others several.
constexpr const char* Groups[] = {"11.20", "21.10", "31.10", "41.72", "51.10", "57.19", "61.10"};

// A code's inputs in mm (lengths whose inch values have exact decimals, so that the window switched to
// inch shows inputs that calculate what the metric ones did); the chip thickness is typed last.
struct Inputs {
  const char *d, *KriCD3, *z, *ap, *aeDm, *aeiDw, *hex;
};
Inputs inputsOf(int code) {
  switch (code) {
    case 11:
      return {"127", "45", "6", "2.54", "101.6", "0", "0.127"};
    case 12:
      return {"127", "12.7", "6", "2.54", "101.6", "0", "0.127"};
    case 13:
      return {"", "25.4", "2", "2.54", "5.08", "0", "0.127"};
    case 21:
      return {"25.4", "90", "3", "2.54", "101.6", "76.2", "0.127"};
    case 22:
      return {"25.4", "12.7", "2", "2.54", "101.6", "76.2", "0.127"};
    case 23:
      return {"", "25.4", "2", "2.54", "101.6", "88.9", "0.127"};
    case 31:
      return {"25.4", "90", "3", "2.54", "76.2", "101.6", "0.127"};
    case 32:
      return {"25.4", "12.7", "2", "2.54", "76.2", "101.6", "0.127"};
    default:
      return {"", "25.4", "2", "2.54", "88.9", "101.6", "0.127"};
  }
}

bool straight(int code) {
  return code % 10 == 1;
}

class MillingRoadsTest : public RoadsTest {
 protected:
  MillingRoadsTest() {
    frmMain2::Register();
    frmMilling::Register();
  }
  ~MillingRoadsTest() override {
    closeAll();
    for (const char* name : {"frmMain2", "frmMilling", "frmCalculations"})
      modQuorix::RegisterWindow(name, nullptr);
  }

  // The user's road: the milling choice window, its units, milling type and insert, "Recommended milling
  // data".
  frmMilling& open(int code, bool inch) {
    using modQuorix::gfrmMain2;
    gfrmMain2 = modQuorix::CreateWindow("frmMain2");
    gfrmMain2->show(forms::ShowMode::Modeless);
    auto& menu = dynamic_cast<frmMain2&>(*gfrmMain2);
    menu.optMetric(inch ? 1 : 0).click();
    menu.optMilling(code / 10 - 1).click();
    menu.optInsert(code % 10 - 1).click();
    menu.cmdCalc.click();
    return *loaded<frmMilling>();
  }

  // What the user types for the code: the metric inputs, or their inch values; the lead angle in inch.
  static std::vector<Entry> entries(frmMilling& w, int code, bool inch) {
    const Inputs in = inputsOf(code);
    auto length = [&](const char* mm) {
      return inch ? runtime::numberToText(runtime::textToDouble(mm) / 25.4) : std::string(mm);
    };
    std::vector<Entry> typed;
    if (*in.d) typed.push_back({&w.txtd, length(in.d)});
    typed.push_back({&w.txtKriCD3, !straight(code) ? length(in.KriCD3)
                                   : inch ? runtime::numberToText(90 - runtime::textToDouble(in.KriCD3))
                                          : std::string(in.KriCD3)});
    typed.insert(typed.end(), {{&w.txtz, in.z},
                               {&w.txtap, length(in.ap)},
                               {&w.txtaeDm, length(in.aeDm)},
                               {&w.txtaeiDw, length(in.aeiDw)},
                               {&w.txtHex, length(in.hex)}});
    return typed;
  }

  // The grade at `grade` (the last for -1), the entries typed, Enter: what the window shows.
  ShownTexts calculate(frmMilling& w, const std::vector<Entry>& typed, int grade = -1) {
    w.cboGrade.choose(grade < 0 ? w.cboGrade.listCount() - 1 : grade);
    type(typed);
    pressEnter(w);
    EXPECT_FALSE(w.lblVc.caption().empty()) << "calculated";
    return seen(w);
  }
};

TEST_F(MillingRoadsTest, ARememberedGroupCalculatesAsTheSameGroupChosen) {
  for (int code : Codes) {
    for (const char* group : Groups) {
      for (bool inch : {false, true}) {
        SCOPED_TRACE(std::to_string(code) + ", " + group + (inch ? ", inch" : ", metric"));
        EXPECT_EQ(rememberedGroupAgainstChosen<frmMilling>(
                      [&]() -> frmMilling& { return open(code, inch); }, group,
                      [&](frmMilling& w) { return calculate(w, entries(w, code, inch)); }),
                  "");
      }
    }
  }
}

// With the example values on, nothing needs typing: the grade chosen, Calculate. (Code 13 in inch
// proposes an ae of 5 mm as 0.000 inch, which Calculate refuses on either road.)
TEST_F(MillingRoadsTest, ARememberedGroupCalculatesTheExampleValuesAsTheSameGroupChosen) {
  modQuorix::gbShowDefault = true;
  for (int code : Codes) {
    for (const char* group : {"11.20", "51.10"}) {
      for (bool inch : {false, true}) {
        if (code == 13 && inch) continue;
        SCOPED_TRACE(std::to_string(code) + ", " + group + (inch ? ", inch" : ", metric"));
        EXPECT_EQ(
            rememberedGroupAgainstChosen<frmMilling>([&]() -> frmMilling& { return open(code, inch); }, group,
                                                     [&](frmMilling& w) { return calculateExamples(w); }),
            "");
      }
    }
  }
}

TEST_F(MillingRoadsTest, ARememberedMaterialCalculatesAsTheSameMaterialChosen) {
  for (int code : {11, 22, 33}) {
    for (const char* material :
         {"C45", "X5CrNi18-10", "EN-GJL-250", "EN AW-6082", "TiAl6V4", "50CrMo4 hardened"}) {
      for (bool inch : {false, true}) {
        SCOPED_TRACE(std::to_string(code) + ", " + material + (inch ? ", inch" : ", metric"));
        EXPECT_EQ(rememberedMaterialAgainstChosen<frmMilling>(
                      [&]() -> frmMilling& { return open(code, inch); }, "EN", material,
                      [&](frmMilling& w) { return calculate(w, entries(w, code, inch), 0); }),
                  "");
      }
    }
  }
}

// The milling speed is shown in steps of 5 m/min or 10 ft/min; the spindle speed follows the metric
// speed in both systems.
const std::vector<Rounded> MillingRounding = {{"lblVc", 5, 10}};

TEST_F(MillingRoadsTest, OpenedInInchShowsWhatMetricSwitchedToInchShows) {
  for (int code : Codes) {
    for (const char* group : {"11.20", "31.10", "41.72", "61.10"}) {
      SCOPED_TRACE(std::to_string(code) + ", " + group);
      frmMilling& metric = open(code, false);
      metric.cboQRG.choose(group);
      const std::vector<Entry> typed = entries(metric, code, false);
      const ShownTexts metricShown = calculate(metric, typed);
      metric.mnuInch.click();
      const ShownTexts switched = seen(metric);
      // The boxes by name: closing frees the metric window's controls.
      std::vector<std::string> boxes;
      for (const Entry& e : typed) boxes.push_back(e.box->name());
      closeAll();

      frmMilling& inch = open(code, true);
      inch.cboQRG.choose(group);
      // The same inputs as the switch shows them, in the order the metric road typed them.
      std::vector<Entry> inchTyped;
      for (const std::string& box : boxes)
        inchTyped.push_back({dynamic_cast<forms::TextBox*>(inch.control(box)), switched.at(box)});
      EXPECT_EQ(inchDifferences(metricShown, switched, calculate(inch, inchTyped), MillingRounding), "");
      closeAll();
    }
  }
}

// Every application in either unit system, calculated or not: a switch there and back shows every text
// as it was; a metric calculation switched to inch and calculated again gives what the switch showed.
TEST_F(MillingRoadsTest, ASwitchThereAndBackChangesNothing) {
  for (int code : Codes) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::to_string(code) + (inch ? ", inch" : ", metric"));
      frmMilling& w = open(code, inch);
      w.cboQRG.choose("11.20");
      EXPECT_EQ(thereAndBack(w), "") << "not calculated";
      calculate(w, entries(w, code, inch));
      EXPECT_EQ(thereAndBack(w), "") << "calculated";
      EXPECT_EQ(switchedAndCalculated(w, MillingRounding), "");
      closeAll();
    }
  }
}

// A host's values for ShowFormMilling, in the units of the window.
struct HostValues {
  double fz = 0, hex = 0, hm = 0, d = 0, KappaR = 0, iC = 0, D3 = 0, zc = 0, ap = 0, ae = 0, aei = 0, Dm = 0,
         Dw = 0;
};

TEST_F(MillingRoadsTest, AHostsValuesCalculateAsTheSameValuesTyped) {
  struct Case {
    const char* name;
    int code;
    bool metric;
    const char* group;
    const char* grade;  // "" leaves the grade to the user, who takes the last one
    HostValues host;
  } cases[] = {
      {"face milling steel",
       11,
       true,
       "11.20",
       "MC30",
       {.hex = 0.15, .d = 100, .KappaR = 45, .zc = 7, .ap = 3, .ae = 75}},
      {"shoulder milling stainless, feed per tooth",
       11,
       true,
       "21.10",
       "MP25",
       {.fz = 0.12, .d = 50, .KappaR = 90, .zc = 5, .ap = 5, .ae = 20, .aei = 5}},
      {"round inserts cast iron, inch",
       12,
       false,
       "31.10",
       "MK15",
       {.hex = 0.006, .d = 3, .iC = 0.5, .zc = 5, .ap = 0.1, .ae = 2}},
      {"ball nose aluminium, no host grade",
       13,
       true,
       "41.72",
       "",
       {.hex = 0.1, .D3 = 16, .zc = 2, .ap = 1, .ae = 4}},
      {"circular internal, heat resistant",
       21,
       true,
       "51.10",
       "MP25",
       {.hex = 0.1, .d = 25, .KappaR = 90, .zc = 3, .ap = 2, .Dm = 80, .Dw = 60}},
      {"circular internal round inserts, inch",
       22,
       false,
       "11.20",
       "MP25",
       {.hex = 0.004, .d = 1, .iC = 0.375, .zc = 2, .ap = 0.06, .Dm = 4, .Dw = 3}},
      {"circular internal ball nose, cast iron",
       23,
       true,
       "32.10",
       "MC20",
       {.hex = 0.1, .D3 = 20, .zc = 2, .ap = 1, .Dm = 80, .Dw = 70}},
      {"circular external, steel, inch",
       31,
       false,
       "11.30",
       "MC30",
       {.hex = 0.005, .d = 1, .KappaR = 15, .zc = 3, .ap = 0.08, .Dm = 3, .Dw = 4}},
      {"circular external round inserts, stainless, no host grade",
       32,
       true,
       "21.20",
       "",
       {.hm = 0.08, .d = 25, .iC = 10, .zc = 2, .ap = 1.5, .Dm = 80, .Dw = 100}},
      {"circular external ball nose, hardened",
       33,
       true,
       "61.10",
       "MP25",
       {.hex = 0.05, .D3 = 25, .zc = 2, .ap = 1, .Dm = 90, .Dw = 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HostValues& v = c.host;
    frmMilling& user = open(c.code, !c.metric);
    user.cboQRG.choose(c.group);
    std::vector<Entry> typed;
    auto add = [&](forms::TextBox& box, double value) {
      if (value > 0) typed.push_back({&box, runtime::numberToText(value)});
    };
    add(user.txtd, v.d);
    add(user.txtKriCD3, v.iC > 0 ? v.iC : v.D3 > 0 ? v.D3 : v.KappaR);
    add(user.txtz, v.zc), add(user.txtap, v.ap), add(user.txtaeDm, v.ae > 0 ? v.ae : v.Dm);
    add(user.txtaeiDw, v.aei > 0 ? v.aei : v.Dw);
    add(user.txtfz, v.fz), add(user.txtHex, v.hex), add(user.txthm, v.hm);
    const ShownTexts typedShown =
        calculate(user, typed, *c.grade ? user.cboGrade.findItem(c.grade) : user.cboGrade.listCount() - 1);
    closeAll();

    clsQuorix host;
    host.Formula = static_cast<int16_t>(c.code);
    host.Metric = c.metric;
    host.Grade = c.grade;
    host.fz = v.fz, host.hex = v.hex, host.hm = v.hm, host.d = v.d, host.KappaR = v.KappaR, host.iC = v.iC,
    host.D3 = v.D3;
    host.zc = v.zc, host.ap = v.ap, host.ae = v.ae, host.aei = v.aei, host.Dm = v.Dm, host.Dw = v.Dw;
    ASSERT_TRUE(host.ShowFormMilling());
    frmMilling& fromHost = *loaded<frmMilling>();
    EXPECT_EQ(consistency::differences(typedShown, calculateHostsWindow(fromHost, c.group, c.grade)), "");
    closeAll();
  }
}

}  // namespace
}  // namespace roads
