// SPDX-License-Identifier: MIT
// What the render tools of the calculator windows share: their options and the module state of the
// program's own databases, language and pictures, with a settings file of the tool's own.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "support/TemporaryFolder.h"

namespace windowtool {

using Options = std::map<std::string, std::string>;

inline std::string option(const Options& options, const std::string& key, const std::string& otherwise) {
  auto it = options.find(key);
  return it == options.end() ? otherwise : it->second;
}

// The program folder's databases, info icon and help pictures, the language of the option "lang"
// and the example values on; the settings the window reads and writes go to a folder of the tool's
// own, removed at its end.
inline void prepareModule(const Options& options, const std::filesystem::path& programFolder) {
  automation::setProgramFolderForTests(programFolder);
  static const testsupport::TemporaryFolder settings("window-tool");
  modQuorix::gIni.CreateIni(settings.path());
  modQuorix::gdbLang = dao::openDatabase(programFolder / "Lang.db");
  modQuorix::gsLanguage = option(options, "lang", "ENG");
  modQuorix::gsDataDB = (programFolder / "Calculate.db").string();
  modQuorix::gdbData = dao::openDatabase(modQuorix::gsDataDB);
  modQuorix::gsInfoIcon = (programFolder / "InfoIcon.ico").string();
  modQuorix::gsPicPath = (programFolder / "Help").string();
  modQuorix::gbShowDefault = true;
}

}  // namespace windowtool
