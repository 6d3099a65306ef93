#pragma once
// The spreadsheet port: one sheet of a workbook as tab-separated text, and
// the sheet's name. On this platform LibreOffice in headless mode does it;
// when it is missing the reading reports itself unavailable.

#include <filesystem>
#include <string>

namespace varek::platform {

struct SheetReading {
  bool ok = false;
  std::string sheetName;  // Windows-1252
  std::string text;       // the used range: cells separated by tabs, rows by CR LF
  std::string error;      // a French message when not ok
};

class SpreadsheetReader {
 public:
  virtual ~SpreadsheetReader() = default;
  // Sheet `sheetNumber` (from 1) as the workbook shows its sheets.
  virtual SheetReading readSheet(const std::filesystem::path& workbook, int sheetNumber) = 0;
};

}  // namespace varek::platform
