// SPDX-License-Identifier: MIT
// Where the compiled help books of the program lie. The windows name their help file as the platform
// they were first written for did ("QuorixT.HLP"); each such name stands for a compiled Qt help book
// of the same stem in the same folder ("QuorixT.qch"), and a translated book carries its language
// code before the extension ("QuorixT.GER.qch").
#pragma once

#include <filesystem>
#include <string_view>

namespace help {

// The compiled book a help file name stands for: "X.HLP" (any case) gives "X.qch" beside it; any other
// name is taken as it is.
std::filesystem::path compiledBook(const std::filesystem::path& helpFile);

// The book in the given language ("GER") when that translation exists beside it; the book itself
// otherwise (and for an empty language).
std::filesystem::path bookInLanguage(const std::filesystem::path& book, std::string_view language);

}  // namespace help
