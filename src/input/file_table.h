#pragma once
// The file table: one row per input file, 16 text columns, row 0 the
// headings. Cells are addressed by heading through FileTableColumn, which
// compares trimmed texts (so "x" finds the mark column " x").

#include <string>
#include <string_view>
#include <vector>

namespace varek::platform {
class QuestionBox;
}

namespace varek::input {

inline constexpr int kFileTableColumns = 16;

// The headings ("n", "fichier", ... " x") and widths in pixels, in order.
const std::vector<std::string>& FileTableHeadings();
const std::vector<int>& FileTableWidths();

// Index (from 0) of the last heading cell equal to name, both trimmed. An
// empty name gives -1 silently; no match shows "La colonne <name> n'existe
// pas" and gives -1.
int FileTableColumn(const std::vector<std::string>& headingRow, std::string_view name,
                    platform::QuestionBox& messages);

class TFileTable {
 public:
  TFileTable();

  // Every cell emptied; the headings row alone.
  void reset();
  int rowCount() const { return static_cast<int>(rows_.size()); }
  int fileRowCount() const { return rowCount() - 1; }
  // Grows or cuts the table to `rows` rows (headings included); new cells are empty.
  void resizeRows(int rows);

  const std::string& cell(int row, int column) const { return rows_.at(row).at(column); }
  void setCell(int row, int column, std::string_view text);
  // By heading; an unknown heading shows "La colonne <...> n'existe pas" and
  // reads "" / writes nothing.
  std::string cell(int row, std::string_view heading, platform::QuestionBox& messages) const;
  void setCell(int row, std::string_view heading, std::string_view text,
               platform::QuestionBox& messages);
  const std::vector<std::string>& row(int row) const { return rows_.at(row); }
  void eraseRow(int row);

  bool isMarked(int row) const;  // the mark cell holds "x"

  // The view's state: heading row fixed, current row, and the plain panel
  // laid over the table while a long listing does not draw it.
  bool headingRowFixed = false;
  int currentRow = 1;
  bool covered = false;

 private:
  std::vector<std::vector<std::string>> rows_;
};

// Column indices, for code that knows the table's own layout.
enum FileTableColumnIndex : int {
  kColNumber = 0,
  kColFile = 1,
  kColSubDirectory = 2,
  kColStation = 3,
  kColFileNameDate = 4,
  kColSize = 5,
  kColFirstDate = 6,
  kColLastDate = 7,
  kColDataCount = 8,
  kColExtracted = 9,
  kColMeanStep = 10,
  kColDuration = 11,
  kColCorrection = 12,
  kColColumnCount = 13,
  kColHeadingLine = 14,
  kColMark = 15,
};

}  // namespace varek::input
