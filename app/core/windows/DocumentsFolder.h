// SPDX-License-Identifier: MIT
// The user's documents folder, where a first report is saved.
#pragma once

#include <filesystem>
#include <string_view>

// The documents folder of the desktop's user folders (XDG_DOCUMENTS_DIR in user-dirs.dirs under
// `xdgConfigHome`, else under `home`/.config), else `home`/Documents where it exists, else `home`.
// Empty when there is no home either.
std::filesystem::path documentsFolder(std::string_view xdgConfigHome, std::string_view home);
// The same for this process's environment.
std::filesystem::path documentsFolder();
