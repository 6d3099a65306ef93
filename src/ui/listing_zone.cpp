// The listing zone: the listing button and its boxes, the listing's totals,
// the file table and its row buttons. The table's actions (marks, sorting,
// deletions, "grand Tableau") come with their own handlers; until then the
// row buttons and boxes only show their state.

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/floating_panels.h"
#include "ui/listing_texts.h"
#include "ui/ui_text.h"
#include "ui/zone_texts.h"
#include "ui/zones.h"

namespace varek::ui {

using toolkit::Controls;
namespace texts = listing_texts;
namespace fields = description::fields;

namespace {

// Auto-default is turned off so that Enter cannot press the button merely because it has the focus
// in a dialog. The button does nothing yet: the caller connects it through bindButton.
QPushButton* commandButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return button;
}

// The caption is only the starting text. Binding the label under its control name ties it to the
// state the binder renders, and the mouse flag lets the user select and copy a total.
QLabel* statusLabel(Binder& binder, toolkit::ControlName name, const QString& caption,
                    QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  binder.bindControl(label, name);
  return label;
}

// The order matters here: a new QTableView has no model, and the column loop at the end reads the
// headings from view->model(), so bindFileTable has to come before it.
QTableView* fileTableView(Binder& binder, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setAccessibleName(qtText(texts::kFileTable));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  // A selection is one unbroken run of whole rows.
  view->setSelectionMode(QAbstractItemView::ContiguousSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setAlternatingRowColors(false);
  view->verticalHeader()->setVisible(false);
  // The heading row in the table's fixed colour, yellow.
  QPalette heading = view->horizontalHeader()->palette();
  heading.setColor(QPalette::Button, Qt::yellow);
  view->horizontalHeader()->setPalette(heading);
  // Row height follows the font: a height of 16 pixels gives rows of 22 and a minimum table height
  // of 176, part of which the heading row takes.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->setMinimumHeight(8 * (view->fontMetrics().height() + 6));
  app::MainWindowModel& model = binder.model();
  // The getter captures the model by reference and returns the table itself, not a copy, so the
  // model must outlive the binding.
  binder.bindFileTable(view, Controls::kFileTableControl,
                       [&model]() -> const input::TFileTable& { return model.input.fileTable; });
  // The widths of the table's columns at the font's scale, and at least
  // their headings.
  const auto& widths = input::FileTableWidths();
  const QFontMetrics metrics = view->horizontalHeader()->fontMetrics();
  // The stored widths apply unchanged when an average character is 6 pixels wide. At 9 pixels the
  // scale is 1.5 and a width of 60 becomes 90; if the heading text measures 100, the column gets
  // 116 instead. Dividing by 6.0 keeps the fraction that integer division would lose.
  const double scale = metrics.averageCharWidth() / 6.0;
  for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
    const QString heading = view->model()->headerData(column, Qt::Horizontal).toString();
    view->setColumnWidth(column,
                         std::max(static_cast<int>(widths[static_cast<size_t>(column)] * scale),
                                  metrics.horizontalAdvance(heading) + 16));
  }
  return view;
}

}  // namespace

// Widgets are created in reading order because that order sets the Tab order; moving a block
// changes both. The zone belongs to the parent passed in, and everything built here belongs to the
// zone, so the caller deletes nothing.
QWidget* BuildListingZone(Binder& binder, QWidget* parent) {
  app::MainWindowModel& model = binder.model();
  auto* zone = new QGroupBox(qtText(zone_texts::kListingZone), parent);
  auto* layout = new QVBoxLayout(zone);

  // The listing button and its boxes.
  auto* commands = new QHBoxLayout;
  auto* listing = commandButton(qtText(texts::kListingButton), zone);
  // MainWindow::pressNumberedButtons looks for this same control name and clicks the button, so a
  // start-up run goes through this handler too.
  binder.bindButton(listing, Controls::kListingButton, [&model] { model.ListFilesClicked(); });
  commands->addWidget(listing);
  auto* preReadAll = new QCheckBox(qtText(texts::kPreReadAll), zone);
  preReadAll->setToolTip(qtText(texts::kPreReadAllHint));
  // This box is tied to a field of the description, whereas the two boxes further along are bound
  // by control name alone.
  binder.bindFlagField(preReadAll, fields::CheckBox_prelire_tous);
  commands->addWidget(preReadAll);
  commands->addStretch();
  commands->addWidget(BuildTrackingToggle(binder, zone));
  auto* largeTable = new QCheckBox(qtText(texts::kLargeTable), zone);
  largeTable->setToolTip(qtText(texts::kLargeTableHint));
  binder.bindControl(largeTable, Controls::kLargeTableBox);
  commands->addWidget(largeTable);
  auto* noConfirmation = new QCheckBox(qtText(texts::kNoConfirmation), zone);
  // The large tracking window starts 2 pixels below this box while it is visible, so moving the
  // box also moves that panel.
  binder.bindControl(noConfirmation, Controls::kNoConfirmationBox);
  commands->addWidget(noConfirmation);
  layout->addLayout(commands);

  // The listing's totals.
  auto* totals = new QHBoxLayout;
  totals->addWidget(
      statusLabel(binder, Controls::kFileCountLabel, qtText(texts::kFileCount), zone));
  totals->addWidget(
      statusLabel(binder, Controls::kTotalSizeLabel, qtText(texts::kTotalSize), zone));
  totals->addWidget(
      statusLabel(binder, Controls::kDurationsLabel, qtText(texts::kDurations), zone));
  // The stretch keeps the count, size and durations at the left and pushes the four date labels to
  // the right.
  totals->addStretch();
  totals->addWidget(
      statusLabel(binder, Controls::kSmallestDateLabel, qtText(texts::kSmallestDate), zone));
  totals->addWidget(
      statusLabel(binder, Controls::kLargestDateLabel, qtText(texts::kLargestDate), zone));
  totals->addWidget(
      statusLabel(binder, Controls::kFirstDateTimeLabel, qtText(texts::kFirstDateTime), zone));
  totals->addWidget(
      statusLabel(binder, Controls::kLastDateTimeLabel, qtText(texts::kLastDateTime), zone));
  layout->addLayout(totals);

  // The table alone has a stretch factor, so it takes the extra height when the window grows.
  layout->addWidget(fileTableView(binder, zone), 1);

  // The row buttons.
  auto* rows = new QHBoxLayout;
  // The array order is both the order on screen and the Tab order.
  const struct {
    toolkit::ControlName name;
    QString caption;
    QString hint;
  } rowButtons[] = {
      {Controls::kEraseSelectionButton, qtText(texts::kEraseSelection),
       qtText(texts::kDeleteKeyHint)},
      {Controls::kEraseUpButton, qtText(texts::kEraseUp), {}},
      {Controls::kEraseDownButton, qtText(texts::kEraseDown), {}},
      {Controls::kRemoveOutsideButton, qtText(texts::kRemoveOutside),
       qtText(texts::kDeleteKeyHint)},
      {Controls::kWholeTableButton, qtText(texts::kWholeTable), {}},
  };
  for (const auto& row : rowButtons) {
    auto* button = commandButton(row.caption, zone);
    // An empty hint leaves the button without a tooltip.
    button->setToolTip(row.hint);
    binder.bindButton(button, row.name, [] {});
    rows->addWidget(button);
  }
  rows->addStretch();
  layout->addLayout(rows);
  return zone;
}

}  // namespace varek::ui
