// SPDX-License-Identifier: MIT
// What an independent reader (openpyxl, run with the system's own Python on read_xlsx.py) finds in a
// workbook's sheet XML: sheet names, column widths, and each cell's type, font, borders, value and
// number format. The script's path comes from XLSX_READER_SCRIPT.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sheettest {

struct ReadCell {
  std::string type;  // "n" number, "s" text
  std::string bold, size, underline, borders, value, numberFormat;
};

struct ReadBack {
  std::vector<std::string> sheets;
  std::map<std::string, std::string> widths;  // by column letter
  std::map<std::string, ReadCell> cells;      // by coordinate ("C10")
};

inline std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

inline ReadBack readWithOpenpyxl(const std::filesystem::path& file) {
  const std::string command = "/usr/bin/python3 " XLSX_READER_SCRIPT " '" + file.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  if (status != 0)
    throw std::runtime_error("openpyxl could not read the workbook (python3-openpyxl installed?):\n" +
                             output);

  ReadBack result;
  std::stringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    const auto f = splitTabs(line);
    if (f.at(0) == "sheet") result.sheets.push_back(f.at(1));
    if (f.at(0) == "width") result.widths[f.at(1)] = f.at(2);
    if (f.at(0) == "cell")
      result.cells[f.at(1)] = {f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7), f.at(8)};
  }
  return result;
}

// "C10" for column 3, row 10 (columns up to ZZ).
inline std::string coordinate(int col, int row) {
  std::string letters;
  for (int c = col; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

}  // namespace sheettest
