/*
 * Holds the listing's rows as text cells and finds columns by their heading. Row 0 is a copy of
 * FileTableHeadings; the by-heading cell and setCell search it through FileTableColumn, so
 * overwriting a heading breaks lookups by that name. The index found then serves the by-index
 * access, where at() throws on a row or column outside the table.
 */
#include "input/file_table.h"

#include "input/file_table_texts.h"
#include "platform/question_box.h"
#include "toolkit/text.h"

namespace varek::input {

const std::vector<std::string>& FileTableHeadings() {
  namespace texts = file_table_texts;
  using toolkit::Text;
  static const std::vector<std::string> headings = {
      Text(texts::kNumber),       Text(texts::kFile),
      Text(texts::kSubDirectory), Text(texts::kStation),
      Text(texts::kFileNameDate), Text(texts::kSize),
      Text(texts::kStart),        Text(texts::kEnd),
      Text(texts::kDataCount),    Text(texts::kExtractedCount),
      Text(texts::kObservedStep), Text(texts::kProcessingTime),
      Text(texts::kCorrection),   Text(texts::kColumnCount),
      Text(texts::kHeadingLine),  Text(texts::kMark)};
  return headings;
}

const std::vector<int>& FileTableWidths() {
  static const std::vector<int> widths = {44, 200, 80,  70,  100, 50, 120, 120,
                                          70, 70,  100, 100, 100, 80, 80,  20};
  return widths;
}

int FileTableColumn(const std::vector<std::string>& headingRow, std::string_view name,
                    platform::QuestionBox& messages) {
  if (name.empty()) return -1;
  const std::string_view wanted = toolkit::TrimSpacesView(name);
  // The test comes before the decrement, so 16 headings are tried from 15 down to 0 and an empty
  // row ends at once.
  for (size_t i = headingRow.size(); i-- > 0;)
    if (toolkit::TrimSpacesView(headingRow[i]) == wanted) return static_cast<int>(i);
  platform::showMessage(messages, platform::QuestionId::FileTableColumnMissing,
                        "La colonne <" + std::string(name) + "> n'existe pas");
  return -1;
}

TFileTable::TFileTable() {
  reset();
}

void TFileTable::reset() {
  rows_.assign(1, FileTableHeadings());
  headingRowFixed = false;
  currentRow = 1;
  covered = false;
}

void TFileTable::resizeRows(int rows) {
  // Keeps the headings row: 0 or -3 becomes 1, and no negative number reaches the cast, which
  // would make it a huge size.
  if (rows < 1) rows = 1;
  rows_.resize(static_cast<size_t>(rows), std::vector<std::string>(kFileTableColumns));
}

void TFileTable::setCell(int row, int column, std::string_view text) {
  rows_.at(row).at(column) = std::string(text);
}

std::string TFileTable::cell(int row, std::string_view heading,
                             platform::QuestionBox& messages) const {
  const int column = FileTableColumn(rows_.front(), heading, messages);
  return column < 0 ? std::string() : rows_.at(row).at(column);
}

void TFileTable::setCell(int row, std::string_view heading, std::string_view text,
                         platform::QuestionBox& messages) {
  const int column = FileTableColumn(rows_.front(), heading, messages);
  if (column >= 0) setCell(row, column, text);
}

void TFileTable::eraseRow(int row) {
  // Row 0 is refused. Later rows move up by one, so a loop erasing several must run from the last
  // row.
  if (row >= 1 && row < rowCount()) rows_.erase(rows_.begin() + row);
}

bool TFileTable::isMarked(int row) const {
  // Compared untrimmed, unlike headings: " x" does not count as marked.
  return cell(row, kColMark) == "x";
}

}  // namespace varek::input
