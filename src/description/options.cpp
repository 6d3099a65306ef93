/*
 * Reads the option fields of a description as enums and maps choices to their captions, texts or
 * bytes. choiceOf casts the stored number without a range check, so each table lookup tests the
 * number before using it as an index and has a fallback for the others. stampColumns builds on
 * dateColumns and spreadStamp to decide whether the stamp comes from two fields, one number or a
 * list.
 */
#include "description/options.h"

#include <algorithm>
#include <array>

#include "description/data_description.h"
#include "description/description_texts.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace varek::description {
namespace {

// The text kBadStampColumns quotes this limit to the user, so the two must change together.
constexpr int kLargestColumnNumber = 255;

struct SeparatorRow {
  ColumnSeparator choice;
  const char* caption;
  char byte;
};

constexpr std::array<SeparatorRow, 4> kSeparators = {{
    {ColumnSeparator::Tab, "Tabulation", ';'},
    {ColumnSeparator::Space, "Espace", ' '},
    {ColumnSeparator::Semicolon, "Point-virgule", ';'},
    {ColumnSeparator::Comma, "Virgule", ','},
}};

constexpr bool separatorsInChoiceOrder() {
  for (size_t i = 0; i < kSeparators.size(); ++i)
    if (static_cast<size_t>(kSeparators[i].choice) != i) return false;
  return true;
}
// separatorRow uses the choice number as an index, so swapping two rows stops the build here
// instead of giving wrong captions and bytes.
static_assert(separatorsInChoiceOrder());

// Null means a number outside the table; each caller then applies its own fallback.
const SeparatorRow* separatorRow(ColumnSeparator separator) {
  const int choice = static_cast<int>(separator);
  if (choice < 0 || choice >= static_cast<int>(kSeparators.size())) return nullptr;
  return &kSeparators[static_cast<size_t>(choice)];
}

template <typename Choice>
Choice choiceOf(const TDataDescription& description, Field field) {
  // The enums have int as their fixed underlying type, so an unlisted number such as 7 is kept as
  // 7 and the cast is well defined.
  return static_cast<Choice>(description.index(field));
}

}  // namespace

ColumnSeparator columnSeparator(const TDataDescription& description) {
  return choiceOf<ColumnSeparator>(description, fields::RadioGroup_separateur_colonne);
}

const std::string& separatorCaption(ColumnSeparator separator) {
  // Static strings, so the returned references stay valid after the call.
  static const std::array<std::string, kSeparators.size()> kCaptions = {
      kSeparators[0].caption, kSeparators[1].caption, kSeparators[2].caption,
      kSeparators[3].caption};
  static const std::string kNone;
  const SeparatorRow* row = separatorRow(separator);
  // The distance from the first row is the caption's index: 2 for Semicolon.
  return row ? kCaptions[static_cast<size_t>(row - kSeparators.data())] : kNone;
}

char separatorByte(ColumnSeparator separator) {
  const SeparatorRow* row = separatorRow(separator);
  return row ? row->byte : ';';
}

Headings headings(const TDataDescription& description) {
  return choiceOf<Headings>(description, fields::RadioGroup_avec_sans_intitule);
}

DataLinesBy dataLinesBy(const TDataDescription& description) {
  return choiceOf<DataLinesBy>(description, fields::RadioGroup_numlig_balise);
}

OutputSeparator outputSeparator(const TDataDescription& description) {
  return choiceOf<OutputSeparator>(description, fields::RadioGroup_separateur_sortie);
}

const std::string& outputSeparatorText(OutputSeparator separator) {
  static const std::array<std::string, 4> kTexts = {"\t", " ", " \t", ";"};
  const int choice = static_cast<int>(separator);
  return choice >= 0 && choice < static_cast<int>(kTexts.size())
             ? kTexts[static_cast<size_t>(choice)]
             : kTexts[0];
}

OutputDecimal outputDecimal(const TDataDescription& description) {
  return choiceOf<OutputDecimal>(description, fields::RadioGroup_DECIMAL_SEPARATOR_sortie);
}

DateColumns dateColumns(const TDataDescription& description) {
  return choiceOf<DateColumns>(description, fields::RadioGroup_datetime_nb_col);
}

bool spreadStamp(const TDataDescription& description) {
  // A comma counts only with the one-column choice; with two columns field 34 is not consulted.
  return dateColumns(description) == DateColumns::One &&
         description.value(fields::Edit_num_col_datetime).find(',') != std::string::npos;
}

std::vector<int> stampColumns(const TDataDescription& description) {
  if (dateColumns(description) == DateColumns::Two)
    return {description.number(fields::Edit_num_col_date),
            description.number(fields::Edit_num_col_time)};
  if (!spreadStamp(description)) return {description.number(fields::Edit_num_col_datetime)};
  const std::string& list = description.value(fields::Edit_num_col_datetime);
  std::vector<int> columns;
  size_t start = 0;
  while (true) {
    // For the last item find gives npos, which min turns into the list's size. In "1,3" the items
    // are cut at 1 and at 3, and reaching the size ends the loop.
    const size_t comma = std::min(list.find(',', start), list.size());
    int column = 0;
    // Spaces around an item are accepted, so "1, 3" gives 1 and 3. One bad item, such as 0 or 256,
    // rejects the whole list, and the message quotes all of it.
    if (!toolkit::ReadWholeNumber(toolkit::TrimSpaces(list.substr(start, comma - start)), column) ||
        column < 1 || column > kLargestColumnNumber)
      throw toolkit::ConversionError(toolkit::Text(description_texts::kBadStampColumns, list));
    columns.push_back(column);
    if (comma == list.size()) return columns;
    start = comma + 1;
  }
}

Method method(const TDataDescription& description) {
  return choiceOf<Method>(description, fields::RadioGroup_methode);
}

const std::string& MethodCaption(Method method) {
  // The captions must stand in the order of the Method numbers; no compile-time check guards this
  // table, unlike kSeparators.
  static const std::array<std::string, 6> kCaptions = {
      "moyenne des n mesures OK",      toolkit::Text(description_texts::kMethodLast),
      "max des n  mesures OK ",        "min des n  mesures OK ",
      "moy ET si vide = prec+suiv /2", "cumul"};
  static const std::string kNone;
  const int choice = static_cast<int>(method);
  // The negative test must precede the cast to size_t, which would turn -1 into a huge index.
  if (choice < 0 || choice >= static_cast<int>(kCaptions.size())) return kNone;
  return kCaptions[static_cast<size_t>(choice)];
}

}  // namespace varek::description
