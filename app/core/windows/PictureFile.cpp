// SPDX-License-Identifier: MIT
// The file of a help picture: a name relative to the picture folder, which it may not leave.
#include "app/core/windows/PictureFile.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/automation/AutomationError.h"

namespace {

bool hasDriveLetter(const std::string& name) {
  return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

}  // namespace

std::filesystem::path PictureFile(const std::filesystem::path& pictureFolder, std::string_view relativeName) {
  std::string name(relativeName);
  std::replace(name.begin(), name.end(), '\\', '/');
  const std::filesystem::path relative(name);
  bool leaves = relative.is_absolute() || relative.has_root_directory() || hasDriveLetter(name);
  for (const auto& part : relative) leaves = leaves || part == "..";
  if (leaves)
    automation::raise(automation::err::PathFileAccess, "ShowPicture",
                      "The picture \"" + std::string(relativeName) + "\" is not inside the picture folder.");
  return pictureFolder / relative;
}
