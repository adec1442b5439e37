// SPDX-License-Identifier: MIT
// Builds an SQLite database from SQL text and tab-separated tables, for the build.
//   makedb OUT.db [--sql FILE.sql]... [--tsv TABLE FILE.tsv]...
// A .tsv file's first line names the columns; "\t", "\n" and "\\" in a field stand for tab, line
// break and backslash; an empty field is stored as an empty text. The database is written to a
// temporary file and renamed, so a failed build never leaves half a database.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns the command line into one SQLite file. main opens a temporary database, begins a
// transaction and handles the options from left to right, so the SQL that creates a table must
// come before the --tsv that fills it. Both kinds of input are read whole into memory; SQL text
// goes straight to exec, while importTsv splits each line and feeds it to a prepared INSERT.
// Helpers report failure by throwing, and main turns that into a message and exit code 1.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void exec(sqlite3* db, const std::string& sql, const std::string& origin) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error(origin + ": " + text);
  }
}

// Yields one more field than there are raw tabs, so an empty line gives one empty field and a
// trailing tab adds one. An escaped \t stays inside its field: a, tab, b\tc gives two fields, the
// second holding a real tab. Raw carriage returns are dropped, which handles CRLF files; an
// escaped \r is kept.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      char n = line[++i];
      fields.back() += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

// The header line shapes the statement: columns id and name give ("id","name") VALUES (?,?), and
// each later line must have as many fields.
void importTsv(sqlite3* db, const std::string& table, const std::string& path) {
  std::istringstream in(readFile(path));
  std::string line;
  std::getline(in, line);
  std::vector<std::string> columns = splitTabs(line);
  std::string sql = "INSERT INTO \"" + table + "\" (";
  for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ",\"" : "\"") + columns[i] + "\"";
  sql += ") VALUES (";
  for (size_t i = 0; i < columns.size(); ++i) sql += i ? ",?" : "?";
  sql += ")";
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
    throw std::runtime_error(path + ": " + sqlite3_errmsg(db));
  int lineNumber = 1;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line == "\r") continue;
    std::vector<std::string> fields = splitTabs(line);
    if (fields.size() != columns.size())
      throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": expected " +
                               std::to_string(columns.size()) + " fields, found " + std::to_string(fields.size()));
    // Parameters count from 1. Bindings outlive the reset, while fields ends with each pass, so
    // SQLite takes its own copies.
    for (size_t i = 0; i < fields.size(); ++i)
      sqlite3_bind_text(insert, static_cast<int>(i + 1), fields[i].c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(insert) != SQLITE_DONE)
      throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + sqlite3_errmsg(db));
    // A stepped statement must be reset before it accepts new bindings.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: makedb OUT.db [--sql FILE]... [--tsv TABLE FILE]...\n";
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::path temp = out;
  temp += ".tmp";
  // Opening a leftover file would add to its old tables instead of starting empty.
  std::filesystem::remove(temp);
  sqlite3* db = nullptr;
  try {
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + temp.string());
    // One transaction spans all inputs, sparing a commit per row; an SQL file with its own BEGIN
    // would fail here.
    exec(db, "BEGIN", "makedb");
    for (int i = 2; i < argc; ++i) {
      std::string option = argv[i];
      if (option == "--sql" && i + 1 < argc) {
        exec(db, readFile(argv[i + 1]), argv[i + 1]);
        i += 1;
      } else if (option == "--tsv" && i + 2 < argc) {
        importTsv(db, argv[i + 1], argv[i + 2]);
        i += 2;
      } else {
        // An option lacking its operands also ends up here.
        throw std::runtime_error("unknown argument " + option);
      }
    }
    exec(db, "COMMIT", "makedb");
    sqlite3_close(db);
    // The temporary file sits beside the target, so the rename stays within one folder.
    std::filesystem::rename(temp, out);
  } catch (const std::exception& e) {
    if (db) sqlite3_close(db);
    std::filesystem::remove(temp);
    std::cerr << "makedb: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
