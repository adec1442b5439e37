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

// Stores the value under the key, creating the file, the section or the key as needed; every other
// line of the file stays as it is. The new text goes to a temporary file beside the old one, which is
// then renamed over it, so the file is always either the old or the new whole text.
// Returns false and changes nothing when the path is empty, the section or key is empty, a line break
// stands in the section, key or value (it could add lines of its own), or the file cannot be read
// or replaced.
bool writePrivateProfileString(const std::filesystem::path& file, std::string_view section,
                               std::string_view key, std::string_view value);

}  // namespace profile
