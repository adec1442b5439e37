// SPDX-License-Identifier: MIT
// Pieces of query text that hold no outside text: placeholders and numbers.
#pragma once

#include <cstddef>
#include <string>

namespace dao {

// "?, ?, ?": the placeholders of an In list of `count` bound values ("" for none).
std::string placeholders(size_t count);

// A number as the engine reads it in a query text whatever the user's locale: the shortest text
// that reads back, always with "." as the decimal point (12.5, 12.5000001, 18, 1E-07).
std::string numberLiteral(double value);

}  // namespace dao
