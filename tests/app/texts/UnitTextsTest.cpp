// SPDX-License-Identifier: MIT
// Unit texts of every calculator, in each of its kinds: whichever road leads to a unit system (opened in
// it, switched to it, switched away and back), the window shows the same texts; and no window spells
// one unit two ways ("um" beside "µm", "rpm" beside "RPM").
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>

#include "ProgramLooks.h"
#include "WindowTexts.h"
#include "platform/forms/Menu.h"
#include "support/QtEnvironment.h"

namespace {

using looks::Look;
using windowtexts::WindowTexts;

// One for the test executable.
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment);

// The captions that name things (units, quantities, headings), without the values a label shows.
WindowTexts wordCaptions(const forms::Form& window) {
  WindowTexts words;
  for (const auto& [key, text] : windowtexts::windowTexts(window))
    if (windowtexts::isCaption(key) && !windowtexts::isValue(text)) words[key] = text;
  return words;
}

// "key: 'before' -> 'after'" for every caption that differs; a caption that turned into a value, or
// the other way, is no word either way and is left out.
std::string differences(const WindowTexts& before, const WindowTexts& after) {
  std::string found;
  for (const auto& [key, text] : before) {
    const auto other = after.find(key);
    if (other != after.end() && other->second != text)
      found += "  " + key + ": '" + text + "' -> '" + other->second + "'\n";
  }
  return found;
}

// Units spelled alike compare equal: case, blanks, the micro sign and the superscript three aside.
std::string spelling(const std::string& text) {
  std::string key;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\u00B5") == 0 || text.compare(i, 2, "\u00B3") == 0) {
      key += text[i + 1] == '\xB5' ? 'u' : '3';
      ++i;
    } else if (text[i] != ' ') {
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
  }
  return key;
}

std::string twoSpellings(const WindowTexts& captions) {
  std::map<std::string, std::pair<std::string, std::string>> first;  // spelling -> key, text
  std::string found;
  for (const auto& [key, text] : captions) {
    if (text.empty()) continue;
    const auto [seen, fresh] = first.try_emplace(spelling(text), key, text);
    if (!fresh && seen->second.second != text)
      found += "  " + seen->second.first + " '" + seen->second.second + "', " + key + " '" + text + "'\n";
  }
  return found;
}

// The looks of the windows with a metric and an inch look; the calculators among them have the Options
// menu's unit items.
std::vector<Look> calculatorLooks() {
  std::vector<Look> calculators;
  for (const Look& look : looks::ProgramLooks())
    if (look.unitSystems) calculators.push_back(look);
  return calculators;
}

void switchTo(forms::Form& window, bool inch) {
  window.require<forms::Menu>(inch ? "mnuInch" : "mnuMetric").click();
}

class EveryCalculator : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryCalculator, ShowsTheSameUnitTextsWhicheverRoadLedToItsUnits) {
  for (const Look& look : calculatorLooks()) {
    looks::OpenedLook opened(look, GetParam());
    ASSERT_NE(opened.window(), nullptr) << look.title();
    forms::Form& window = *opened.window();
    if (!window.find<forms::Menu>("mnuInch")) continue;  // a choice window: its units are options
    const WindowTexts first = wordCaptions(window);
    switchTo(window, !look.inch);
    const WindowTexts switched = wordCaptions(window);
    switchTo(window, look.inch);
    const std::string back = differences(first, wordCaptions(window));
    EXPECT_EQ(back, "") << look.title() << ", switched away and back";

    Look other = look;
    other.inch = !look.inch;
    looks::OpenedLook openedOther(other, GetParam());
    const std::string road = differences(wordCaptions(*openedOther.window()), switched);
    EXPECT_EQ(road, "") << other.title() << ": opened in it, then the same reached by a switch";
  }
}

TEST_P(EveryCalculator, SpellsEachUnitOneWay) {
  for (const Look& look : calculatorLooks()) {
    looks::OpenedLook opened(look, GetParam());
    ASSERT_NE(opened.window(), nullptr) << look.title();
    forms::Form& window = *opened.window();
    EXPECT_EQ(twoSpellings(wordCaptions(window)), "") << look.title();
    if (!window.find<forms::Menu>("mnuInch")) continue;
    switchTo(window, !look.inch);
    EXPECT_EQ(twoSpellings(wordCaptions(window)), "") << look.title() << ", switched";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryCalculator, ::testing::Values("ENG", "GER", "POL"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
