// SPDX-License-Identifier: MIT
// Every look of every window in every language but English: a text that the window carries as a text
// id shows that language's text, also after the language was changed in the window itself. What the
// check sees: no shown text is the English text of a text id that the language translates otherwise,
// but for the few texts that the windows' designs give in English in every language (listed below).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramLooks.h"
#include "WindowTexts.h"
#include "app/core/Language.h"
#include "platform/forms/Menu.h"

namespace {

using looks::Look;
using windowtexts::WindowTexts;

// Texts that stay English in every language: they carry no text id in the window's design.
struct EnglishByDesign {
  const char* window;
  const char* control;
  const char* what;
};
constexpr EnglishByDesign EnglishTexts[] = {
    {"frmCalculations", "(caption)", "the calculation-formulas window's caption"},
    {"frmQRG", "sprQRG", "the pick list's headings: the query's field names"},
    {"frmMilling", "mnuPopUpValues", "the pop-up item \"Hidden values\""},
    {"frmMilling", "lblRes(3)", "the spindle speed's unit \"rpm\" of the unit captions"},
    {"frmBoringRough", "lblParam(1)", "the feed unit \"mm/rev\", \"Inch/rev\""},
    {"frmBoringFine", "lblParam(5)", "the feed unit \"mm/rev\", \"Inch/rev\""},
    {"frmBoringRough", "lblParam(13)", "the unit \"pcs\" of the cutting edges"},
    {"frmThreading", "lblCode", "\"Code\" until a profile code stands there"},
};

bool englishByDesign(const std::string& window, const std::string& key) {
  return std::any_of(std::begin(EnglishTexts), std::end(EnglishTexts), [&](const EnglishByDesign& e) {
    return window == e.window && windowtexts::controlOf(key) == e.control;
  });
}

// The language menu's items are the languages' names in English in every window.
bool languageItem(const std::string& key) {
  const std::string control = windowtexts::controlOf(key);
  return control.size() == 6 && control.rfind("mnu", 0) == 0 &&
         std::find(modQuorix::LanguageCodes.begin(), modQuorix::LanguageCodes.end(), control.substr(3)) !=
             modQuorix::LanguageCodes.end();
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// English text (in small letters) -> its text id, for the ids that `language` translates otherwise.
std::map<std::string, int> untranslatedTexts(const std::string& language) {
  std::map<std::string, int> english;
  sqlite3* db = nullptr;
  sqlite3_open_v2(looks::ProgramLanguageDatabase().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  const std::string sql = "SELECT ElementID, ENG, " + language + " FROM tblContentMatrix";
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr), SQLITE_OK) << sql;
  while (sqlite3_step(query) == SQLITE_ROW) {
    auto column = [&](int i) {
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, i)));
    };
    if (lowerCase(column(1)) != lowerCase(column(2)))
      english[lowerCase(column(1))] = sqlite3_column_int(query, 0) - 1500;
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return english;
}

// "key: 'text' is text 1084 in English" for each shown text left in English; a unit joined to another
// ("mm/rev") counts by its word after the slash.
std::string englishLeft(const Look& look, const WindowTexts& texts,
                        const std::map<std::string, int>& english) {
  std::string found;
  for (const auto& [key, text] : texts) {
    if (languageItem(key) || englishByDesign(look.window, key)) continue;
    const std::size_t slash = text.rfind('/');
    for (const std::string& part :
         {text, slash == std::string::npos ? std::string() : text.substr(slash + 1)}) {
      const auto id = english.find(lowerCase(part));
      if (!part.empty() && id != english.end())
        found += "  " + key + ": '" + text + "' is text " + std::to_string(id->second) + " in English\n";
    }
  }
  return found;
}

// The thread profiles' names in every language, longest first. They are names of the material
// database, not texts of the language database.
std::vector<std::string> threadProfileNames() {
  std::vector<std::string> names;
  sqlite3* db = nullptr;
  const auto calculateDb = looks::ProgramLanguageDatabase().parent_path() / "Calculate.db";
  sqlite3_open_v2(calculateDb.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  const char* sql =
      "SELECT Text FROM rwkl_tblInfoType_Text INNER JOIN Thread_Profile_to_Image "
      "ON Thread_Profile_to_Image.description = rwkl_tblInfoType_Text.Element_ID";
  EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &query, nullptr), SQLITE_OK) << sql;
  while (sqlite3_step(query) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
  sqlite3_finalize(query);
  sqlite3_close(db);
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return names;
}

// The threading window's header holds the profile's name as the choice window showed it, and a
// language item translates the texts around it but not the name: the name is left out of the compare.
std::string withoutProfileName(const Look& look, const std::string& key, std::string text) {
  static const std::vector<std::string> names = threadProfileNames();
  if (look.window != "frmThreading" || key != "lblHeader") return text;
  for (const std::string& name : names)
    if (const std::size_t at = text.find(name); at != std::string::npos)
      return text.replace(at, name.size(), "<profile>");
  return text;
}

class EveryWindow : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EveryWindow, ShowsTheLanguagesTextOfEachTextId) {
  const std::string language(GetParam());
  const std::map<std::string, int> english = untranslatedTexts(language);
  for (const Look& look : looks::ProgramLooks()) {
    looks::OpenedLook opened(look, language);
    ASSERT_NE(opened.window(), nullptr) << look.title();
    EXPECT_EQ(englishLeft(look, windowtexts::windowTexts(*opened.window()), english), "") << look.title();
  }
}

class LanguageChange : public ::testing::TestWithParam<std::string_view> {};

// Opened in English and switched to the language in the window, also after a calculation: the captions
// of a window opened in it.
TEST_P(LanguageChange, ShowsWhatAWindowOpenedInTheLanguageShows) {
  const std::string language(GetParam());
  for (const Look& look : looks::ProgramLooksAndStates()) {
    WindowTexts expected;
    {
      looks::OpenedLook opened(look, language);
      ASSERT_NE(opened.window(), nullptr) << look.title();
      expected = windowtexts::windowTexts(*opened.window());
    }
    looks::OpenedLook opened(look, "ENG");
    auto* item = opened.window()->find<forms::Menu>("mnu" + language);
    if (!item) continue;  // no language menu: the window opens in the program's language
    item->click();
    std::string differences;
    for (const auto& [key, text] : windowtexts::windowTexts(*opened.window())) {
      const auto shown = expected.find(key);
      if (!windowtexts::isCaption(key) || windowtexts::isValue(text) || shown == expected.end()) continue;
      if (withoutProfileName(look, key, shown->second) != withoutProfileName(look, key, text))
        differences += "  " + key + ": '" + text + "', opened: '" + shown->second + "'\n";
    }
    EXPECT_EQ(differences, "") << look.title();
  }
}

std::vector<std::string_view> otherLanguages() {
  std::vector<std::string_view> others(modQuorix::LanguageCodes.begin(), modQuorix::LanguageCodes.end());
  others.erase(std::remove(others.begin(), others.end(), "ENG"), others.end());
  return others;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, ::testing::ValuesIn(otherLanguages()),
                         [](const auto& info) { return std::string(info.param); });
// The language change runs the same refresh in every language: a few with long words and other letters.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageChange, ::testing::Values("GER", "POL", "FIN", "FRE"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
