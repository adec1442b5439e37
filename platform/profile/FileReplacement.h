// SPDX-License-Identifier: MIT
// Replacing the whole text of a small file so that readers only ever see the old or the new text, and
// a process killed half-way leaves one temporary file at most.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The file that a path names in the end: its symbolic links followed (a relative link from the link's
// folder); the path itself when it is no link. A dangling link gives the file it would name.
std::filesystem::path linkTarget(const std::filesystem::path& file);

// The folder that holds the file ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path& file);

// An existing regular file that nobody may write (no write permission bit, or none for this user).
bool isReadOnlyFile(const std::filesystem::path& file);

// The file's whole text; "" when it does not exist; nullopt, with the reason, when it cannot be read
// (a folder or a device in its place, no permission).
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string& reason);

// Writers of one folder take turns: an advisory lock on the folder, held while the object lives. Where
// the folder cannot be locked (a file system without locks) the writer goes on without its turn.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

// The temporary file of `file`: ".NAME.saving" beside it.
std::filesystem::path temporaryFileOf(const std::filesystem::path& file);
// True for the temporary names of `fileName` that this and earlier versions wrote: "." + fileName +
// "." + six letters or digits.
bool isTemporaryNameOf(std::string_view name, std::string_view fileName);

// Writes the text into the temporary file and renames it over `file` (not a link: give its target);
// the file keeps its permissions (a new one gets rw-r--r--). The caller holds the folder's turn. On
// failure the file is as it was, no temporary file stays, and `reason` tells why.
bool replaceFileText(const std::filesystem::path& file, std::string_view text, std::string& reason);

// Removes temporary files of `file` last written before `olderThan`, in the folder's turn.
void removeStaleTemporaries(const std::filesystem::path& file, std::filesystem::file_time_type olderThan);

}  // namespace profile
