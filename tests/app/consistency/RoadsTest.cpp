// SPDX-License-Identifier: MIT
#include "tests/app/consistency/RoadsTest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Types.h"
#include "platform/runtime/Conversions.h"

namespace roads {

namespace {

constexpr std::string_view RangeSeparator = " - ";

// The step of the last decimal a shown number has: 0.01 for "0.25", 1 for "820".
double shownStep(const std::string& text) {
  const std::size_t point = text.find_first_of(".,");
  return point == std::string::npos ? 1 : std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

bool isNumber(const std::string& text) {
  try {
    runtime::textToDouble(text);
    return !text.empty();
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<std::string> rangeParts(const std::string& text) {
  const std::size_t separator = text.find(RangeSeparator);
  if (separator == std::string::npos) return {text};
  return {text.substr(0, separator), text.substr(separator + RangeSeparator.size())};
}

// Whether the switched and the opened inch text agree within the roundings `c` allows; `ratio` is the
// inch road's rounded speed over the metric road's.
bool withinRounding(const Converted& c, double ratio, const std::string& metric, const std::string& switched,
                    const std::string& inch) {
  if (switched == inch) return true;
  const std::vector<std::string> m = rangeParts(metric), s = rangeParts(switched), i = rangeParts(inch);
  if (m.size() != s.size() || s.size() != i.size()) return false;
  for (std::size_t k = 0; k < m.size(); ++k) {
    if (!isNumber(m[k]) || !isNumber(s[k]) || !isNumber(i[k])) {
      if (s[k] != i[k]) return false;
      continue;
    }
    const double metricStep = c.metricStep > 0 ? c.metricStep : shownStep(m[k]);
    const double switchedStep = c.inchStep > 0 ? std::max(c.inchStep, shownStep(s[k])) : shownStep(s[k]);
    const double inchStep = c.inchStep > 0 ? c.inchStep : shownStep(i[k]);
    const double scale = std::pow(ratio, c.speedPower);
    const double allowed = (metricStep * c.toInch * scale + switchedStep * scale + inchStep) / 2 + 1e-9;
    if (std::abs(runtime::textToDouble(s[k]) * scale - runtime::textToDouble(i[k])) > allowed) return false;
  }
  return true;
}

}  // namespace

std::string switchDifferences(const ShownTexts& metric, const ShownTexts& switched, const ShownTexts& inch,
                              const std::vector<Converted>& converted, const SpeedShown& speed) {
  auto convertedRow = [&](const std::string& key) -> const Converted* {
    for (const Converted& c : converted)
      if (key == c.key) return &c;
    return nullptr;
  };
  std::string report = consistency::differences(
      switched, inch, [&](const std::string& key) { return convertedRow(key) == nullptr; });
  auto textOf = [](const ShownTexts& shown, const std::string& key) {
    auto it = shown.find(key);
    return it == shown.end() ? std::string("(not shown)") : it->second;
  };
  const double metricSpeed = speed.key ? runtime::textToDouble(textOf(metric, speed.key)) : 0;
  const double ratio =
      metricSpeed == 0 ? 1 : runtime::textToDouble(textOf(inch, speed.key)) / speed.toInch / metricSpeed;
  for (const Converted& c : converted) {
    auto text = [&](const ShownTexts& shown) { return textOf(shown, c.key); };
    if (!withinRounding(c, ratio, text(metric), text(switched), text(inch)))
      report += std::string(c.key) + ": '" + text(switched) + "' != '" + text(inch) + "' (metric '" +
                text(metric) + "')\n";
  }
  return report;
}

// The settings file of the program folder, which a host entry names too: both roads read the same one.
RoadsTest::RoadsTest() {
  useProgramDatabase();
  modQuorix::gIni.CreateIni(automation::programFolder());
  modQuorix::gsPicPath = (automation::programFolder() / "Help").string();
}

RoadsTest::~RoadsTest() {
  closeAll();
}

void RoadsTest::rememberGroup(const std::string& group) const {
  writeSetting("Material", "QRG", group);
  writeSetting("Material", "Mtrlstnd", "");
  writeSetting("Material", "Material", "");
}

void RoadsTest::rememberMaterial(const std::string& standard, const std::string& material) const {
  writeSetting("Material", "QRG", "");
  writeSetting("Material", "Mtrlstnd", standard);
  writeSetting("Material", "Material", material);
}

bool RoadsTest::choose(forms::ComboBox& list, const std::string& text) {
  if (list.findItem(text) < 0) return false;
  list.choose(text);
  return true;
}

ShownTexts RoadsTest::seen(const forms::Form& window) {
  ShownTexts shown = consistency::shownTexts(window);
  if (auto header = shown.find("lblHeader"); header != shown.end())
    header->second.erase(header->second.find_last_not_of(' ') + 1);
  return shown;
}

void RoadsTest::type(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    entry.box->enter(entry.text);
    if (entry.text.empty()) entry.box->userEdit("", 0);  // the selected text deleted
  }
}

void RoadsTest::pressEnter(forms::Form& window) {
  window.activeControl()->pressKey(forms::key::Return);
}

void RoadsTest::closeAll() {
  for (forms::Form* form : std::vector<forms::Form*>(app.forms()))
    if (form->isLoaded()) dismiss(*form);
  using namespace modQuorix;
  for (auto* window : {&gfrmMain, &gfrmMain2, &gfrmMainTr, &gfrmTurningFamily}) window->reset();
  gbFromHost = false;
  gsGrade.clear();
  gPresets.clear();
  gProps.reset();
  gsProduct1.clear();
  gsProduct2.clear();
}

}  // namespace roads
