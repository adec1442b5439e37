// SPDX-License-Identifier: MIT
// The database engine's error numbers and texts, kept because callers test and show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;

namespace dao {

namespace err {
inline constexpr int32_t NoCurrentRecord = 3021;
inline constexpr int32_t CouldNotFindFile = 3024;
inline constexpr int32_t ReadOnly = 3027;
inline constexpr int32_t CorruptDatabase = 3049;
inline constexpr int32_t CannotOpenFile = 3051;
inline constexpr int32_t TooFewParameters = 3061;
inline constexpr int32_t UnknownName = 3070;
inline constexpr int32_t SyntaxErrorInQuery = 3075;
inline constexpr int32_t SyntaxErrorInExpression = 3077;
inline constexpr int32_t TableNotFound = 3078;
inline constexpr int32_t CharactersAfterEnd = 3142;
inline constexpr int32_t ItemNotFound = 3265;
inline constexpr int32_t UnrecognizedFormat = 3343;
inline constexpr int32_t TypeMismatchInCriteria = 3464;
inline constexpr int32_t ObjectClosed = 3704;
}  // namespace err

// Raises an AutomationError with the engine's number and its text; `detail` fills the text's
// placeholder (a file, a table, a name) where the text has one.
[[noreturn]] void raiseDao(int32_t number, std::string_view source, std::string_view detail = {});

// The engine's error for the last failure on the connection: a missing table 3078, a name that is
// neither a column nor a bound parameter 3061, a write 3027, a damaged file 3049, anything else 3075.
[[noreturn]] void raiseSqlite(sqlite3* db, int code, std::string_view source);

}  // namespace dao
