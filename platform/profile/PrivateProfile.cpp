// SPDX-License-Identifier: MIT
#include "platform/profile/PrivateProfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/profile/IniDocument.h"

namespace profile {
namespace fs = std::filesystem;
namespace {

// The file's text; "" when it does not exist; nullopt when it exists but cannot be read.
std::optional<std::string> readText(const fs::path& file) {
  std::error_code error;
  fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) return std::string();
  if (error || status.type() != fs::file_type::regular) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes the text beside the file and renames it over the file; the old file keeps its permissions.
bool replaceFile(const fs::path& file, const std::string& text) {
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  struct stat old {};
  mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(pattern.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(pattern.c_str());
  return ok;
}

bool hasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::string getPrivateProfileString(const fs::path& file, std::string_view section, std::string_view key,
                                    std::string_view defaultValue) {
  if (file.empty()) return std::string(defaultValue);
  std::optional<std::string> text = readText(file);
  if (!text) return std::string(defaultValue);
  std::optional<std::string> value = IniDocument(*text).value(section, key);
  return value ? *value : std::string(defaultValue);
}

bool writePrivateProfileString(const fs::path& file, std::string_view section, std::string_view key,
                               std::string_view value) {
  if (file.empty() || section.empty() || key.empty()) return false;
  if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) return false;
  std::optional<std::string> text = readText(file);
  if (!text) return false;
  IniDocument document(*text);
  document.setValue(section, key, value);
  return replaceFile(file, document.text());
}

}  // namespace profile
