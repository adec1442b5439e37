// SPDX-License-Identifier: MIT
#include "platform/help/HelpBooks.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace help {

namespace {
// Maps help file names to compiled books: one function turns an .HLP name into its .qch by the
// name alone, the other looks on disk for a translation and falls back to the book it was given.
constexpr std::string_view BookExtension = ".qch";

bool sameLetters(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  // tolower needs the unsigned cast for bytes above 127.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A language code names a file: letters only, so that no code can reach another folder.
bool plainCode(std::string_view language) {
  return !language.empty() && std::all_of(language.begin(), language.end(),
                                          [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}
}  // namespace

std::filesystem::path compiledBook(const std::filesystem::path& helpFile) {
  if (!sameLetters(helpFile.extension().string(), ".HLP")) return helpFile;
  std::filesystem::path book = helpFile;
  return book.replace_extension(BookExtension);
}

std::filesystem::path bookInLanguage(const std::filesystem::path& book, std::string_view language) {
  if (!plainCode(language)) return book;
  std::filesystem::path translated = book;
  translated.replace_extension("." + std::string(language) + std::string(BookExtension));
  // With an error code, a failed look-up counts as no translation instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(translated, ec) ? translated : book;
}

}  // namespace help
