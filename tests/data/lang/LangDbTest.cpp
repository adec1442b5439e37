// SPDX-License-Identifier: MIT
// The built Lang.db: complete for every id the program uses, clean, and saying the right things.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "tests/data/lang/LangDbReader.h"
#include "tests/data/lang/TextIdScan.h"

namespace {

using langdb::kLanguages;
using langdb::LangDbReader;
using langdb::TextRow;

// Opens the built database afresh for each test and loads the whole table into rows_, which the
// tests then read by text id. SetUp stops a test before its body when the database can't be
// opened, so the bodies may query without asking again. The helpers reduce a text to a count or a
// yes/no, so that a translation can be held against its English text without comparing words.
// Other tests check the id range, the ids found in the sources and a few exact texts.
class LangDb : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.isOpen()) << langdb::builtLangDbPath() << ": " << db_.error();
    rows_ = db_.rowsByTextId();
  }

  LangDbReader db_{langdb::builtLangDbPath()};
  std::map<int, TextRow> rows_;
};

size_t leadingBlanks(const std::string& text) {
  // A text of blanks only has no first other character, so its whole length counts; an empty text
  // gives 0.
  return text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' ');
}

size_t trailingBlanks(const std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  // "Metric/Inch " has 12 characters and its last non-blank at index 10, so 12 - 10 - 1 gives 1.
  return last == std::string::npos ? text.size() : text.size() - last - 1;
}

// Access keys: a single "&"; "&&" stands for the character itself.
int accessKeys(const std::string& text) {
  int keys = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') continue;
    // Skipping the second "&" keeps a pair from counting: "&&&A" has one pair and one key, so the
    // result is 1. A lone "&" at the end counts as a key.
    if (i + 1 < text.size() && text[i + 1] == '&')
      ++i;
    else
      ++keys;
  }
  return keys;
}

bool endsWithColon(const std::string& text) {
  // Blanks after the colon are ignored, so "Cutting speed (Vc): " counts as ending in one.
  const size_t last = text.find_last_not_of(' ');
  return last != std::string::npos && text[last] == ':';
}

TEST_F(LangDb, HasTheTableWithOneColumnPerLanguage) {
  EXPECT_EQ(db_.columns(), "ElementID ENG FRE SWE GER POR DAN DUT SPA POL ITA CZE FIN");
}

TEST_F(LangDb, EveryIdTheProgramUsesHasATextInEveryLanguage) {
  for (int textId : langdb::scanTextIds(std::filesystem::path(SOURCE_FOLDER) / "app")) {
    SCOPED_TRACE(textId);
    EXPECT_EQ(langdb::missingTexts(rows_, textId), "");
  }
}

TEST_F(LangDb, ElementIdsStayInsideTheTextIdRange) {
  ASSERT_FALSE(rows_.empty());
  // The map is ordered by id, so its first and last keys bound all others; with the offset of 1500
  // they stand for element ids 2500 to 32767.
  EXPECT_GE(rows_.begin()->first, 1000);
  EXPECT_LE(rows_.rbegin()->first, 31267);
}

// Translations keep what the code relies on: the blanks at either end where it joins texts, the
// colon of a label followed by its value, the access keys, and the line breaks of a question.
TEST_F(LangDb, EveryTextIsCleanAndKeepsWhatTheCodeJoins) {
  for (const auto& [textId, row] : rows_) {
    EXPECT_EQ(langdb::missingTexts(rows_, textId), "") << textId;
    const std::string english = row[0].value_or("");
    for (size_t i = 0; i < kLanguages.size(); ++i) {
      const std::string text = row[i].value_or("");
      SCOPED_TRACE(std::to_string(textId) + " " + std::string(kLanguages[i]) + " \"" + text + "\"");
      // A line feed is left out of this set because the next check allows as many as the English
      // text has.
      EXPECT_EQ(text.find_first_of("\t\r\\"), std::string::npos) << "stray control character or escape";
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(english.begin(), english.end(), '\n'))
          << "line breaks where the English text has them";
      EXPECT_EQ(leadingBlanks(text), leadingBlanks(english));
      EXPECT_EQ(trailingBlanks(text), trailingBlanks(english));
      EXPECT_EQ(endsWithColon(text), endsWithColon(english));
      EXPECT_EQ(accessKeys(text), accessKeys(english));
    }
  }
}

struct Spot {
  const char* name;
  int textId;
  const char* language;
  const char* text;
};

TEST_F(LangDb, SaysWhatTheWindowsMean) {
  const Spot spots[] = {
      {"calculate, English", 1032, "ENG", "Calculate"},
      {"calculate, French", 1032, "FRE", "Calculer"},
      {"calculate, Swedish", 1032, "SWE", "Beräkna"},
      {"calculate, German", 1032, "GER", "Berechnen"},
      {"calculate, Portuguese", 1032, "POR", "Calcular"},
      {"calculate, Danish", 1032, "DAN", "Beregn"},
      {"calculate, Dutch", 1032, "DUT", "Berekenen"},
      {"calculate, Spanish", 1032, "SPA", "Calcular"},
      {"calculate, Polish", 1032, "POL", "Oblicz"},
      {"calculate, Italian", 1032, "ITA", "Calcola"},
      {"calculate, Czech", 1032, "CZE", "Vypočítat"},
      {"calculate, Finnish", 1032, "FIN", "Laske"},
      {"metric, English", 1045, "ENG", "Metric"},
      {"inch, English", 1046, "ENG", "Inch"},
      {"metric, German", 1045, "GER", "Metrisch"},
      {"inch, German", 1046, "GER", "Zoll"},
      {"metric, French", 1045, "FRE", "Métrique"},
      {"inch, French", 1046, "FRE", "Pouce"},
      {"inch, Swedish", 1046, "SWE", "Tum"},
      {"inch, Spanish", 1046, "SPA", "Pulgada"},
      {"inch, Italian", 1046, "ITA", "Pollice"},
      {"inch, Finnish", 1046, "FIN", "Tuuma"},
      {"unit menu, English", 1044, "ENG", "Metric/Inch "},
      {"revolution word, German", 1263, "GER", "U"},
      {"cutting speed label, English", 1047, "ENG", "Cutting speed (Vc): "},
      {"back button keeps its arrows", 1168, "GER", "<<  Zurück"},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.name);
    // string_view compares by content, so the code is found by its letters; its place in
    // kLanguages is also the index into the row. A new spot needs one of the twelve codes.
    const auto column = std::find(kLanguages.begin(), kLanguages.end(), spot.language) - kLanguages.begin();
    ASSERT_TRUE(rows_.count(spot.textId));
    EXPECT_EQ(rows_.at(spot.textId)[column].value_or(""), spot.text);
  }
}

// The drilling window turns a text ending in "40 C" into "40° C"; every language must end so.
TEST_F(LangDb, CoolantTemperatureNoteEndsInFortyDegrees) {
  ASSERT_TRUE(rows_.count(1175));
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string text = rows_.at(1175)[i].value_or("");
    // The length is tested first, since size() - 4 would wrap around for a shorter text.
    EXPECT_TRUE(text.size() >= 4 && text.compare(text.size() - 4, 4, "40 C") == 0)
        << kLanguages[i] << ": " << text;
  }
}

}  // namespace
