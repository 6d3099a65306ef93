/*
 * Works in one pass over the file table's rows, with its results kept in the totals of the shared
 * InputState. Each row's size cell feeds the volume, and its file name, when a rule is set, is
 * decoded into the date cell and the two date bounds. The volume and date labels are written after
 * the loop because they need the finished totals, while the wait and duration labels follow it row
 * by row.
 */
#include "input/table_totals.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "description/data_description.h"
#include "input/file_table_texts.h"
#include "toolkit/control_states.h"
#include "toolkit/date_value.h"
#include "toolkit/file_name_rules.h"
#include "toolkit/number_picture.h"
#include "toolkit/text.h"

namespace varek::input {

using toolkit::Controls;
namespace fields = description::fields;

namespace {

// Midnight at the start of the day, as a date-time value.
double CalendarDay(int year, int month, int day) {
  toolkit::DateParts parts;
  parts.year = year;
  parts.month = month;
  parts.day = day;
  parts.hour = parts.minute = parts.second = parts.millisecond = 0;
  double value = 0;
  toolkit::EncodeDateTime(parts, value);
  return value;
}

}  // namespace

void RefreshTableTotals(InputContext& context) {
  InputState& input = context.input;
  TFileTable& table = input.fileTable;
  toolkit::ControlStates& controls = context.controls;
  const int files = table.fileRowCount();
  controls.setCaption(Controls::kFileCountLabel,
                      toolkit::Text(file_table_texts::kFileCount, files));
  if (files <= 1) return;

  ListingTotals& totals = input.totals;
  // The bounds start crossed, so the first date decoded, say in 2015, replaces both. With no date
  // decoded they stay crossed, which the label colours below rely on.
  totals.smallestFileNameDate = CalendarDay(2100, 1, 1);
  totals.largestFileNameDate = CalendarDay(1900, 1, 1);
  totals.volumeKb = 0;
  controls.setCaption(Controls::kDurationsLabel, toolkit::Text(file_table_texts::kUnknownDuration));

  const std::string rule =
      toolkit::TrimSpaces(context.description.value(fields::Edit_f_date_fichier));
  // The time since the later of the last listing's and the last run's starts.
  const double since = std::max(input.progress.listingStart, input.progress.processingStart);
  for (int row = 1; row <= files; ++row) {
    controls.setCaption(Controls::kWaitLabel,
                        toolkit::Text(file_table_texts::kRowProgress, row, table.rowCount()));
    // Rounded row by row before adding: 1.2346 adds 1235 and 0.0004 adds 0.
    totals.volumeKb += std::llround(toolkit::TextToFloat(table.cell(row, kColSize)) * 1000.0);
    if (!rule.empty()) {
      const toolkit::FileDate date = toolkit::FileDateFromName(table.cell(row, kColFile), rule,
                                                               context.ports.clock, context.log);
      // The cell takes the decoder's text even when no date value came out; only a written value
      // may move the bounds.
      table.setCell(row, kColFileNameDate, date.text);
      if (date.valueWritten) {
        totals.smallestFileNameDate = std::min(totals.smallestFileNameDate, date.value);
        totals.largestFileNameDate = std::max(totals.largestFileNameDate, date.value);
      }
    }
    controls.setCaption(Controls::kDurationsLabel,
                        toolkit::Text(file_table_texts::kDuration,
                                      toolkit::TimeOfDayText(context.ports.clock.now() - since)));
  }

  controls.setCaption(Controls::kTotalSizeLabel,
                      "taille totale " +
                          toolkit::FormatPicture(static_cast<double>(totals.volumeKb) / 1000.0,
                                                 "#0.##", context.ports.decimalSeparator) +
                          " Mo");
  const double smallest = totals.smallestFileNameDate;
  const double largest = totals.largestFileNameDate;
  // Blue needs two different dates: a single date shared by all files, or none at all, turns both
  // labels red.
  controls[Controls::kSmallestDateLabel].textColour =
      smallest >= largest ? toolkit::kRed : toolkit::kBlue;
  controls[Controls::kLargestDateLabel].textColour =
      largest > smallest ? toolkit::kBlue : toolkit::kRed;
  controls.setCaption(Controls::kSmallestDateLabel, description::dateTimeFieldText(smallest));
  controls.setCaption(Controls::kLargestDateLabel, description::dateTimeFieldText(largest));
  table.currentRow = 1;
}

}  // namespace varek::input
