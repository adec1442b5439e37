// SPDX-License-Identifier: MIT
// The file of a help picture: a name relative to the picture folder, which it may not leave.
#pragma once

#include <filesystem>
#include <string_view>

// The picture folder joined with the relative name; backslashes in the name separate folders
// ("Turning\t1_Kr.gif"). A name that is absolute or climbs out of the folder with ".." raises 75
// (path/file access error): names come from settings and database values.
std::filesystem::path PictureFile(const std::filesystem::path& pictureFolder, std::string_view relativeName);
