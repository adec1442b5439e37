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

  // Names the settings file for the program in the given folder (settingsFilePath), and removes the
  // temporary files that writes of processes killed before this one started left beside it.
  void CreateIni(const std::filesystem::path& programFolder);

  // The key's value as text, read whole; the default, converted to text as the runtime converts
  // any value (True gives "True", 0 gives "0"), when the key, section or file is missing or no file
  // is named yet.
  std::string GetFile(std::string_view section, std::string_view key,
                      const automation::Variant& defaultValue) const;

  // Stores the value. A write that fails (a folder in the file's place, a full disk) shows the error box
  // with 75 the first time in the life of the store, never again, so that a run of writes gives one
  // message. Nothing is said when no file is named yet (before CreateIni), when the value holds a line
  // break, or when the file is read-only: its owner keeps it as it is, and reads go on working.
  void WriteFile(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::string INIFile_;
  mutable bool writeFailureShown_ = false;
};
