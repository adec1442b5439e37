// SPDX-License-Identifier: MIT
#include "platform/profile/PrivateProfile.h"

#include <optional>

#include "platform/files/FileReplacement.h"
#include "platform/profile/IniDocument.h"

namespace profile {
namespace fs = std::filesystem;
using files::FolderLock;
using files::folderOf;
using files::isReadOnlyFile;
using files::linkTarget;
using files::readWholeFile;
using files::removeStaleTemporaries;
using files::replaceFileText;
namespace {

// One CR or LF is enough to refuse a text: a value made of "1", a line feed and "[Other]" would
// put a section header of its own into the file.
bool hasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::string getPrivateProfileString(const fs::path& file, std::string_view section, std::string_view key,
                                    std::string_view defaultValue) {
  if (file.empty()) return std::string(defaultValue);
  std::string ignored;
  std::optional<std::string> text = readWholeFile(file, ignored);
  // The reason for a failed read is dropped here: the caller gets the default and cannot tell an
  // unreadable file from a missing key.
  if (!text) return std::string(defaultValue);
  std::optional<std::string> value = IniDocument(*text).value(section, key);
  // A key with nothing after its "=" gives an empty string, not the default; only a missing
  // section or key leaves the optional unset.
  return value ? *value : std::string(defaultValue);
}

WriteResult writePrivateProfileString(const fs::path& file, std::string_view section, std::string_view key,
                                      std::string_view value) {
  using Status = WriteResult::Status;
  if (file.empty() || section.empty() || key.empty()) return {Status::Refused, {}};
  if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) return {Status::Refused, {}};
  // Resolved before anything else, so that the permission check, the lock, the read and the
  // replacement all work on the same path.
  const fs::path target = linkTarget(file);
  if (isReadOnlyFile(target)) return {Status::ReadOnly, {}};
  // Read, change and replace in one turn, so that no other writer's key is lost in between.
  FolderLock turn(folderOf(target));
  std::string reason;
  std::optional<std::string> text = readWholeFile(target, reason);
  if (!text) return {Status::Failed, reason};
  IniDocument document(*text);
  document.setValue(section, key, value);
  if (!replaceFileText(target, document.text(), reason)) return {Status::Failed, reason};
  return {Status::Written, {}};
}

void removeStaleTemporaryFiles(const fs::path& file, fs::file_time_type olderThan) {
  removeStaleTemporaries(file, olderThan);
  const fs::path target = linkTarget(file);
  // Without a link both paths are equal and the first pass has done the work.
  if (target != file) removeStaleTemporaries(target, olderThan);
}

}  // namespace profile
