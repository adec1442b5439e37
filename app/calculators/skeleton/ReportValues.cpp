// SPDX-License-Identifier: MIT
// What the print sheet and the rich-text report of a calculator window write besides the window's own
// captions and texts: the date, texts in capitals, values with their units, the group's description.
#include "app/calculators/skeleton/ReportValues.h"

#include <locale.h>
#include <wctype.h>

#include <chrono>
#include <ctime>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Label.h"
#include "platform/text/Utf8.h"

namespace {

constexpr char32_t MicroSign = U'\u00B5';
constexpr char32_t SharpS = U'\u00DF';

// The Unicode letter cases of the C library, whatever locale the program runs in.
locale_t unicodeCases() {
  static const locale_t cases = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return cases;
}

char32_t upper(char32_t c) {
  if (c == MicroSign || c == SharpS) return c;
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - (U'a' - U'A') : c;
  const locale_t cases = unicodeCases();
  if (!cases) return c;
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), cases));
}

constexpr const char* DescriptionQuery =
    "SELECT rwkl_vOlmara_QRGdescription.Text "
    "FROM rwkl_tblMaterial_Data "
    "INNER JOIN rwkl_vOlmara_QRGdescription ON rwkl_tblMaterial_Data.QRG_ID = "
    "rwkl_vOlmara_QRGdescription.QRG_ID "
    "Where (rwkl_vOlmara_QRGdescription.LangID = ?) And (rwkl_tblMaterial_Data.QRG_Name = ?)";

}  // namespace

std::string TodayText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d", &local));
}

std::string UpperCase(std::string_view text) {
  std::u32string characters = text::decodeUtf8(text);
  for (char32_t& c : characters) c = upper(c);
  return text::encodeUtf8(characters);
}

std::string WithUnit(const std::string& value, const forms::Label& unit) {
  return value + " " + unit.caption();
}

// The group is the one the group recordset stands on: the chosen group, or the group of the chosen
// material, whose choice leaves the group list without a selection. Both values are bound.
std::optional<std::string> CalculatorForm::GroupDescription() const {
  if (!rsQRG || rsQRG.eof() || rsQRG.bof()) return std::nullopt;
  const automation::Variant group = rsQRG.fields("QRG_Name");
  if (group.isNull()) return std::nullopt;
  try {
    dao::QueryDef query = modQuorix::gdbData.createQueryDef(DescriptionQuery);
    query.setParameter(0, automation::Variant(modQuorix::gsLanguage));
    query.setParameter(1, group);
    dao::Recordset rows = query.openRecordset();
    std::optional<std::string> description;
    if (!rows.eof()) {
      const automation::Variant text = rows.fields("Text");
      description = text.isNull() ? std::string() : text.toString();
    }
    rows.close();
    query.close();
    return description;
  } catch (const automation::AutomationError& e) {
    // A closed object is passed over, as everywhere in the reports: the report goes on without it.
    if (e.number() != automation::err::ObjectClosed) throw;
    return std::nullopt;
  }
}
