// SPDX-License-Identifier: MIT
// The workbook writer: the module that the export loads at its first use, so that the workbook
// library (and the cryptography library it needs) is loaded only by a user who exports.
#include "platform/sheet/XlsxExport.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/automation/AutomationError.h"
#include "platform/sheet/CellNumber.h"
#include "platform/text/Utf8.h"

namespace sheet {

namespace {

bool isFileError(lxw_error error) {
  switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
      return true;
    default:
      return false;
  }
}

// `systemError`: the system's error at the failure, the cause behind a file error (0: none).
[[noreturn]] void raiseExportError(lxw_error error, const std::string& fileName, int systemError = 0) {
  const bool fileError = isFileError(error);
  std::string description = "The workbook " + fileName + " could not be written: " + lxw_strerror(error);
  if (fileError && systemError != 0) description += " (" + std::string(std::strerror(systemError)) + ")";
  automation::raise(fileError ? automation::err::PathFileAccess : automation::err::InvalidProcedureCall,
                    "exportToExcel", description);
}

void check(lxw_error error, const std::string& fileName) {
  const int systemError = errno;
  if (error != LXW_NO_ERROR) raiseExportError(error, fileName, systemError);
}

// One format per distinct font, border and number format combination; the workbook owns them.
class FormatCache {
 public:
  FormatCache(lxw_workbook* workbook, const std::string& fontName)
      : workbook_(workbook), fontName_(fontName) {}

  // `numberFormat` of a number cell; none for text.
  lxw_format* formatFor(const CellFont& font, BorderSides border, std::optional<std::string> numberFormat) {
    const Key key{font.size,    font.bold,  font.underline, border.left,
                  border.right, border.top, border.bottom,  numberFormat};
    auto [it, added] = formats_.try_emplace(key, nullptr);
    if (added) it->second = create(font, border, numberFormat);
    return it->second;
  }

 private:
  using Key = std::tuple<double, bool, bool, bool, bool, bool, bool, std::optional<std::string>>;

  lxw_format* create(const CellFont& font, BorderSides border,
                     const std::optional<std::string>& numberFormat) {
    lxw_format* format = workbook_add_format(workbook_);
    if (numberFormat) format_set_num_format(format, numberFormat->c_str());
    format_set_font_name(format, fontName_.c_str());
    format_set_font_size(format, font.size);
    if (font.bold) format_set_bold(format);
    if (font.underline) format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (border.left) format_set_left(format, LXW_BORDER_THIN);
    if (border.right) format_set_right(format, LXW_BORDER_THIN);
    if (border.top) format_set_top(format, LXW_BORDER_THIN);
    if (border.bottom) format_set_bottom(format, LXW_BORDER_THIN);
    return format;
  }

  lxw_workbook* workbook_;
  std::string fontName_;
  std::map<Key, lxw_format*> formats_;
};

void writeColumns(lxw_worksheet* worksheet, const SheetDocument& document, const std::string& fileName) {
  for (int col = 1; col <= document.lastUsedColumn(); ++col)
    check(worksheet_set_column(worksheet, col - 1, col - 1, document.colWidth(col), nullptr), fileName);
}

// A number as a number, its unit and decimals in its number format, so that the workbook computes with
// it and shows what the sheet shows; every other text as text, never as a formula.
lxw_error writeCell(lxw_worksheet* worksheet, FormatCache& formats, const SheetDocument& document,
                    const SheetDocument::CellKey& key, const SheetDocument::Cell& cell, char decimal) {
  const auto row = static_cast<lxw_row_t>(key.row - 1);
  const auto col = static_cast<lxw_col_t>(key.col - 1);
  const CellFont font = document.font(key.col, key.row);
  if (cell.text.empty())
    return worksheet_write_blank(worksheet, row, col, formats.formatFor(font, cell.border, {}));
  if (const std::optional<CellNumber> number = cellNumber(cell.text, decimal))
    return worksheet_write_number(worksheet, row, col, number->value,
                                  formats.formatFor(font, cell.border, cellNumberFormat(*number)));
  return worksheet_write_string(worksheet, row, col, text::validUtf8(cell.text).c_str(),
                                formats.formatFor(font, cell.border, {}));
}

void writeCells(lxw_worksheet* worksheet, FormatCache& formats, const SheetDocument& document, char decimal,
                const std::string& fileName) {
  const int rowCount = document.maxRows();
  for (const auto& [key, cell] : document.cells()) {
    if (key.row > rowCount) break;
    if (cell.text.empty() && !cell.border.any()) continue;
    check(writeCell(worksheet, formats, document, key, cell, decimal), fileName);
  }
}

// Writes into `writeTo`; a failure names `fileName`, the file that the user knows.
void writeWorkbook(const SheetDocument& document, const std::string& writeTo, const std::string& fileName,
                   std::string_view caption, char decimal) {
  // Closing writes the file; a workbook given up half-way is only freed.
  std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> workbook(workbook_new(writeTo.c_str()),
                                                                  lxw_workbook_free);
  if (!workbook) raiseExportError(LXW_ERROR_MEMORY_MALLOC_FAILED, fileName);
  const std::string sheetName = excelSheetName(caption);
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook.get(), sheetName.c_str());
  if (!worksheet) raiseExportError(LXW_ERROR_PARAMETER_VALIDATION, fileName);

  FormatCache formats(workbook.get(), document.fontName());
  writeColumns(worksheet, document, fileName);
  writeCells(worksheet, formats, document, decimal, fileName);
  check(workbook_close(workbook.release()), fileName);
}

}  // namespace

}  // namespace sheet

// The module's entry, looked up by name: exportToExcel.
extern "C" void quorixWriteWorkbook(const sheet::SheetDocument& document, const std::string& writeTo,
                                    const std::string& fileName, std::string_view caption, char decimal) {
  sheet::writeWorkbook(document, writeTo, fileName, caption, decimal);
}
