// SPDX-License-Identifier: MIT
// A process that uses the settings store as the calculator does, for the tests that kill it:
//   settings_writer FOLDER start   names the settings file in FOLDER (which clears what killed writers
//                                  left) and ends
//   settings_writer FOLDER write   then writes one key again and again until it is killed
#include <cstring>
#include <string>

#include "app/core/clsIniFile.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  clsIniFile ini;
  ini.CreateIni(argv[1]);
  if (std::strcmp(argv[2], "write") != 0) return 0;
  for (long i = 0;; ++i) ini.WriteFile("Settings", "Counter", std::to_string(i));
}
