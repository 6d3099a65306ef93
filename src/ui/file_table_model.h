#pragma once
// The file table as an item model: row 0 of the table gives the headings,
// rows 1 to N the files, so that a table view shows it and a screen reader
// reads it cell by cell. refresh() compares the table with what the view
// was last given and tells the view only what changed.

#include <QAbstractTableModel>
#include <functional>
#include <string>
#include <vector>

#include "input/file_table.h"

namespace varek::ui {

class FileTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using Table = std::function<const input::TFileTable&()>;
  explicit FileTableModel(Table table, QObject* parent = nullptr);

  // The table's cells as the view last received them; a changed row count
  // resets the model, changed cells are reported row by row.
  void refresh();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  Table table_;
  std::vector<std::vector<std::string>> shown_;  // row 0 the headings
};

}  // namespace varek::ui
