// SPDX-License-Identifier: MIT
// The file a mail carries: a regular, visible file under a path that every program on the way to the mail
// program takes as one path of that very file.
#include "platform/mail/Attachment.h"

#include "platform/mail/PlainCharacters.h"

namespace mail {
namespace {

constexpr std::string_view PathPunctuation = " /._+-~@()";

bool hidden(const std::filesystem::path& path) {
  return path.filename().string().starts_with('.');
}

}  // namespace

std::variant<Attachment, Attachment::Problem> Attachment::resolve(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  if (!holdsOnlyPlainCharacters(path.string(), PathPunctuation)) return Problem::Unsafe;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return Problem::Missing;
  if (fs::is_directory(status)) return Problem::Folder;
  if (hidden(path)) return Problem::Hidden;
  fs::path resolved = fs::canonical(path, error);
  if (error) return Problem::Missing;
  if (hidden(resolved)) return Problem::Hidden;
  if (!fs::is_regular_file(status)) return Problem::NoFile;
  if (!holdsOnlyPlainCharacters(resolved.string(), PathPunctuation)) return Problem::Unsafe;
  return Attachment(std::move(resolved));
}

}  // namespace mail
