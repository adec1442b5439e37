// SPDX-License-Identifier: MIT
// Finds the text ids that the program's own sources ask the language database for.
#pragma once

#include <filesystem>
#include <set>
#include <string_view>

namespace langdb {

// Text ids in one source text: the argument of every GetText(NNNN) call (any letter case), every
// string literal that holds nothing but an id from 1000 to 1999 (a tag such as "1032"), and every
// "¤NNNN" marker inside a string literal (a header text such as "¤1022 ¤1025").
std::set<int> textIdsInSource(std::string_view source);

// The same over every C++ source and header below root; a missing folder gives no ids.
std::set<int> scanTextIds(const std::filesystem::path& root);

}  // namespace langdb
