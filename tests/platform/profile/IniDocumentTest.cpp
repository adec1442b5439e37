// SPDX-License-Identifier: MIT
// Reading and changing the lines of an INI text.
#include "platform/profile/IniDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace profile {
namespace {

// Looks up values in an INI text and changes them, comparing each result with the exact expected
// text. This sample serves the table of reads and puts the awkward lines side by side: a commented
// key above a live one, quotes that match and quotes that do not, a key before any section and a
// bracket left open. The write tests bring their own small texts, since each write changes its
// document.
const char* const kSettings =
    "; settings of the calculator\n"
    "Orphan=before any section\n"
    "[Settings]\n"
    "DataDB = /opt/calc/Calculate.db \n"
    ";Lang=GER\n"
    "lang=FRE\n"
    "Quoted = \"  spaced  \"\n"
    "Single='x'\n"
    "Mismatched=\"x'\n"
    "Empty=\n"
    "Formula=a=b\n"
    "a line without an equals sign\n"
    "\n"
    "[ Material ]\n"
    "QRG=11.20\n"
    "[Broken\n"
    "Key=value\n";

TEST(IniDocumentTest, ReadsValues) {
  struct Case {
    const char* name;
    const char* section;
    const char* key;
    // nullopt means that the key was not found, while an empty string means that it stands there
    // with nothing after the equals sign.
    std::optional<std::string> expected;
  } cases[] = {
      {"value without surrounding blanks", "Settings", "DataDB", "/opt/calc/Calculate.db"},
      {"section and key without regard to case", "SETTINGS", "LANG", "FRE"},
      {"a commented key is not read", "Settings", ";Lang", std::nullopt},
      {"enclosing double quotes dropped, inner blanks kept", "Settings", "Quoted", "  spaced  "},
      {"enclosing single quotes dropped", "Settings", "Single", "x"},
      {"quotes that do not match stay", "Settings", "Mismatched", "\"x'"},
      {"an empty value is a value", "Settings", "Empty", ""},
      {"only the first equals sign separates", "Settings", "Formula", "a=b"},
      {"section name without surrounding blanks", "material", "qrg", "11.20"},
      {"key of another section", "Material", "Lang", std::nullopt},
      {"key before any section belongs to none", "Settings", "Orphan", std::nullopt},
      {"missing section", "Tools", "Lang", std::nullopt},
      {"a bracket never closed opens no section", "Broken", "Key", std::nullopt},
  };
  IniDocument document(kSettings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(document.value(c.section, c.key), c.expected);
  }
}

TEST(IniDocumentTest, ReadsLongValuesWhole) {
  // 5 + 300 + 13 = 318 characters, more than a buffer of 256 could hold.
  std::string path = "/srv/" + std::string(300, 'p') + "/Calculate.db";
  IniDocument document("[Settings]\nDataDB=" + path + "\n");
  EXPECT_EQ(document.value("Settings", "DataDB"), path);
}

TEST(IniDocumentTest, WritesKeepEveryOtherLine) {
  struct Case {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    // The whole text after the write, so a change to any other line, blank line or line ending
    // fails the row. Where the last line had no line end, as in "Lang=ENG" before a new section,
    // it gets one.
    const char* after;
  } cases[] = {
      {"empty text gets section and key", "", "Settings", "Metric", "True", "[Settings]\nMetric=True\n"},
      {"value replaced, the file's spelling of the key kept",
       "[Settings]\n; note\nmetric = False\nLang=ENG\n", "SETTINGS", "Metric", "True",
       "[Settings]\n; note\nmetric=True\nLang=ENG\n"},
      {"new key after the section's last filled line", "[Settings]\nLang=ENG\n\n[Material]\nQRG=\n",
       "Settings", "Metric", "True", "[Settings]\nLang=ENG\nMetric=True\n\n[Material]\nQRG=\n"},
      {"new key in a section that holds only comments", "[Settings]\n; nothing yet\n", "Settings", "Lang",
       "GER", "[Settings]\n; nothing yet\nLang=GER\n"},
      {"new section at the end after a blank line", "; kept\n[Settings]\nLang=ENG", "Material", "QRG",
       "11.20", "; kept\n[Settings]\nLang=ENG\n\n[Material]\nQRG=11.20\n"},
      {"a commented key is not replaced", "[Settings]\n;Lang=GER\n", "Settings", "Lang", "FRE",
       "[Settings]\n;Lang=GER\nLang=FRE\n"},
      {"an unclosed bracket hides no later section", "[Settings\nLang=GER\n[Settings]\nLang=FRE\n",
       "Settings", "Lang", "ENG", "[Settings\nLang=GER\n[Settings]\nLang=ENG\n"},
      {"CR LF endings stay CR LF", "[Settings]\r\nLang=ENG\r\n", "Settings", "Metric", "False",
       "[Settings]\r\nLang=ENG\r\nMetric=False\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IniDocument document(c.before);
    // Section and key are matched without regard to case, as in reading, but the line is written
    // anew: "metric = False" becomes "metric=True", with the old spelling and without the blanks.
    // A new key goes above the blank lines that close its section, so it lands between "Lang=ENG"
    // and the gap before [Material]. An added line takes the line ending of the text, CR LF in the
    // last row.
    document.setValue(c.section, c.key, c.value);
    EXPECT_EQ(document.text(), c.after);
  }
}

}  // namespace
}  // namespace profile
