// SPDX-License-Identifier: MIT
#include "app/core/clsIniFile.h"

#include <unistd.h>

#include <cstdlib>

#include "app/core/SharedHelpers.h"
#include "platform/automation/AutomationError.h"
#include "platform/profile/PrivateProfile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProgramTitle = "COMQuorix";

// Temporary files older than this were left by processes that ended during a write.
const fs::file_time_type ProcessStart = fs::file_time_type::clock::now();

std::string fileName() {
  return std::string(kProgramTitle) + ".ini";
}

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The write, in the file's folder made first where it is missing. A folder that cannot be made is the
// cause to tell (a read-only file system, say), not the missing folder that the write then meets.
profile::WriteResult writeInItsFolder(const fs::path& file, std::string_view section, std::string_view key,
                                      std::string_view value) {
  std::error_code folderError;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
  if (folderError) return {profile::WriteResult::Status::Failed, folderError.message()};
  return profile::writePrivateProfileString(file, section, key, value);
}

}  // namespace

fs::path settingsFilePath(const fs::path& programFolder, bool programFolderWritable,
                          std::string_view xdgConfigHome, std::string_view home) {
  if (programFolderWritable) return programFolder / fileName();
  fs::path configHome;
  if (!xdgConfigHome.empty() && fs::path(xdgConfigHome).is_absolute())
    configHome = xdgConfigHome;
  else if (!home.empty())
    configHome = fs::path(home) / ".config";
  else
    return programFolder / fileName();  // nowhere better: reads give defaults, writes are lost
  return configHome / kProgramTitle / fileName();
}

fs::path settingsFilePath(const fs::path& programFolder) {
  bool writable = ::access(programFolder.c_str(), W_OK | X_OK) == 0;
  return settingsFilePath(programFolder, writable, environment("XDG_CONFIG_HOME"), environment("HOME"));
}

void clsIniFile::CreateIni(const fs::path& programFolder) {
  INIFile_ = settingsFilePath(programFolder).string();
  profile::removeStaleTemporaryFiles(INIFile_, ProcessStart);
}

std::string clsIniFile::GetFile(std::string_view section, std::string_view key,
                                const automation::Variant& defaultValue) const {
  return profile::getPrivateProfileString(INIFile_, section, key, defaultValue.toString());
}

void clsIniFile::WriteFile(std::string_view section, std::string_view key, std::string_view value) const {
  if (INIFile_.empty()) return;
  // A value that is there already is not written again: every write is flushed to the disk, and the
  // windows write their choices back at each start and switch. No stored value holds a line break,
  // so that default marks a key that is missing.
  if (profile::getPrivateProfileString(INIFile_, section, key, "\n") == value) return;
  const profile::WriteResult result = writeInItsFolder(INIFile_, section, key, value);
  if (result.status != profile::WriteResult::Status::Failed || writeFailureShown_) return;
  writeFailureShown_ = true;
  modQuorix::ShowError(automation::err::PathFileAccess,
                       "The settings cannot be saved in " + INIFile_ + ": " + result.reason +
                           ". The program goes on; changed settings are not kept.");
}
