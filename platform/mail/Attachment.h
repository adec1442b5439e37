// SPDX-License-Identifier: MIT
// The file a mail carries: a regular, visible file under a path that every program on the way to the mail
// program takes as one path of that very file.
#pragma once

#include <filesystem>
#include <string_view>
#include <variant>

namespace mail {

class Attachment {
 public:
  enum class Problem {
    Missing,  // nothing of that name, or a link that leads nowhere
    Folder,
    Hidden,  // the name, or the name of the file a link leads to, starts with "."
    NoFile,  // a device, a pipe, a socket
    Unsafe,  // the path as given or resolved holds a character other than those below
  };

  // The file named by `path` (relative to the working folder), links resolved. The path as given and as
  // resolved may hold letters, digits, blanks and "/._+-~@()" (letters beyond ASCII too): a quote, comma,
  // percent, backslash or control character anywhere in them, also in a folder's name or a link's target,
  // is Unsafe, whether the file exists or not.
  static std::variant<Attachment, Problem> resolve(const std::filesystem::path& path);

  // Absolute, without links, "." or "..".
  const std::filesystem::path& path() const { return path_; }

 private:
  explicit Attachment(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace mail
