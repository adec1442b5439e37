// SPDX-License-Identifier: MIT
// The settings store: reads and writes keys of the settings file "COMQuorix.ini".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/automation/Variant.h"

// Where the settings file lives: "COMQuorix.ini" in the program folder when that folder is writable,
// else in "COMQuorix/" under the user's configuration folder ($XDG_CONFIG_HOME when it is an
// absolute path, else $HOME/.config).
std::filesystem::path settingsFilePath(const std::filesystem::path& programFolder, bool programFolderWritable,
                                       std::string_view xdgConfigHome, std::string_view home);
// The same for this process: the folder's writability and the environment as they are now.
std::filesystem::path settingsFilePath(const std::filesystem::path& programFolder);

class clsIniFile {
 public:
  // Full path of the settings file; empty until CreateIni names it.
  const std::string& INIFile() const { return INIFile_; }
  void setINIFile(std::string path) { INIFile_ = std::move(path); }

  // Names the settings file for the program in the given folder (settingsFilePath).
  void CreateIni(const std::filesystem::path& programFolder);

  // The key's value as text, read whole; the default, converted to text as the runtime converts
  // any value (True gives "True", 0 gives "0"), when the key, section or file is missing or no file
  // is named yet.
  std::string GetFile(std::string_view section, std::string_view key,
                      const automation::Variant& defaultValue) const;

  // Stores the value; a failure is not reported (the write is lost), as is a write before CreateIni
  // or a value with a line break.
  void WriteFile(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::string INIFile_;
};
