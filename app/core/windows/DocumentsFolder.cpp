// SPDX-License-Identifier: MIT
#include "app/core/windows/DocumentsFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Finds the documents folder by trying the desktop's user-dirs file, then a Documents folder in
// the home, then the home itself. The two-argument form does the work from given values, and the
// other feeds it the process environment.
std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  // A string_view must not be built from the null that getenv returns for an unset variable.
  return value ? value : "";
}

// A line `XDG_DOCUMENTS_DIR="$HOME/Documents"` or with an absolute path; a folder equal to the home is
// the desktop's way of saying it has none.
std::optional<fs::path> documentsEntry(const fs::path& userDirs, const fs::path& home) {
  // A file that cannot be opened yields no lines, so the result is nullopt.
  std::ifstream file(userDirs);
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(key) || !line.ends_with('"')) continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    fs::path folder;
    if (value.starts_with("$HOME"))
      folder = home / fs::path(value.substr(5)).relative_path();
    else if (fs::path(value).is_absolute())
      folder = value;
    else
      continue;
    // Appending an empty part gives both paths a trailing slash, so "/home/u" and "/home/u/"
    // compare equal.
    if ((folder / "").lexically_normal() == (home / "").lexically_normal()) return std::nullopt;
    return folder;
  }
  return std::nullopt;
}

}  // namespace

fs::path documentsFolder(std::string_view xdgConfigHome, std::string_view home) {
  if (home.empty()) return {};
  const fs::path homeFolder(home);
  const fs::path configHome = !xdgConfigHome.empty() && fs::path(xdgConfigHome).is_absolute()
                                  ? fs::path(xdgConfigHome)
                                  : homeFolder / ".config";
  std::error_code error;
  // The error_code overload makes an unreadable or missing folder count as false instead of
  // throwing.
  if (auto folder = documentsEntry(configHome / "user-dirs.dirs", homeFolder);
      folder && fs::is_directory(*folder, error))
    return *folder;
  if (fs::is_directory(homeFolder / "Documents", error)) return homeFolder / "Documents";
  return homeFolder;
}

fs::path documentsFolder() {
  return documentsFolder(environment("XDG_CONFIG_HOME"), environment("HOME"));
}
