// SPDX-License-Identifier: MIT
// A copy of the program's material database with one more standard of many materials, spread over
// the groups that have turning data, for list fills at a size the shipped data does not reach.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

inline constexpr const char* GeneratedStandard = "GENERATED";

// Copies `programDatabase` into `folder` with `materials` more materials and returns the copy's path.
// Raises std::runtime_error on failure.
std::filesystem::path writeMaterialDatabase(const std::filesystem::path& programDatabase,
                                            const std::filesystem::path& folder, int materials);

}  // namespace testsupport
