// SPDX-License-Identifier: MIT
// Find criteria on a recordset's rows: any text is parsed and evaluated, or refused with one of the
// engine's errors; nothing else may happen (no crash, no exhausted stack, no other exception).
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/automation/AutomationError.h"
#include "platform/dao/Criteria.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using automation::Variant;
  static const std::vector<std::string> fields = {"QRG_ID", "Grade_ID", "Area", "VCA_wet", "TLIFE"};
  static const std::vector<std::vector<Variant>> rows = {
      {Variant(1), Variant("TC20"), Variant("VN"), Variant(2.4), Variant(15)},
      {Variant(2), Variant("O'Neil"), Variant("VH"), Variant::null(), Variant(0)},
      {Variant(3), Variant(""), Variant::null(), Variant(-1.5), Variant::null()},
  };
  try {
    const dao::Criteria criteria(fuzz::text(data, size), fields);
    for (const auto& row : rows) {
      try {
        criteria.matches(row);
      } catch (const automation::AutomationError& e) {
        FUZZ_CHECK(e.number() == 3464);  // a text compared with a number
      }
    }
  } catch (const automation::AutomationError& e) {
    FUZZ_CHECK(e.number() == 3077 || e.number() == 3070);
  }
  return 0;
}
