#include "input/columns.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "description/data_description.h"
#include "description/options.h"
#include "input/columns_texts.h"
#include "input/layout_checks.h"
#include "input/listing.h"
#include "input/pre_read.h"
#include "platform/question_box.h"
#include "toolkit/control_states.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::input {

namespace fields = description::fields;

namespace {

using platform::Answer;
using platform::QuestionId;
using platform::QuestionKind;
using toolkit::Controls;
using toolkit::Text;
namespace texts = columns_texts;

std::string bufferLine(const InputState& input, int index) {
  return PreReadLine(input, index);
}

// Every part between two separators, empty parts included.
std::vector<std::string> splitAll(std::string_view text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t found = text.find(sep, start);
    parts.emplace_back(text.substr(start, found - start));
    if (found == std::string_view::npos) return parts;
    start = found + 1;
  }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += sep;
    joined += parts[i];
  }
  return joined;
}

// Built anew in one pass: replacing in place would move the rest of the
// text at every match.
std::string replaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement) {
  std::string result;
  result.reserve(text.size());
  size_t start = 0;
  for (size_t at = text.find(search); at != std::string_view::npos; at = text.find(search, start)) {
    result.append(text.substr(start, at - start)).append(replacement);
    start = at + search.size();
  }
  result.append(text.substr(start));
  return result;
}

// Item n (from 1) of a list split once with SplitItems, as ListItem gives
// it: a loop over the columns then reads each item without searching the
// list from its start.
std::string itemAt(const std::vector<std::string_view>& items, int n) {
  return n >= 1 && n <= static_cast<int>(items.size())
             ? std::string(items[static_cast<size_t>(n) - 1])
             : std::string();
}

std::vector<std::string_view> itemsOf(std::string_view list, char sep) {
  std::vector<std::string_view> items;
  toolkit::SplitItems(list, sep, items);
  return items;
}

// "A1", "B2" ... "Z26", then "[27", "\28" and onwards through the codes.
std::string genericHeading(int k) {
  return std::string(1, static_cast<char>(64 + k)) + std::to_string(k);
}

// The headings of the date/time and measurement columns of a file without
// headings, tab-separated.
std::string genericHeadings(int columns) {
  std::vector<std::string> headings;
  for (int k = 1; k <= columns; ++k) headings.push_back(genericHeading(k));
  return join(headings, "\t");
}

bool quotedFields(const InputContext& context) {
  return context.description.flag(fields::CheckBox_guillemets);
}

// A line as the column counts read it (toolkit::QuotedSeparatorsHidden with
// fields in double quotes).
std::string countedLine(const InputContext& context, std::string line) {
  if (!quotedFields(context)) return line;
  return toolkit::QuotedSeparatorsHidden(line, context.input.layout.effectiveSeparator);
}

// The headings field's names with fields in double quotes: separated by
// tabs, unquoted; with the space separator a quoted heading's words joined
// by "_" and the headings separated by spaces, as SpacedToList reads them.
std::string quotedHeadingNames(const InputContext& context, std::string_view caption) {
  const char separator =
      description::separatorByte(description::columnSeparator(context.description));
  return separator == ' ' ? toolkit::QuotedSeparatorsHidden(caption, ' ')
                          : toolkit::QuotedFieldsJoined(caption, separator, '\t', ' ');
}

int wholeNumberOr(std::string_view text, int fallback) {
  int value = 0;
  return toolkit::ReadWholeNumber(toolkit::TrimSpaces(text), value) ? value : fallback;
}

// The headings as the processing run reads them from the separator-free
// text (tabs), and the counts of the heading-shape check.
void storeHeadings(TFileLayout& layout, const std::string& headings) {
  layout.columnHeadings = headings;
  layout.shapeNumberChars = toolkit::CountNumberChars(headings);
  layout.shapeLength =
      static_cast<int>(headings.size()) - toolkit::CountChar(layout.effectiveSeparator, headings);
}

// The file's columns do not fit the description: the listing leaves it out.
// The first file a check leaves out shows the check's error box and opens
// in the text editor; later ones are left out quietly (SkipNotes).
ListingVerdict leaveOut(InputContext& context, SkipCheck check, std::string reason,
                        QuestionId messageId, const std::string& message,
                        std::string_view filePath) {
  if (context.input.skipNotes.leaveOut(check, std::move(reason))) {
    platform::showMessage(context.ports.questions, messageId, message, QuestionKind::Error);
    context.hooks.openInTextEditor(std::string(filePath));
  }
  return ListingVerdict::Skip;
}

// No measurement column: the one-column warning and its tracking lines for
// the first such file of the listing, which is left out like the later ones.
ListingVerdict leaveOutSingleColumn(InputContext& context, std::string_view examinedLine,
                                    std::string_view filePath) {
  const std::string reason =
      Text(texts::kSingleColumn,
           description::separatorCaption(description::columnSeparator(context.description)));
  if (context.input.skipNotes.leaveOut(SkipCheck::SingleColumn, reason)) {
    ReportSingleColumn(context, examinedLine);
    context.hooks.openInTextEditor(std::string(filePath));
  }
  return ListingVerdict::Skip;
}

// The reason of a file left out for its alternative headings.
std::string alternativeCountReason(int alternativeCount, int originalCount) {
  return Text(texts::kAlternativeCountReason, alternativeCount, originalCount);
}

ListingVerdict columnsWithoutHeadings(InputContext& context, std::string_view filePath) {
  TFileLayout& layout = context.input.layout;
  const char separator = layout.effectiveSeparator;
  const int dateColumns = layout.dateColumnCount;
  layout.headingLine = -1;

  std::string line = countedLine(context, bufferLine(context.input, layout.firstDataLine));
  if (separator == ' ')
    while (line.find("  ") != std::string::npos) line = replaceAll(line, "  ", " ");
  layout.measureColumnCount = toolkit::CountChar(separator, line) - dateColumns + 1;
  // A count below 0 (fewer fields than date/time columns) is no better than 0.
  if (layout.measureColumnCount <= 0) return leaveOutSingleColumn(context, line, filePath);

  const int columns = layout.measureColumnCount + dateColumns;
  std::string headings = genericHeadings(columns);
  context.controls.setCaption(Controls::kHeadingsField, headings);
  if (context.description.flag(fields::CheckBox_int_col_alternatif)) {
    // No count check here: the alternative items are taken as they come.
    const std::string alternative = AlternativeText(context);
    const std::vector<std::string_view> alternatives = itemsOf(alternative, '\t');
    std::vector<std::string> items;
    for (int k = 1; k <= columns; ++k) items.push_back(itemAt(alternatives, k));
    headings = join(items, "\t");
  }
  layout.columnHeadings = headings;
  layout.shapeNumberChars = 0;
  layout.shapeLength = 0;
  return ListingVerdict::GoOn;
}

// --- The corrected heading line of a space-separated file -------------------
//
// The spaced headings H split a heading at every space left after the
// one-character units were attached, so "Temp air" counts as two headings.
// The correction regroups H's words into exactly as many headings as the
// data line has columns, and writes them separated by ",":
// - too many words: the gaps between consecutive words are closed one by one
//   (the words joined by "_"), narrowest gap of the file's heading line first
//   (columns are usually set apart by runs of spaces, the words of one
//   heading by a single space); between gaps of one width, a gap before a
//   word that does not begin with a capital letter ("air", "(°C)", "%")
//   first; then the leftmost;
// - too few words: every word is a heading and the missing last columns get
//   the generic headings of their position ("E5" ...).
// "," and ";" inside a word become "_" and double quotes are dropped, so that
// the line read back as alternative headings has exactly those columns.

struct HeadingWord {
  std::string text;
  int gapAfter = 1;  // the width of the run of spaces after it in the heading line
};

// Pairs each word of the spaced headings with the run of spaces that follows
// it in the heading line as read: a word is one or more of the line's
// space-separated tokens joined by "_".
std::vector<HeadingWord> headingWords(std::string_view headingLine, std::string_view spaced) {
  std::vector<HeadingWord> words;
  for (const std::string& word : splitAll(spaced, ' '))
    if (!word.empty()) words.push_back({word, 1});

  struct Token {
    std::string_view text;
    int gapAfter;
  };
  std::vector<Token> tokens;
  size_t at = headingLine.find_first_not_of(' ');
  while (at != std::string_view::npos) {
    const size_t end = std::min(headingLine.find(' ', at), headingLine.size());
    const size_t next = headingLine.find_first_not_of(' ', end);
    const int gap = next == std::string_view::npos ? 0 : static_cast<int>(next - end);
    tokens.push_back({headingLine.substr(at, end - at), gap});
    at = next;
  }

  size_t token = 0;
  for (HeadingWord& word : words) {
    if (token >= tokens.size()) break;
    std::string joined(tokens[token].text);
    word.gapAfter = tokens[token].gapAfter;
    ++token;
    while (joined.size() < word.text.size() && token < tokens.size()) {
      joined += "_";
      joined += tokens[token].text;
      word.gapAfter = tokens[token].gapAfter;
      ++token;
    }
  }
  return words;
}

std::string cleanHeadingWord(std::string word) {
  word.erase(std::remove(word.begin(), word.end(), '"'), word.end());
  for (char& c : word)
    if (c == ',' || c == ';' || c == '\t') c = '_';
  return word;
}

std::string correctedHeadingLine(std::string_view headingLine, std::string_view spaced,
                                 int dataColumns) {
  const std::vector<HeadingWord> words = headingWords(headingLine, spaced);
  const int wordCount = static_cast<int>(words.size());

  // closed[i]: the gap after word i is closed (the two words make one heading).
  dataColumns = std::max(dataColumns, 1);
  std::vector<bool> closed(words.empty() ? 0 : words.size() - 1, false);
  if (wordCount > dataColumns) {
    std::vector<std::tuple<int, int, int>> gaps;  // width, capital next, position
    for (int i = 0; i + 1 < wordCount; ++i) {
      const char first = words[i + 1].text.front();
      gaps.emplace_back(words[i].gapAfter, first >= 'A' && first <= 'Z' ? 1 : 0, i);
    }
    std::sort(gaps.begin(), gaps.end());
    for (int k = 0; k < wordCount - dataColumns; ++k) closed[std::get<2>(gaps[k])] = true;
  }

  std::vector<std::string> headings;
  std::string current;
  for (int i = 0; i < wordCount; ++i) {
    current += cleanHeadingWord(words[i].text);
    if (i + 1 < wordCount && closed[i]) {
      current += "_";
      continue;
    }
    headings.push_back(current);
    current.clear();
  }
  for (int k = static_cast<int>(headings.size()) + 1; k <= dataColumns; ++k)
    headings.push_back(genericHeading(k));
  return join(headings, ",");
}

// The alternative headings of a space-separated file must have as many
// columns as its heading line.
ListingVerdict spacedAlternativeHeadings(InputContext& context, const std::string& original,
                                         std::string_view filePath, std::string& headings) {
  TFileLayout& layout = context.input.layout;
  const std::string alternative = AlternativeText(context);
  layout.measureColumnCount = toolkit::CountChar('\t', alternative) - layout.dateColumnCount + 1;
  const std::string spaced = toolkit::SpacedToList(original, ',');
  const int originalCount = toolkit::CountChar(',', spaced) + 1;
  const int alternativeCount = layout.measureColumnCount + layout.dateColumnCount;
  if (alternativeCount != originalCount) {
    const std::string separator =
        description::separatorCaption(description::columnSeparator(context.description));
    const std::string text = Text(texts::kAlternativeCountSpaced, alternativeCount, originalCount,
                                  alternative, spaced, separator);
    return leaveOut(context, SkipCheck::AlternativeHeadings,
                    alternativeCountReason(alternativeCount, originalCount),
                    QuestionId::AlternativeCountSpaced, text, filePath);
  }
  headings = alternative;
  return ListingVerdict::GoOn;
}

// The file's own headings of a space-separated file, against its data line.
ListingVerdict spacedFileHeadings(InputContext& context, std::string_view headingLine,
                                  std::string& headings) {
  TFileLayout& layout = context.input.layout;
  auto& description = context.description;
  const int dateColumns = layout.dateColumnCount;
  const std::string spaced = toolkit::SpacedToList(headingLine, ' ');
  const std::string dataLine =
      countedLine(context, bufferLine(context.input, layout.firstDataLine));
  const auto [headingCount, dataCount] = toolkit::CountSpacedColumns(spaced, dataLine, context.log);
  const std::string tabbed = toolkit::ReplaceChar(spaced, ' ', '\t');
  if (headingCount == dataCount) {
    layout.measureColumnCount = dataCount - dateColumns;
    headings = tabbed;
    return ListingVerdict::GoOn;
  }

  const std::string corrected = correctedHeadingLine(headingLine, spaced, dataCount);
  const int correctedCount = toolkit::CountChar(',', corrected) + 1;
  const std::string separator =
      description::separatorCaption(description::columnSeparator(description));
  const std::string warning = Text(texts::kSpacedCountMismatch, separator, headingCount, tabbed,
                                   dataCount, dataLine, correctedCount, corrected);
  const Answer answer = context.ports.questions.ask({QuestionId::SpacedColumnCountMismatch,
                                                     QuestionKind::Warning,
                                                     warning,
                                                     {Answer::Oui, Answer::OK}});
  if (answer != Answer::Oui) {
    layout.measureColumnCount = dataCount - dateColumns;
    headings = tabbed;
    return ListingVerdict::GoOn;
  }

  const std::string& current = description.value(fields::Edit_new_desc_colonne);
  bool accepted = current == corrected;
  if (!accepted) {
    const std::string confirmation = Text(texts::kOverwriteOriginalHeadings, headingCount, current,
                                          correctedCount, corrected, dataCount);
    accepted = platform::askOuiNon(context.ports.questions, QuestionId::OverwriteOriginalHeadings,
                                   confirmation) == Answer::Oui;
  }
  if (accepted) {
    description.setValue(fields::CheckBox_int_col_alternatif, "true");
    description.setValue(fields::Edit_new_desc_colonne, corrected);
    layout.measureColumnCount = correctedCount - dateColumns;
    description.markModified();
    context.hooks.showDescriptionFields();
  }
  ResetFileTable(context);
  context.controls.busyCursor = false;
  return ListingVerdict::Stop;
}

// Semicolon, comma and (turned into ";") tab separated files.
ListingVerdict separatedHeadings(InputContext& context, const std::string& original,
                                 std::string_view headingLine, std::string_view filePath,
                                 std::string& headings) {
  TFileLayout& layout = context.input.layout;
  const char separator = layout.effectiveSeparator;
  const bool alternativeOn = context.description.flag(fields::CheckBox_int_col_alternatif);
  const bool quoted = quotedFields(context);
  if (alternativeOn || !quoted)
    headings =
        toolkit::ReplaceChar(alternativeOn ? AlternativeText(context) : original, separator, '\t');
  else
    headings = toolkit::QuotedFieldsJoined(original, separator, '\t', ' ');
  layout.measureColumnCount = toolkit::CountChar('\t', headings) - layout.dateColumnCount + 1;
  if (!alternativeOn) return ListingVerdict::GoOn;

  const int originalCount = (quoted ? toolkit::CountSeparatorsOutsideQuotes(separator, headingLine)
                                    : toolkit::CountChar(separator, headingLine)) +
                            1;
  const int alternativeCount = layout.measureColumnCount + layout.dateColumnCount;
  if (alternativeCount == originalCount) return ListingVerdict::GoOn;
  const std::string caption =
      description::separatorCaption(description::columnSeparator(context.description));
  const std::string text = Text(texts::kAlternativeCount, alternativeCount, originalCount, caption);
  return leaveOut(context, SkipCheck::AlternativeHeadings,
                  alternativeCountReason(alternativeCount, originalCount),
                  QuestionId::AlternativeCount, text, filePath);
}

ListingVerdict columnsWithHeadings(InputContext& context, std::string_view filePath) {
  TFileLayout& layout = context.input.layout;
  layout.headingLine =
      context.description.number(fields::Edit_num_ligne_intitule_col) + layout.startTagLine - 1;
  if (layout.headingLine < 0) {
    const std::string text = Text(texts::kHeadingLineZero);
    return leaveOut(context, SkipCheck::HeadingLineNumber, Text(texts::kHeadingLineZeroReason),
                    QuestionId::HeadingLineNumberZero, text, filePath);
  }

  std::string headingLine = bufferLine(context.input, layout.headingLine);
  context.controls.setCaption(Controls::kHeadingsField, toolkit::RepairAccents(headingLine));
  // The space separator's headings are words: a quoted heading's words
  // are joined into one.
  if (layout.effectiveSeparator == ' ') headingLine = countedLine(context, headingLine);
  const std::string original = toolkit::RepairAccents(headingLine);

  std::string headings;
  ListingVerdict verdict;
  if (layout.effectiveSeparator == ' ')
    verdict = context.description.flag(fields::CheckBox_int_col_alternatif)
                  ? spacedAlternativeHeadings(context, original, filePath, headings)
                  : spacedFileHeadings(context, headingLine, headings);
  else
    verdict = separatedHeadings(context, original, headingLine, filePath, headings);
  if (verdict != ListingVerdict::GoOn) return verdict;

  storeHeadings(layout, headings);
  // A count below 0 (fewer headings than date/time columns) is no better than 0.
  if (layout.measureColumnCount <= 0) return leaveOutSingleColumn(context, headings, filePath);
  return ListingVerdict::GoOn;
}

// The numbers of the date/time columns, as the description holds them.
std::vector<std::string> dateTimeColumnNumbers(const description::TDataDescription& description) {
  if (description::dateColumns(description) == description::DateColumns::Two)
    return {toolkit::TrimSpaces(description.value(fields::Edit_num_col_date)),
            toolkit::TrimSpaces(description.value(fields::Edit_num_col_time))};
  std::vector<std::string> numbers;
  for (const std::string& item : splitAll(description.value(fields::Edit_num_col_datetime), ','))
    numbers.push_back(toolkit::TrimSpaces(item));
  return numbers;
}

// The headings text of the log listing: "," and ";" as tabs, double quotes
// as spaces.
std::string asTabbedNames(std::string_view text) {
  std::string names(text);
  for (char& c : names) {
    if (c == ',' || c == ';') c = '\t';
    if (c == '"') c = ' ';
  }
  return names;
}

}  // namespace

std::string CorrectedHeadingLine(std::string_view headingLine, int dataColumns) {
  return correctedHeadingLine(headingLine, toolkit::SpacedToList(headingLine, ' '), dataColumns);
}

std::string AlternativeText(const InputContext& context) {
  std::string text = context.description.value(fields::Edit_new_desc_colonne);
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  for (char& c : text)
    if (c == ',' || c == ';') c = '\t';
  if (description::columnSeparator(context.description) == description::ColumnSeparator::Space)
    text = toolkit::RemoveChar(text, ' ');
  return text;
}

ListingVerdict DetermineColumns(InputContext& context, std::string_view filePath) {
  return description::headings(context.description) == description::Headings::With
             ? columnsWithHeadings(context, filePath)
             : columnsWithoutHeadings(context, filePath);
}

ListingVerdict CheckStampColumns(InputContext& context, std::string_view filePath) {
  const auto& description = context.description;
  if (!description::spreadStamp(description)) return ListingVerdict::GoOn;
  const TFileLayout& layout = context.input.layout;
  const int columns = layout.measureColumnCount + layout.dateColumnCount;
  for (const int column : description::stampColumns(description)) {
    if (column <= columns) continue;
    const std::string& list = description.value(fields::Edit_num_col_datetime);
    return leaveOut(context, SkipCheck::StampColumns,
                    Text(texts::kStampColumnBeyondReason, column, columns),
                    QuestionId::StampColumnBeyondFile,
                    Text(texts::kStampColumnBeyond, column, list, columns, filePath), filePath);
  }
  return ListingVerdict::GoOn;
}

void CleanColumnList(InputContext& context) {
  auto& description = context.description;
  const std::string original = description.value(fields::Edit_col_cochee);

  std::string list = toolkit::RemoveChar(original, ' ');
  for (char& c : list)
    if (c == ';' || c == '.') c = ',';
  list = toolkit::ReplaceFirst(list, ",,", ",");
  const std::string tidied = list;
  if (!list.empty() && list.back() == ',') list.pop_back();

  // Empty items name no column and are dropped with the separators around them.
  const std::vector<std::string> dateTimeColumns = dateTimeColumnNumbers(description);
  std::vector<std::string> kept;
  bool removedDateTime = false;
  for (const std::string& item : splitAll(list, ',')) {
    if (item.empty()) continue;
    if (std::find(dateTimeColumns.begin(), dateTimeColumns.end(), item) != dateTimeColumns.end()) {
      removedDateTime = true;
      continue;
    }
    kept.push_back(item);
  }
  const std::string result = join(kept, ",");

  if (description.flag(fields::CheckBox_col_cochee) && removedDateTime)
    platform::showMessage(context.ports.questions, QuestionId::DateColumnRemovedFromSelection,
                          Text(texts::kDateColumnRemoved, original, result));
  if (result != tidied) {
    description.setValue(fields::Edit_col_cochee, result);
    description.markModified();
    context.hooks.showDescriptionFields();
  }
  ShowSelectedColumnNames(context);
}

void ShowSelectedColumnNames(InputContext& context) {
  const auto& description = context.description;
  if (!description.flag(fields::CheckBox_col_cochee)) {
    context.controls.setCaption(Controls::kSelectedNamesLabel, "---");
    return;
  }
  std::string list = description.value(fields::Edit_col_cochee);
  // A list being typed ("7,") is left until it is complete.
  if (list.empty() || (list.size() > 1 && list.back() == ',')) return;
  list = toolkit::ReplaceChar(list, ';', ',');

  std::string names;
  const bool alternativeOn = description.flag(fields::CheckBox_int_col_alternatif);
  const bool spaced =
      description::columnSeparator(description) == description::ColumnSeparator::Space;
  // A quoted heading may hold "," or ";": its names are told apart by tabs.
  const bool quotedNames = !alternativeOn && !spaced && quotedFields(context);
  std::string headings(context.controls.caption(Controls::kHeadingsField));
  if (!alternativeOn && quotedFields(context)) headings = quotedHeadingNames(context, headings);
  if (alternativeOn)
    names = description.value(fields::Edit_new_desc_colonne);
  else if (spaced)
    names = toolkit::SpacedToList(headings, ',');
  else
    names = headings;
  if (names.empty()) {
    context.controls.setCaption(Controls::kSelectedNamesLabel, "");
    return;
  }
  if (!quotedNames)
    for (char& c : names)
      if (c == '\t' || c == ',') c = ';';

  const std::vector<std::string_view> nameItems = itemsOf(names, quotedNames ? '\t' : ';');
  std::string caption;
  for (const std::string& item : splitAll(list, ',')) {
    const int column = wholeNumberOr(item, 0);
    caption += caption.empty() ? "=> " : " | ";
    caption += itemAt(nameItems, column);
  }
  context.controls.setCaption(Controls::kSelectedNamesLabel, caption);
}

void ListColumnsToLog(InputContext& context) {
  const auto& description = context.description;
  const TFileLayout& layout = context.input.layout;
  auto& log = context.log;
  const int dateColumns = layout.dateColumnCount;
  const bool alternativeOn = description.flag(fields::CheckBox_int_col_alternatif);
  context.controls.show(Controls::kTrackingPanel, true);

  log.AddTrackingLine(std::string(47, '='));
  log.AddTrackingLine(" nb de colonnes de mesure(s) = " +
                      std::to_string(layout.measureColumnCount));
  log.AddTrackingLine(" nb de colonnes pour les dates/heures = " + std::to_string(dateColumns));

  std::string names;
  if (!alternativeOn && quotedFields(context)) {
    // A quoted heading may hold "," or ";": its names are told apart by tabs.
    const std::string caption =
        quotedHeadingNames(context, context.controls.caption(Controls::kHeadingsField));
    names = description::columnSeparator(description) == description::ColumnSeparator::Space
                ? toolkit::SpacedToList(caption, '\t')
                : caption;
  } else {
    names = toolkit::SpacedToList(
        asTabbedNames(alternativeOn ? description.value(fields::Edit_new_desc_colonne)
                                    : context.controls.caption(Controls::kHeadingsField)),
        '\t');
  }
  if (names.find('\t') == std::string::npos) {
    platform::showMessage(context.ports.questions, QuestionId::NoColumnDetected,
                          Text(texts::kNoColumnDetected, names));
    return;
  }

  // Two stamp columns are the date and the time unless they are a list's.
  const bool twoColumns = dateColumns == 2 && !description::spreadStamp(description);
  // The date column, or every column of a stamp spread over several.
  std::vector<int> stampColumns;
  for (const std::string& item :
       splitAll(description.value(twoColumns ? fields::Edit_num_col_date
                                             : fields::Edit_num_col_datetime),
                ','))
    stampColumns.push_back(wholeNumberOr(item, 0));
  const int timeColumn = wholeNumberOr(description.value(fields::Edit_num_col_time), 0);
  const std::vector<std::string_view> nameItems = itemsOf(names, '\t');
  std::string dateName;
  std::string timeName;
  for (int k = 1; k <= layout.measureColumnCount + dateColumns; ++k) {
    const std::string name = itemAt(nameItems, k);
    log.AddTrackingLine(std::to_string(k) + " - " + name);
    if (k == timeColumn) timeName = name;
  }
  for (const int column : stampColumns) {
    if (!dateName.empty()) dateName += ' ';
    dateName += itemAt(nameItems, column);
  }

  const std::string& selection = description.value(fields::Edit_col_cochee);
  if (alternativeOn) {
    log.AddTrackingLine("");
    const std::string alternative = asTabbedNames(description.value(fields::Edit_new_desc_colonne));
    const std::vector<std::string_view> alternatives = itemsOf(alternative, '\t');
    const int items = toolkit::CountChar('\t', alternative) + 1;
    for (int k = 1; k <= items; ++k)
      log.AddTrackingLine("  " + std::to_string(k) + " - " + itemAt(alternatives, k));
    log.AddTrackingLine("...extraire : " + selection + "  => ");
  } else {
    log.AddTrackingLine("...extraire : _lg=" + names + "  => ");
  }

  if (twoColumns) {
    log.AddTrackingLine("<" + dateName + "> date");
    log.AddTrackingLine("<" + timeName + "> time");
  } else {
    log.AddTrackingLine("<" + dateName + "> date/time = temps");
  }
  for (const std::string& item : splitAll(selection, ','))
    log.AddTrackingLine("<" + itemAt(nameItems, wholeNumberOr(item, 0)) + ">");

  log.AddTrackingLine("<nb_mesures_methode_(" +
                      description::MethodCaption(description::method(description)) + ")>");
}

void Edit_col_cocheeKeyDown(InputContext& context) {
  CleanColumnList(context);
  context.description.markModified();
  // "Enregistrer": the description is written to its file.
  context.hooks.saveDescription();
}

void Edit_new_desc_colonneDblClick(InputContext& context) {
  auto& description = context.description;
  const std::string& headings = context.controls.caption(Controls::kHeadingsField);
  const std::string question = Text(texts::kRestoreOriginalHeadings, headings,
                                    description.value(fields::Edit_new_desc_colonne));
  if (platform::askOuiNon(context.ports.questions, QuestionId::RestoreOriginalHeadings, question) !=
      Answer::Oui)
    return;
  description.setValue(fields::Edit_new_desc_colonne, headings);
  description.markModified();
  context.hooks.showDescriptionFields();
}

}  // namespace varek::input
