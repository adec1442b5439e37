// SPDX-License-Identifier: MIT
// The settings file's reader and writer on any text: a value written reads back, also after the text
// is read again, and every other key keeps its value.
#include <string>

#include "FuzzCheck.h"
#include "platform/profile/IniDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::text(data, size));
  profile::IniDocument document(text);
  const auto materialBefore = document.value("Material", "QRG");
  const auto otherKeyBefore = document.value("Settings", "DataDB");
  document.value("settings", "LANG");
  document.value("", "");

  document.setValue("Settings", "Lang", "FRE");
  FUZZ_CHECK(document.value("SETTINGS", "lang") == "FRE");
  FUZZ_CHECK(document.value("Material", "QRG") == materialBefore);
  FUZZ_CHECK(document.value("Settings", "DataDB") == otherKeyBefore);

  const profile::IniDocument again(document.text());
  FUZZ_CHECK(again.value("Settings", "Lang") == "FRE");
  FUZZ_CHECK(again.value("Material", "QRG") == materialBefore);
  FUZZ_CHECK(again.text() == document.text());
  return 0;
}
