// SPDX-License-Identifier: MIT
// Every input box of every calculator and of each of its kinds, from a calculated state, given the
// slips real users make (nothing, 0, a minus sign, a letter in a number, a number beyond any machine,
// and for an angle the values around its geometry), then Calculate. A value is either accepted (a
// calculation without a runtime message, NaN or negative result) or refused with a message: the typed
// text stays and nothing is calculated from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Label.h"
#include "tests/app/consistency/ChoiceRoads.h"

namespace inputstest {
namespace {

using Accepted = std::map<std::string, std::set<std::string>>;  // box -> the values it accepts

const std::vector<std::string> Slips = {"", "0", "-1", "0,2x", "1e308"};
const std::vector<std::string> AngleSlips = {"-5", "0", "180", "185"};

// One kind of a calculator window: how it opens and reaches a calculation, its angle boxes, the values
// each box accepts (the rest must be refused), and whether leaving a box derives others (drilling).
struct Kind {
  const char* name;
  std::function<CalculatorForm&()> open;
  std::set<std::string> angles;
  Accepted accepted;
  std::set<std::string> leaveAndEnter;  // boxes that derive others on leaving; Enter calculates
};

bool runtimeText(const std::string& prompt) {
  static const std::regex numbered(R"(^\d+\r\n)");
  for (const char* text : {"Division by zero", "Overflow", "Invalid procedure call", "Type mismatch"})
    if (prompt.find(text) != std::string::npos) return true;
  return std::regex_search(prompt, numbered);
}

// The captions of the labels the user sees; a number shown as NaN, infinity or below 0 is named.
std::map<std::string, std::string> shownLabels(const forms::Form& w) {
  std::map<std::string, std::string> labels;
  for (forms::Control* control : w.controls())
    if (auto* label = dynamic_cast<forms::Label*>(control); label && label->visible())
      labels[label->displayName()] = label->caption();
  return labels;
}

std::string impossibleResults(const std::map<std::string, std::string>& labels) {
  static const std::regex bad(R"((^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)|(^|\s)-\d)", std::regex::icase);
  std::string found;
  for (const auto& [name, caption] : labels)
    if (std::regex_search(caption, bad)) found += name + " '" + caption + "' ";
  return found;
}

// The text as typed, or the same number as the box's own formatting wrote it on leaving ("-1.00").
bool sameNumber(std::string shown, std::string typed) {
  if (shown == typed) return true;
  for (std::string* text : {&shown, &typed})
    for (char& c : *text)
      if (c == ',') c = '.';
  char* end = nullptr;
  const double a = std::strtod(shown.c_str(), &end);
  if (shown.empty() || *end) return false;
  const double b = std::strtod(typed.c_str(), &end);
  return !typed.empty() && !*end && a == b;
}

class ImpossibleInputsTest : public consistency::ChoiceRoadsTest {
 protected:
  // Each message box is looked at by the table itself.
  ImpossibleInputsTest() {
    services.onFailure = [](const std::string& what) {
      if (what.rfind("unexpected message box", 0) != 0) ADD_FAILURE() << what;
    };
  }

  // The window of `code` opened on the program's database with the kind's area list, the group and
  // its first grade chosen, `typed` and Calculate: a calculated state.
  template <class Window>
  CalculatorForm& opened(int code, const char* area, const char* group, const consistency::Typed& typed = {},
                         const std::function<void(Window&)>& beforeShow = {}, bool inch = false) {
    modQuorix::gsArea = area;
    auto w = openWindow<Window>(code, inch, beforeShow);
    windows_.push_back(w);
    calculate(*w, group, typed);
    return *w;
  }

  // The same for a window whose inputs need more than typing before its calculation.
  template <class Window>
  CalculatorForm& prepared(int code, const char* area, const char* group, const consistency::Typed& typed,
                           const std::function<void(Window&)>& prepare) {
    modQuorix::gsArea = area;
    auto w = openWindow<Window>(code, false);
    windows_.push_back(w);
    w->cboQRG.choose(group);
    if (w->cboGrade.listCount() > 0) w->cboGrade.choose(0);
    prepare(*w);
    calculate(*w, group, typed);
    return *w;
  }

  // The box given `value` as the user types it, Calculate as the kind presses it; what happened.
  void tryValue(const Kind& kind, CalculatorForm& w, forms::TextBox& box, const std::string& value,
                const std::vector<std::pair<forms::TextBox*, std::string>>& calculated) {
    const std::string name = box.displayName();
    SCOPED_TRACE(name + " = '" + value + "'");
    box.setFocus();
    box.setText(value);
    const bool coupled = kind.leaveAndEnter.count(name) > 0;
    if (coupled) {
      box.pressKey(forms::key::Tab);
      box.setFocus();
    }
    const auto labels = shownLabels(w);
    const size_t shown = services.messages().size();
    if (coupled)
      box.pressKey(forms::key::Return);
    else
      w.cmdCalc.click();
    std::vector<std::string> prompts;
    for (size_t i = shown; i < services.messages().size(); ++i) prompts.push_back(services.messages()[i].prompt);
    for (const std::string& prompt : prompts) EXPECT_FALSE(runtimeText(prompt)) << prompt;
    EXPECT_EQ(impossibleResults(shownLabels(w)), "");
    const auto accepted = kind.accepted.find(name);
    if (accepted != kind.accepted.end() && accepted->second.count(value)) return restore(w, calculated);
    EXPECT_FALSE(prompts.empty()) << "calculated from it";
    EXPECT_TRUE(sameNumber(box.text(), value)) << "the typed text stays: " << box.text();
    // A refusal may clear what the calculation before showed; it shows nothing new.
    // The sliders' percentages follow their boxes as typed; they are no result.
    for (const auto& [label, caption] : shownLabels(w))
      if (caption != labels.at(label) && label.rfind("lblPr", 0) != 0)
        EXPECT_EQ(caption, "") << label << " calculated from it";
    restore(w, calculated);
  }

  // Every box back as the calculated state had it, and that state calculated again.
  static void restore(CalculatorForm& w, const std::vector<std::pair<forms::TextBox*, std::string>>& calculated) {
    for (const auto& [box, text] : calculated) box->setText(text);
    w.cmdCalc.click();
    ASSERT_TRUE(w.mnuFilePrintPreview.enabled()) << "the calculated state is lost";
  }

  void tryEveryBox(const Kind& kind) {
    SCOPED_TRACE(kind.name);
    CalculatorForm& w = kind.open();
    ASSERT_TRUE(w.mnuFilePrintPreview.enabled()) << "no calculated state";
    std::vector<forms::TextBox*> boxes;
    for (forms::Control* control : w.controls())
      if (auto* box = dynamic_cast<forms::TextBox*>(control); box && box->canTakeFocus()) boxes.push_back(box);
    EXPECT_FALSE(boxes.empty()) << "no box to try";
    std::vector<std::pair<forms::TextBox*, std::string>> calculated;
    for (forms::TextBox* box : boxes) calculated.emplace_back(box, box->text());
    for (forms::TextBox* box : boxes) {
      std::vector<std::string> values = Slips;
      if (kind.angles.count(box->displayName())) values.insert(values.end(), AngleSlips.begin(), AngleSlips.end());
      for (const std::string& value : values) tryValue(kind, w, *box, value, calculated);
    }
    closeAll();
    windows_.clear();
  }

 private:
  std::vector<std::shared_ptr<forms::Form>> windows_;
};

// Boxes that may stay empty or hold 0 because they mean "none" or another box gives the value.
std::set<std::string> noneOrZero() {
  return {"", "0"};
}

// A lead angle of 0 is an entering angle of 90, a small negative one one above 90.
Accepted withAngles(Accepted accepted, const std::string& box, std::set<std::string> angles) {
  accepted[box] = std::move(angles);
  return accepted;
}

TEST_F(ImpossibleInputsTest, EveryBoxOfEveryCalculatorAcceptsOrRefusesByName) {
  const consistency::Typed thread = {{"cboPoints", "1"}, {"txtd", "24"}, {"txtStarts", "1"}};
  const Accepted turningNone = {{"txtfn", noneOrZero()},   {"txtHex", noneOrZero()}, {"txthm", noneOrZero()},
                                {"txtd(0)", noneOrZero()}, {"txtd(1)", noneOrZero()}, {"txtlz", noneOrZero()},
                                {"txtMaxn", noneOrZero()}, {"txtt", noneOrZero()},   {"txtnap", noneOrZero()}};
  const Accepted millingNone = {{"txtfz", noneOrZero()}, {"txtHex", noneOrZero()}, {"txthm", noneOrZero()},
                                {"txtaeiDw", noneOrZero()}};
  const Accepted partGroovNone = {{"txta", {"", "0", "-1", "-5"}},    {"txtre(0)", noneOrZero()}, {"txtre(1)", noneOrZero()},
                                  {"txtla", noneOrZero()},   {"txtfn", noneOrZero()},    {"txtHex", noneOrZero()},
                                  {"txthm", noneOrZero()},   {"txtd(0)", noneOrZero()},  {"txtd(1)", noneOrZero()},
                                  {"txtn_max", noneOrZero()}, {"txtt", noneOrZero()}};
  const Accepted boringNone = {{"txtfz", noneOrZero()}, {"txtHex", noneOrZero()}, {"txthm", noneOrZero()},
                               {"txtL", noneOrZero()},  {"txtMaxn", noneOrZero()}, {"txtDc", {Slips.begin(), Slips.end()}}};
  const Accepted drillingNone = {{"txtDepth", noneOrZero()}, {"txtVc", noneOrZero()}, {"txtn", noneOrZero()},
                                 {"txtVf", noneOrZero()}};
  auto turning = [&](const char* name, int code, const char* area, std::set<std::string> angles) {
    return Kind{name, [this, code, area]() -> CalculatorForm& { return opened<frmTurning>(code, area, "11.20"); },
                angles, turningNone};
  };
  auto milling = [&](int code) {
    const bool straight = code % 10 == 1;
    return Kind{"milling", [this, code]() -> CalculatorForm& { return opened<frmMilling>(code, "'ZQ'", "11.20"); },
                straight ? std::set<std::string>{"txtKriCD3"} : std::set<std::string>{}, millingNone};
  };
  auto threading = [&](const char* profile, double pitch) {
    return Kind{"threading",
                [this, profile, pitch, thread]() -> CalculatorForm& {
                  return opened<frmThreading>(50, "'VX'", "11.20", thread, [&](frmThreading& w) {
                    w.sThreadType = profile;
                    w.dPitch = pitch;
                    w.lblCode.setCaption(profile);
                  });
                },
                {},
                {}};
  };
  auto drilling = [&](int code, const char* area, const char* group) {
    return Kind{"drilling",
                [this, code, area, group]() -> CalculatorForm& {
                  return opened<frmDrilling>(code, area, group, {{"txtd", "12"}, {"txtfn", "0.2"}});
                },
                {},
                drillingNone,
                {"txtd", "txtVc", "txtn", "txtfn", "txtVf"}};
  };
  const Kind kinds[] = {
      turning("turning, inserts C, D, S, T, V, W", 13, "'VN', 'VH'", {"txtKriC"}),
      turning("turning, finishing", 11, "'VN', 'VH'", {"txtKriC"}),
      {"turning, round inserts",
       [this]() -> CalculatorForm& {
         return prepared<frmTurning>(23, "'VN', 'VH'", "11.20", {{"txtKriC", "12"}},
                                   [](frmTurning& w) { w.setRound(true); });
       },
       {},
       turningNone},
      turning("profiling", 40, "'VG'", {"txtKriC"}),
      {"parting and grooving",
       [this]() -> CalculatorForm& { return opened<frmPartGroov>(30, "'VG'", "11.20"); },
       {"txta"},
       partGroovNone},
      threading("MM", 1.5),
      threading("TR", 4),
      threading("UN", 16),
      {"turning in inch: the box holds the lead angle",
       [this]() -> CalculatorForm& { return opened<frmTurning>(13, "'VN', 'VH'", "11.20", {}, {}, true); },
       {"txtKriC"},
       withAngles(turningNone, "txtKriC", {"0", "-1", "-5"})},
      {"general milling in inch: the box holds the lead angle",
       [this]() -> CalculatorForm& { return opened<frmMilling>(11, "'ZQ'", "11.20", {}, {}, true); },
       {"txtKriCD3"},
       withAngles(millingNone, "txtKriCD3", {"0"})},
      milling(11), milling(12), milling(13), milling(21), milling(22), milling(23), milling(31), milling(32),
      milling(33),
      drilling(11, "'QV'", "11.20"), drilling(12, "'QN'", "11.20"), drilling(13, "'QXE'", "32.10"),
      drilling(14, "'QH'", "11.20"), drilling(21, "'QY'", "21.10"), drilling(22, "'Q4'", "21.10"),
      drilling(23, "'QZ'", "21.10"),
      {"rough boring",
       [this]() -> CalculatorForm& {
         return prepared<frmBoringRough>(33, "'VN'", "11.10",
                                       {{"txtKr", "95"}, {"txtre", "0.8"}, {"txtzn", "1"}, {"txtfz", "0.2"},
                                        {"txtL", "50"}},
                                       [](frmBoringRough& w) {
                                         for (const char* d : {"60", "70"}) {
                                           w.txtDc.enter(d);
                                           w.txtDc.pressKey(forms::key::Return);
                                         }
                                       });
       },
       {"txtKr"},
       boringNone},
      {"fine boring, single-edge tool",
       [this]() -> CalculatorForm& {
         return opened<frmBoringFine>(32, "'VN'", "11.10",
                                      {{"cboWiper", "PF"}, {"txtKr", "84"}, {"txtre", "0.4"}, {"txtfz", "0.1"},
                                       {"txtap", "0.2"}, {"txtd", "80"}, {"txtL", "50"}});
       },
       {"txtKr"},
       boringNone},
      {"fine boring, boring bar",
       [this]() -> CalculatorForm& {
         return opened<frmBoringFine>(31, "'VN'", "11.10",
                                      {{"cboWiper", "PF"}, {"txtKr", "84"}, {"txtre", "0.4"}, {"txtfz", "0.1"},
                                       {"txtap", "0.2"}, {"txtd", "80"}, {"txtL", "50"}, {"txtL3", "180"},
                                       {"txtD21", "40"}});
       },
       {"txtKr"},
       boringNone},
  };
  for (const Kind& kind : kinds) tryEveryBox(kind);
}

}  // namespace
}  // namespace inputstest
