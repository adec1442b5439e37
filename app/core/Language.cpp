// SPDX-License-Identifier: MIT
#include "app/core/Language.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/core/ProgramTexts.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/dao/DaoError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/runtime/Conversions.h"

namespace modQuorix {

namespace {

constexpr int ElementIdOffset = 1500;

// The language column is the one part of the query that cannot be bound: only a known code gets in.
std::string textQueryFor(const std::string& language) {
  if (!IsLanguageCode(language))
    automation::raise(automation::err::InvalidProcedureCall, ProgramTitle,
                      "The language code is not one of the program's twelve languages.");
  return "Select " + language + " From tblContentMatrix Where ElementID = ?";
}

// The texts of one language of one opened language database: its query prepared once, each text read
// once. A window translates hundreds of texts at every load and language change.
struct LanguageTexts {
  dao::Database database;
  std::string language;
  dao::QueryDef query;
  std::unordered_map<int16_t, std::string> texts;
};

LanguageTexts& textsOf(const dao::Database& database, const std::string& language) {
  static LanguageTexts cache;
  if (!(cache.database == database) || !database.isOpen() || cache.language != language) {
    dao::QueryDef query = database.createQueryDef(textQueryFor(language));
    cache = LanguageTexts{database, language, std::move(query), {}};
  }
  return cache;
}

// How many of the program's texts the database lacks; at least the one found missing.
std::size_t missingTexts(const dao::Database& database) {
  std::unordered_set<int32_t> held;
  try {
    dao::Recordset rows = database.createQueryDef("Select ElementID From tblContentMatrix").openRecordset();
    for (; !rows.eof(); rows.moveNext()) held.insert(rows.fields(0).toLong());
  } catch (const automation::AutomationError&) {
    // Counted as lacking everything; the message still comes once.
  }
  const auto ids = ProgramElementIds();
  const auto missing = std::count_if(ids.begin(), ids.end(), [&](int16_t id) { return !held.contains(id); });
  return std::max<std::size_t>(static_cast<std::size_t>(missing), 1);
}

// A database that lacks texts says so once per run, however many texts, windows and language changes
// meet a gap: one box per text made a window take minutes to open.
void reportMissingTexts(const dao::Database& database) {
  static dao::Database reportedIn;
  if (reportedIn == database) return;
  reportedIn = database;
  forms::Application::current().beep();
  forms::msgBox(MissingTextsMessage(missingTexts(database), database.name()));
}

std::string lookUp(int16_t elementId) {
  LanguageTexts& cache = textsOf(gdbLang, gsLanguage);
  if (auto known = cache.texts.find(elementId); known != cache.texts.end()) return known->second;
  cache.query.setParameter(0, automation::Variant(static_cast<int32_t>(elementId)));
  dao::Recordset grsText = cache.query.openRecordset();
  if (grsText.eof()) {
    reportMissingTexts(gdbLang);
    return cache.texts.emplace(elementId, MissingTextPlaceholder(elementId)).first->second;
  }
  const automation::Variant value = grsText.fields(0);
  grsText.close();
  return cache.texts.emplace(elementId, value.isNull() ? std::string() : value.toString()).first->second;
}

forms::Menu& languageItem(forms::Form& window, std::string_view code) {
  return window.require<forms::Menu>("mnu" + std::string(code));
}

}  // namespace

std::string MissingTextPlaceholder(int elementId) {
  return "[" + std::to_string(elementId) + "]";
}

std::string MissingTextsMessage(std::size_t count, const std::string& database) {
  return "The language database " + database + " lacks " + std::to_string(count) +
         " of the program's texts; each shows its number in square brackets in its place.";
}

bool IsLanguageCode(std::string_view code) {
  return std::find(LanguageCodes.begin(), LanguageCodes.end(), code) != LanguageCodes.end();
}

std::string GetText(int16_t id) {
  try {
    const int16_t elementId = runtime::toInteger(static_cast<double>(id) + ElementIdOffset);
    return lookUp(elementId);
  } catch (const std::exception& error) {
    ShowError(error);
    return {};
  }
}

void RequireLanguageTexts(const dao::Database& database, std::string_view language) {
  const std::string column = IsLanguageCode(language) ? std::string(language) : "ENG";
  bool holdsText = false;
  try {
    dao::QueryDef query = database.createQueryDef(textQueryFor(column));
    query.setParameter(0, automation::Variant(static_cast<int32_t>(MainWindowCaptionText + ElementIdOffset)));
    dao::Recordset row = query.openRecordset();
    holdsText = !row.eof() && !row.fields(0).isNull() && !row.fields(0).toString().empty();
  } catch (const automation::AutomationError&) {
    // A table without the language's column, or with columns of another kind: no texts either.
  }
  if (!holdsText) dao::raiseDao(dao::err::UnrecognizedFormat, "DAO.Database", database.name());
}

void CheckLanguageMenu(forms::Form& window) {
  if (!IsLanguageCode(gsLanguage)) gsLanguage = "ENG";
  languageItem(window, gsLanguage).setChecked(true);
}

void SetLanguage(forms::Form& window, std::string_view code) {
  gsLanguage = std::string(code);
  for (std::string_view item : LanguageCodes) languageItem(window, item).setChecked(item == code);
  LocalizeForm(window);
}

void SetLanguageENG(forms::Form& window) {
  SetLanguage(window, "ENG");
}
void SetLanguageFRE(forms::Form& window) {
  SetLanguage(window, "FRE");
}
void SetLanguageSWE(forms::Form& window) {
  SetLanguage(window, "SWE");
}
void SetLanguageGER(forms::Form& window) {
  SetLanguage(window, "GER");
}
void SetLanguagePOR(forms::Form& window) {
  SetLanguage(window, "POR");
}
void SetLanguageDAN(forms::Form& window) {
  SetLanguage(window, "DAN");
}
void SetLanguageDUT(forms::Form& window) {
  SetLanguage(window, "DUT");
}
void SetLanguageSPA(forms::Form& window) {
  SetLanguage(window, "SPA");
}
void SetLanguagePOL(forms::Form& window) {
  SetLanguage(window, "POL");
}
void SetLanguageITA(forms::Form& window) {
  SetLanguage(window, "ITA");
}
void SetLanguageCZE(forms::Form& window) {
  SetLanguage(window, "CZE");
}
void SetLanguageFIN(forms::Form& window) {
  SetLanguage(window, "FIN");
}

}  // namespace modQuorix
