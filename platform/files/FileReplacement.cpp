// SPDX-License-Identifier: MIT
#include "platform/files/FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace files {
namespace fs = std::filesystem;
namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinks = 40;
constexpr std::string_view TemporarySuffix = "saving";
constexpr size_t TemporarySuffixLength = 6;

std::string systemReason(int error) {
  return std::strerror(error);
}

bool isLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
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

// Removes the temporary file unless it took the place of the file.
class TemporaryFile {
 public:
  explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  void keep() { kept_ = true; }

 private:
  fs::path path_;
  bool kept_ = false;
};

// On the disk before it takes the file's place: a crash right after the rename finds the new content.
std::string makeDurable(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return systemReason(errno);
  const bool ok = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  return ok ? std::string() : systemReason(error);
}

ContentWriter textWriter(std::string_view text) {
  return [text](const fs::path& temporary) -> std::string {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return systemReason(errno);
    bool ok = writeAll(fd, text);
    int error = errno;
    if (::close(fd) != 0 && ok) {
      ok = false;
      error = errno;
    }
    return ok ? std::string() : systemReason(error);
  };
}

}  // namespace

fs::path linkTarget(const fs::path& file) {
  fs::path current = file;
  for (int i = 0; i < MaxLinks; ++i) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) return current;
    fs::path target = fs::read_symlink(current, error);
    if (error) return current;
    current = target.is_absolute() ? target : folderOf(current) / target;
  }
  return current;  // a loop of links: reading and writing it fail as the system says
}

fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool isReadOnlyFile(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  // The permission bits count also for the administrator, whom access() lets write anyway.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

std::optional<std::string> readWholeFile(const fs::path& file, std::string& reason) {
  std::error_code error;
  fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) return std::string();
  if (error) {
    reason = error.message();
    return std::nullopt;
  }
  if (status.type() != fs::file_type::regular) {
    // Never opened: a named pipe would block the program until someone writes into it.
    reason = status.type() == fs::file_type::directory ? systemReason(EISDIR) : "Not a regular file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    reason = systemReason(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    reason = systemReason(EIO);
    return std::nullopt;
  }
  return text.str();
}

FolderLock::FolderLock(const fs::path& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  int locked;
  do locked = ::flock(fd_, LOCK_EX);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

fs::path temporaryFileOf(const fs::path& file) {
  return folderOf(file) / ("." + file.filename().string() + "." + std::string(TemporarySuffix));
}

bool isTemporaryNameOf(std::string_view name, std::string_view fileName) {
  if (name.size() != fileName.size() + 2 + TemporarySuffixLength) return false;
  if (name.front() != '.' || name.substr(1, fileName.size()) != fileName || name[fileName.size() + 1] != '.')
    return false;
  for (char c : name.substr(fileName.size() + 2))
    if (!isLetterOrDigit(c)) return false;
  return true;
}

bool replaceFile(const fs::path& file, const ContentWriter& write, std::string& reason) {
  const fs::path temporary = temporaryFileOf(file);
  struct stat old {};
  const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  // Never through a link that someone put in the temporary file's place.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    reason = systemReason(errno);
    return false;
  }
  ::close(fd);
  TemporaryFile written(temporary);
  std::string failure = write(temporary);
  // The mode last: a writer opens the file again by its name, which a read-only mode would forbid.
  if (failure.empty() && ::chmod(temporary.c_str(), mode) != 0) failure = systemReason(errno);
  if (failure.empty()) failure = makeDurable(temporary);
  if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) failure = systemReason(errno);
  if (!failure.empty()) {
    reason = failure;
    return false;
  }
  written.keep();
  return true;
}

bool replaceFileText(const fs::path& file, std::string_view text, std::string& reason) {
  return replaceFile(file, textWriter(text), reason);
}

bool writeWholeFile(const fs::path& file, const ContentWriter& write, std::string& reason) {
  const fs::path target = linkTarget(file);
  // Replacing would take no notice of the file's own protection, which only the folder's counts for.
  if (isReadOnlyFile(target)) {
    reason = systemReason(EACCES);
    return false;
  }
  FolderLock turn(folderOf(target));
  return replaceFile(target, write, reason);
}

bool writeWholeFileText(const fs::path& file, std::string_view text, std::string& reason) {
  return writeWholeFile(file, textWriter(text), reason);
}

void removeStaleTemporaries(const fs::path& file, fs::file_time_type olderThan) {
  const fs::path folder = folderOf(file);
  const std::string fileName = file.filename().string();
  FolderLock turn(folder);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (!isTemporaryNameOf(entry.path().filename().string(), fileName)) continue;
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    if (entry.last_write_time(error) >= olderThan || error) continue;
    fs::remove(entry.path(), error);
  }
}

}  // namespace files
