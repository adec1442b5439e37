// SPDX-License-Identifier: MIT
// Replacing the whole content of a file so that readers only ever see the old or the new content, a
// failed write leaves the old file as it was, and a process killed half-way leaves one temporary file
// at most.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace files {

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

// Writes the whole new content at the path it is given (an empty file of that name exists already);
// returns "" when it wrote everything, else the cause of its failure. It may also raise.
using ContentWriter = std::function<std::string(const std::filesystem::path& temporary)>;

// Lets `write` fill the temporary file of `file`, makes it durable and renames it over `file` (not a
// link: give its target); the file keeps its permissions (a new one gets rw-r--r--). The caller holds
// the folder's turn. On failure, or when `write` raises, the file is as it was and no temporary file
// stays; a failure returns false with `reason` telling why, a raise goes on to the caller.
bool replaceFile(const std::filesystem::path& file, const ContentWriter& write, std::string& reason);

// replaceFile with the text as the new content.
bool replaceFileText(const std::filesystem::path& file, std::string_view text, std::string& reason);

// replaceFile for a file the user named: written through a symbolic link into its target, in the
// folder's turn.
bool writeWholeFile(const std::filesystem::path& file, const ContentWriter& write, std::string& reason);
bool writeWholeFileText(const std::filesystem::path& file, std::string_view text, std::string& reason);

// Removes temporary files of `file` last written before `olderThan`, in the folder's turn.
void removeStaleTemporaries(const std::filesystem::path& file, std::filesystem::file_time_type olderThan);

}  // namespace files
