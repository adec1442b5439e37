// SPDX-License-Identifier: MIT
#include "platform/dao/DaoError.h"

#include <sqlite3.h>

#include "platform/automation/AutomationError.h"

namespace dao {
namespace {

// Turns error numbers and SQLite failures into raised automation errors with the engine's wording.
// raiseDao takes the text from engineText and raises it; raiseSqlite sorts a failure first by
// result code, then by the start of SQLite's message, and ends in raiseDao. Its tests need no
// else, because raiseDao does not return.
std::string engineText(int32_t number, std::string_view detail) {
  std::string d(detail);
  switch (number) {
    case err::NoCurrentRecord:
      return "No current record.";
    case err::CouldNotFindFile:
      return "Couldn't find file '" + d + "'.";
    case err::ReadOnly:
      return "Cannot update. Database or object is read-only.";
    case err::CorruptDatabase:
      return "Can't open database '" + d + "'. The file may be damaged.";
    case err::CannotOpenFile:
      return "The database engine can't open the file '" + d + "'.";
    case err::TooFewParameters:
      return "Too few parameters. Expected " + (d.empty() ? std::string("1") : d) + ".";
    case err::UnknownName:
      return "The database engine does not recognize '" + d + "' as a valid field name or expression.";
    case err::SyntaxErrorInQuery:
      return "Syntax error in query expression '" + d + "'.";
    case err::SyntaxErrorInExpression:
      return "Syntax error in expression '" + d + "'.";
    case err::TableNotFound:
      return "The database engine cannot find the input table or query '" + d +
             "'. Make sure it exists and that its name is spelled correctly.";
    case err::CharactersAfterEnd:
      return "Characters found after end of SQL statement.";
    case err::ItemNotFound:
      return "Item not found in this collection.";
    case err::UnrecognizedFormat:
      return "Unrecognized database format '" + d + "'.";
    case err::TypeMismatchInCriteria:
      return "Data type mismatch in criteria expression.";
    case err::ObjectClosed:
      return "Operation is not allowed when the object is closed.";
    default:
      // Numbers without a text above get the general automation text.
      return automation::standardErrorText(number);
  }
}

// "no such table: main.X" gives "X".
std::string afterColon(std::string_view message) {
  // Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole message is kept.
  std::string_view name = message.substr(message.find(':') + 1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  if (name.substr(0, 5) == "main.") name.remove_prefix(5);
  return std::string(name);
}

}  // namespace

void raiseDao(int32_t number, std::string_view source, std::string_view detail) {
  automation::raise(number, std::string(source), engineText(number, detail));
}

void raiseSqlite(sqlite3* db, int code, std::string_view source) {
  // Read first, because a later SQLite call on the connection may replace the message.
  std::string_view message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  // An extended code holds its primary code in the low byte: 1032 & 0xff is 8, SQLITE_READONLY.
  int primary = code & 0xff;
  if (primary == SQLITE_READONLY) raiseDao(err::ReadOnly, source);
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    // The file name can be null, which must not reach a string_view; an empty text stands in for
    // it.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    raiseDao(err::CorruptDatabase, source, file ? file : "");
  }
  // A missing table and a missing column share the code SQLITE_ERROR, so only the message tells
  // them apart.
  if (message.starts_with("no such table:")) raiseDao(err::TableNotFound, source, afterColon(message));
  if (message.starts_with("no such column:")) raiseDao(err::TooFewParameters, source, "1");
  raiseDao(err::SyntaxErrorInQuery, source, message);
}

}  // namespace dao
