#pragma once
// The spreadsheet port on this platform: LibreOffice in headless mode turns
// sheet n of a workbook into a CSV file whose name gives the sheet's name.
// Each call runs soffice once (about 1.5 s) with a fresh profile folder, so
// that it never hands the work to a LibreOffice the user has open, under a
// fixed locale, so that the numbers it writes have a known decimal mark.
// soffice is found through $VAREK_SOFFICE, else on PATH; without it the
// workbook source reports itself unavailable.

#include <filesystem>
#include <string>

#include "platform/spreadsheet_reader.h"

namespace varek::platform {

class LibreOfficeReader final : public SpreadsheetReader {
 public:
  // `locale` is the LC_ALL soffice runs under.
  explicit LibreOfficeReader(std::string locale = "C.UTF-8");

  SheetReading readSheet(const std::filesystem::path& workbook, int sheetNumber) override;

  // The soffice program: $VAREK_SOFFICE when set and not empty, else the
  // first executable "soffice" on PATH; empty when there is none.
  static std::filesystem::path findSoffice();

 private:
  std::string locale_;
};

// The CSV soffice writes (UTF-8, cells separated by tabs, text cells between
// double quotes with "" for a quote) as the port hands it on: Windows-1252,
// cells unquoted and separated by tabs, rows ended by CR LF. A line break
// inside a quoted cell becomes a space, so that a row stays one line.
std::string SheetTextFromCsv(std::string_view csvUtf8);

}  // namespace varek::platform
