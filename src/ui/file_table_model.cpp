/*
 * Serves a Qt view from shown_, a copy of the table that the table_ callback returns. Only
 * refresh() writes that copy, and the count and cell methods read nothing else, so a change in the
 * table stays invisible until refresh() runs.
 */
#include "ui/file_table_model.h"

#include "platform/qt/qt_text.h"

namespace varek::ui {

FileTableModel::FileTableModel(Table table, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)) {
  // Takes the first copy at once, so the row count is right before a view is attached.
  refresh();
}

void FileTableModel::refresh() {
  const input::TFileTable& table = table_();
  const auto rows = static_cast<size_t>(table.rowCount());
  if (rows != shown_.size()) {
    beginResetModel();
    shown_.resize(rows);
    for (size_t row = 0; row < rows; ++row) shown_[row] = table.row(static_cast<int>(row));
    endResetModel();
    return;
  }
  for (size_t row = 0; row < rows; ++row) {
    const auto& now = table.row(static_cast<int>(row));
    if (now == shown_[row]) continue;
    // Stored before the signal, because a view may call data() while handling it.
    shown_[row] = now;
    if (row == 0) {
      emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    } else {
      // Table row 3 is view row 2, since the headings take row 0.
      const int viewRow = static_cast<int>(row) - 1;
      emit dataChanged(index(viewRow, 0), index(viewRow, columnCount() - 1));
    }
  }
}

int FileTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table has no children under a valid parent; the empty case avoids returning -1.
  return parent.isValid() || shown_.empty() ? 0 : static_cast<int>(shown_.size()) - 1;
}

int FileTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : input::kFileTableColumns;
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  const auto& row = shown_.at(static_cast<size_t>(index.row()) + 1);
  const auto column = static_cast<size_t>(index.column());
  // A row shorter than the column count yields empty text.
  return column < row.size() ? platform::toQString(row[column]) : QString();
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (shown_.empty() || section < 0) return {};
  const auto& headings = shown_.front();
  const auto column = static_cast<size_t>(section);
  return column < headings.size() ? platform::toQString(headings[column]) : QString();
}

}  // namespace varek::ui
