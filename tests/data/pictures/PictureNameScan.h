// SPDX-License-Identifier: MIT
// Finds the picture files that the program's own sources name, so that a test can look for each one
// where the program will: help pictures under the picture folder, icons in the program folder.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace picture_names {

// The string literals of a C++ source, their escapes decoded ("Turning\\t1_Kr.gif" gives
// Turning\t1_Kr.gif); comments and character literals are passed over, raw literals taken whole.
std::vector<std::string> stringLiterals(std::string_view source);

// Help pictures: literals that name a picture file in one of the picture folder's subfolders
// ("Turning\t1_Kr.gif", "Milling/round.gif"), written as they stand.
std::set<std::string> helpPicturesInSource(std::string_view source);
// Icons of the program folder: literals that are an icon file's name ("KappaR.ico").
std::set<std::string> iconsInSource(std::string_view source);

// The same over every C++ source and header below root.
std::set<std::string> scanHelpPictures(const std::filesystem::path& root);
std::set<std::string> scanIcons(const std::filesystem::path& root);

}  // namespace picture_names
