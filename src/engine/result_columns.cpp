/*
 * Turns the description and the file layout into the shape of the result table: which file column
 * feeds each result column and what heading stands above it. A list of file columns is worked out
 * first, either the numbers given in the description or every measurement column, and its size
 * plus two is the column count. The columns have to be set up before the headings are built,
 * because the headings take the count and the source columns from the table. The value settings
 * are read separately and touch no table.
 */
#include "engine/result_columns.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "description/data_description.h"
#include "description/options.h"
#include "description/time_zone_settings.h"
#include "engine/result_table_texts.h"
#include "toolkit/control_states.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace varek::engine {

using toolkit::Controls;
namespace fields = description::fields;

namespace {

// Missing-value texts after the seventh are ignored without a message.
constexpr int kMaximumNaEquivalences = 7;

bool twoDateColumns(const description::TDataDescription& description) {
  return description::dateColumns(description) == description::DateColumns::Two;
}

// The file column of the date-time, of the date with two columns, or the
// first of a stamp spread over several.
int dateColumn(const description::TDataDescription& description) {
  return description::stampColumns(description).front();
}

// The numbers of "Edit_col_cochee.text"; an item that is not a whole number
// reads no column.
std::vector<int> columnsToExtract(const description::TDataDescription& description) {
  const std::string list =
      toolkit::ReplaceChar(description.value(fields::Edit_col_cochee), ';', ',');
  std::vector<std::string_view> items;
  toolkit::SplitItems(list, ',', items);
  std::vector<int> columns;
  for (std::string_view item : items) {
    int number = 0;
    // The 0 keeps the item's place, so later columns do not shift. It matches no heading, and
    // MeasurementAdder's field index (0 - 1, unsigned) lies past any record, so the column stays
    // empty.
    columns.push_back(toolkit::ReadWholeNumber(item, number) ? number : 0);
  }
  return columns;
}

// Every file column but the date-time column(s), in the file's order.
std::vector<int> measurementColumns(const description::TDataDescription& description,
                                    const input::TFileLayout& layout) {
  const std::vector<int> skipped = description::stampColumns(description);
  const int count = std::max(layout.measureColumnCount, 0);
  std::vector<int> columns;
  // The count excludes the date-time columns, so the loop runs until enough columns are kept, not
  // up to a column number: with column 2 skipped and a count of 3 it gives 1, 3, 4.
  for (int column = 1; static_cast<int>(columns.size()) < count; ++column)
    if (std::find(skipped.begin(), skipped.end(), column) == skipped.end())
      columns.push_back(column);
  return columns;
}

// The file columns of the result's data columns 2 to C - 1.
std::vector<int> dataColumns(const description::TDataDescription& description,
                             const input::TFileLayout& layout) {
  return description.flag(fields::CheckBox_col_cochee) ? columnsToExtract(description)
                                                       : measurementColumns(description, layout);
}

// Item n (from 1) of the split headings, "" beyond the last: the headings
// are split once, not searched from their start for every column.
std::string headingItem(const std::vector<std::string_view>& headings, int n) {
  return n >= 1 && n <= static_cast<int>(headings.size())
             ? std::string(headings[static_cast<size_t>(n) - 1])
             : std::string();
}

// " decalage=+2j 01:30:00", or "" without an offset.
std::string offsetText(const EngineContext& context) {
  const double offset = context.run.measurementOffset;
  if (offset == 0) return {};
  // The sign comes from the offset itself, so an offset of less than a day back still shows it, as
  // "-0j".
  return " decalage=" + std::string(offset > 0 ? "+" : "-") +
         std::to_string(context.run.offsetDays) + "j " +
         description::timeFieldText(std::fabs(offset));
}

}  // namespace

void SetUpResultColumns(EngineContext& context) {
  TResultTable& table = context.results.table;
  SetUpTableColumns(table, context.description, context.input.layout);
  context.controls.setCaption(
      Controls::kOutputColumnCountLabel,
      toolkit::Text(result_table_texts::kOutputColumns, table.columnCount()));
}

void SetUpTableColumns(TResultTable& table, const description::TDataDescription& description,
                       const input::TFileLayout& layout) {
  const std::vector<int> fileColumns = dataColumns(description, layout);
  // The two extra columns are the date-time in front and the record count at the end.
  const int columns = static_cast<int>(fileColumns.size()) + 2;
  // This must precede the assignments below, since it resets sourceColumns to zeros and empties
  // the cells. File columns 3 and 5 give 4 columns, with sources 3 and 5 in columns 2 and 3 and 0
  // left in column 4.
  table.setColumnCount(columns);
  table.sourceColumns[1] = dateColumn(description);
  for (int k = 2; k <= columns - 1; ++k)
    table.sourceColumns[static_cast<size_t>(k)] = fileColumns[static_cast<size_t>(k) - 2];
}

int ResultColumnCount(const description::TDataDescription& description,
                      const input::TFileLayout& layout) {
  // Must stay the same sum as in SetUpTableColumns, or the count announced beforehand differs from
  // the table's.
  return static_cast<int>(dataColumns(description, layout).size()) + 2;
}

void BuildResultHeadings(EngineContext& context, const std::string& firstStation) {
  TResultTable& table = context.results.table;
  const int columns = table.columnCount();
  // A table whose columns are not set up has no heading 1 to write; SetUpTableColumns gives at
  // least 2.
  if (columns < 2) return;
  std::vector<std::string_view> headings;
  // The items are views into the layout's heading text, which must stay unchanged until the last
  // heading is copied.
  toolkit::SplitItems(context.input.layout.columnHeadings, '\t', headings);
  const std::string dateHeading = headingItem(headings, table.sourceColumns[1]);
  const std::string zoneNote = description::ReadZoneSettings(context.description).headingNote();
  // With two date columns the heading carries neither the offset nor the date test, only the zone
  // note.
  if (twoDateColumns(context.description)) {
    table.resultHeadings[1] = dateHeading + zoneNote;
  } else {
    const char* test =
        context.grid.period.strictDateTest == grid::kDateTestStrict ? " inf srict" : " inf ou =";
    table.resultHeadings[1] = "temps(" + dateHeading + offsetText(context) + zoneNote + test + ")";
  }
  for (int k = 2; k <= columns - 1; ++k)
    table.resultHeadings[static_cast<size_t>(k)] =
        headingItem(headings, table.sourceColumns[static_cast<size_t>(k)]);
  std::string count =
      "nb_mesures_methode_(" + MethodCaption(description::method(context.description)) + ")";
  // Trimming serves only the blank test; the station is written with its spaces.
  if (!toolkit::TrimSpaces(firstStation).empty()) count += "_station(" + firstStation + ")";
  table.resultHeadings[static_cast<size_t>(columns)] = count;
}

ValueSettings ReadValueSettings(const EngineContext& context) {
  const description::TDataDescription& description = context.description;
  ValueSettings settings;

  const Method method = description::method(description);
  const int choice = static_cast<int>(method);
  // The check relies on Cumul being the last method. Without it, an unknown index would reach
  // MeasurementAdder, which then counts records but keeps no values.
  if (choice < 0 || choice > static_cast<int>(Method::Cumul))
    throw toolkit::ConversionError(toolkit::Text(result_table_texts::kNotAMethod, choice));
  settings.method = method;

  const std::string& equivalences = description.value(fields::Edit_equiv_na);
  // One text more than there are separators: "NA;-999" gives 2.
  const int count = std::min(toolkit::CountChar(';', equivalences) + 1, kMaximumNaEquivalences);
  for (int i = 1; i <= count; ++i)
    settings.naEquivalences.push_back(toolkit::ListItem(equivalences, i, ';'));

  const std::string& minimum = description.value(fields::Edit_min_na);
  // The test flag is kept apart from the limit so that a limit of 0 differs from none. Either flag
  // also makes MeasurementAdder give up its short reading for every field.
  settings.minimumTest = !minimum.empty();
  if (settings.minimumTest) settings.minimum = toolkit::TextToFloat(minimum);
  const std::string& maximum = description.value(fields::Edit_max_na);
  settings.maximumTest = !maximum.empty();
  if (settings.maximumTest) settings.maximum = toolkit::TextToFloat(maximum);

  settings.decimalSeparator = context.ports.decimalSeparator;
  return settings;
}

}  // namespace varek::engine
