// SPDX-License-Identifier: MIT
// The private-profile functions over an INI file: one value read or written per call, the file opened
// and closed each time, nothing cached.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace profile {

// The value of the key in the section (both found without regard to case), read whole; the default
// when the file, the section or the key is missing or the file cannot be read, or the path is empty.
std::string getPrivateProfileString(const std::filesystem::path& file, std::string_view section,
                                    std::string_view key, std::string_view defaultValue);

struct WriteResult {
  enum class Status {
    Written,
    ReadOnly,  // the file has no write permission: left as it is, on purpose of its owner
    Refused,   // no file named, an empty section or key, or a line break in one of the texts
    Failed,    // the file or its folder cannot be read or written (a folder in its place, a full disk)
  };
  Status status;
  std::string reason;  // Failed: why, in the system's words

  bool written() const { return status == Status::Written; }
};

// Stores the value under the key, creating the file, the section or the key as needed; every other
// line of the file stays as it is. The new text goes to a temporary file beside the file, which is
// then renamed over it, so the file is always either the old or the new whole text. A symbolic link
// is written through: the temporary file lies beside the link's target, which is replaced, and the
// link stays. The temporary file has one name per file (`.NAME.saving`) and writers of one folder
// take turns, so a process killed while writing leaves at most that one file behind.
WriteResult writePrivateProfileString(const std::filesystem::path& file, std::string_view section,
                                      std::string_view key, std::string_view value);

// Removes what writes of `file` left behind when their process was killed: files named "." + the
// file's name + "." + six letters or digits beside the file and beside its target, last written before
// `olderThan` (the start of the process that calls it). A write in progress is waited for.
void removeStaleTemporaryFiles(const std::filesystem::path& file, std::filesystem::file_time_type olderThan);

}  // namespace profile
