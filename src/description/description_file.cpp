/*
 * Saves a description's fields as lines of text and loads them back. Both directions resolve the
 * path with DescriptionFilePath and go through the field table, whose numbers and keys tie the
 * record to the text. Loading splits the bytes into lines, reports a cut at a NUL byte, then lets
 * a FieldReader look each field up by key, normalise it and store it in the record. Hooks run only
 * once the file is written or the record filled, and a description file that cannot be written or
 * read throws before the first of them.
 */
#include "description/description_file.h"

#include <algorithm>

#include "description/description_texts.h"
#include "platform/ports.h"
#include "platform/question_box.h"
#include "toolkit/date_parser.h"
#include "toolkit/errors.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::description {
namespace {

// Lengths are compared first, so texts of different length are rejected without building
// upper-case copies.
bool equalsCaseBlind(std::string_view a, std::string_view b) {
  return a.size() == b.size() && toolkit::UpperCase(a) == toolkit::UpperCase(b);
}

// Position of the extension's "." in a file name, npos when it has none.
size_t extensionStart(std::string_view name) {
  const size_t dot = name.rfind('.');
  const size_t separator = name.find_last_of("/\\");
  if (dot == std::string_view::npos) return dot;
  // A dot before the last separator belongs to a directory: "a.b\sonde" has its dot at 1 and its
  // separator at 3, so it has no extension.
  if (separator != std::string_view::npos && dot < separator) return std::string_view::npos;
  return dot;
}

std::string withExtension(std::string_view name, std::string_view extension) {
  // With no extension the position is npos and substr keeps the whole name, so "sonde" simply
  // gains the new extension.
  return std::string(name.substr(0, extensionStart(name))) + std::string(extension);
}

// The name under which a new description file is created.
std::string preferredFileName(std::string_view descriptionName) {
  const size_t dot = extensionStart(descriptionName);
  // The npos test has to come first, because substr throws when it starts beyond the end of the
  // name.
  if (dot != std::string_view::npos && equalsCaseBlind(descriptionName.substr(dot), ".DSC"))
    return std::string(descriptionName);
  return DescriptionFileName(descriptionName);
}

// The time of day or the date-time of a stored text, in its written form;
// a text DateTextToValue rejects gives the value 0.
std::string timeText(std::string_view text, toolkit::TTrackingLog& log) {
  return timeFieldText(toolkit::DateTextToValue(text, log).value);
}

std::string dateTimeText(std::string_view text, toolkit::TTrackingLog& log) {
  return dateTimeFieldText(toolkit::DateTextToValue(text, log).value);
}

// Moves one field at a time from the lines to the record, by field number. It keeps references
// only, so the description, the lines and the context must outlive it.
class FieldReader {
 public:
  FieldReader(TDataDescription& description, const std::vector<std::string>& lines,
              const DefaultContext& context)
      : description_(description), lines_(lines), context_(context) {}

  // The stored text of field n, or its default.
  std::string stored(int number) const {
    const FieldSpec& entry = fieldAt(number);
    return DescriptionValue(lines_, entry.field.key, defaultValue(entry, context_));
  }

  void set(int number, std::string text) {
    description_.setValue(fieldAt(number).field, std::move(text));
  }

  // Stores the BoolToText form instead of the text found, so the record holds one spelling per
  // state. The returned state lets readFields uncheck the opposite button.
  bool readFlag(int number) {
    const bool checked = toolkit::TextToBool(stored(number));
    set(number, toolkit::BoolToText(checked));
    return checked;
  }
  void readPath(int number) { set(number, toolkit::WithTrailingBackslash(stored(number))); }
  void readText(int number) { set(number, stored(number)); }
  // The number is written back in plain decimal. A text that indexValue refuses throws before set
  // runs, so the field keeps its earlier value.
  void readIndex(int number) {
    const std::string text = stored(number);
    set(number, std::to_string(indexValue(text, fieldAt(number).field.key)));
  }

 private:
  static const FieldSpec& fieldAt(int number) {
    // Field numbers count from 1 and table rows from 0: field 44 is row 43. There is no range
    // check, so callers must pass a number the table holds.
    return fieldTable()[static_cast<size_t>(number - 1)];
  }

  TDataDescription& description_;
  const std::vector<std::string>& lines_;
  const DefaultContext& context_;
};

// Fields 42 and 43, which fill the gap in readFields between the loop ending at 41 and the one
// starting at 44.
constexpr int kNegativeOffset = fields::RadioButton_decalage_negatif.number;
constexpr int kPositiveOffset = fields::RadioButton_decalage_positif.number;

// Step 3 of the reader, in its order: a choice that is not a whole number
// stops it with the fields before it already set.
void readFields(FieldReader& reader, toolkit::TTrackingLog& log) {
  for (int n = 1; n <= 12; ++n) reader.readFlag(n);
  for (int n : {14, 13, 15}) reader.readPath(n);
  for (int n = 16; n <= 41; ++n) reader.readText(n);
  // The negative button is set before the positive one is read, because a checked positive button
  // overrides it: when both are stored as checked, 42 ends as "false".
  reader.readFlag(kNegativeOffset);
  // The two offset sign buttons are kept opposite: checking "+" unchecks "-".
  if (reader.readFlag(kPositiveOffset)) reader.set(kNegativeOffset, "false");
  // A bad choice text in field 47 throws here with fields 1 to 46 already replaced and 47 to 66
  // still holding their earlier values.
  for (int n = 44; n <= 52; ++n) reader.readIndex(n);
  for (int n : {54, 53}) reader.readText(n);
  // The text is parsed and formatted again, so a rejected time is stored as the written form of 0,
  // not as the text found in the file.
  for (int n = 55; n <= 57; ++n) reader.set(n, timeText(reader.stored(n), log));
  for (int n : {58, 59}) reader.set(n, dateTimeText(reader.stored(n), log));
  for (int n = 60; n <= 62; ++n) reader.readText(n);
  for (Field flag : {fields::CheckBox_lecture_souple, fields::CheckBox_guillemets})
    reader.readFlag(flag.number);
  for (Field text : {fields::Edit_fuseau_mesures, fields::Edit_fuseau_sortie})
    reader.readText(text.number);
}

// The reader takes the lines before the first NUL byte, as the line
// splitter does: the user is told where the text was cut, and the tracking
// log keeps it. Line and column count from 1, line ends as the splitter
// reads them; the field is the one the cut line names, when it names one.
void reportNulCut(std::string_view bytes, std::string_view fileName, const platform::Ports& ports,
                  toolkit::TTrackingLog& log) {
  const size_t nul = bytes.find('\0');
  if (nul == std::string_view::npos) return;
  int line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < nul; ++i) {
    if (bytes[i] != '\n' && bytes[i] != '\r') continue;
    if (bytes[i] == '\r' && i + 1 < nul && bytes[i + 1] == '\n') ++i;
    ++line;
    lineStart = i + 1;
  }
  // The line is taken beyond the NUL to its real end, so a key with the NUL inside it can still be
  // recognised. On a last line without a line end, min turns npos into the size.
  const size_t lineEnd = std::min(bytes.find_first_of("\r\n", nul), bytes.size());
  std::string key(bytes.substr(lineStart, lineEnd - lineStart));
  key = key.substr(0, key.find('='));
  key.erase(std::remove(key.begin(), key.end(), '\0'), key.end());
  // findField gives null when the line names no field; the message then gives the line and column
  // alone.
  const FieldSpec* field = findField(key);
  const std::string where =
      toolkit::Text(description_texts::kNulCharacter, line, nul - lineStart + 1) +
      (field ? ", dans le champ " + std::string(field->field.key) : std::string());
  const std::string consequence = toolkit::Text(description_texts::kReadUpToNul);
  log.AddTrackingLine("??? " + std::string(fileName) + where);
  log.AddTrackingLine(consequence);
  platform::showMessage(
      ports.questions, platform::QuestionId::DescriptionNulCharacter,
      " Le fichier de description <" + std::string(fileName) + ">" + where + "\n\n" + consequence,
      platform::QuestionKind::Error);
}

}  // namespace

std::string DescriptionValue(const std::vector<std::string>& lines, std::string_view key,
                             std::string_view fallback) {
  for (const std::string& line : lines) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // The first match ends the search, so a later duplicate key is ignored. A key with nothing
    // after its "=" still counts as found and does not take the default.
    if (equalsCaseBlind(std::string_view(line).substr(0, equals), key))
      return toolkit::ListItem(line, 2, '=');
  }
  return std::string(fallback);
}

std::vector<std::string> DescriptionFileLines(const TDataDescription& description) {
  std::vector<std::string> lines;
  lines.reserve(kFieldCount);
  for (const FieldSpec& entry : fieldTable()) {
    const std::string& value = description.value(entry.field);
    // A line left out here comes back through defaultValue on reading, so for an optional field
    // that default must agree with defaultText, or saving and reading would change the value.
    if (alwaysWritten(entry.field) || value != entry.defaultText)
      lines.push_back(std::string(entry.field.key) + "= " + value);
  }
  return lines;
}

std::string DescriptionFileName(std::string_view descriptionName) {
  return withExtension(descriptionName, ".DSC");
}

std::string DescriptionFilePath(const TDataDescription& description) {
  const std::string& directory = description.descriptionDirectory();
  // Directory and name are joined as they stand, so the directory must already end with its
  // separator: "C:\data" would give "C:\datasonde.DSC".
  return directory +
         toolkit::FindCaseBlind(directory, preferredFileName(description.descriptionName()));
}

DescriptionFileOutcome WriteDescriptionFile(TDataDescription& description,
                                            DescriptionFileHooks& hooks) {
  if (!description.descriptionChosen()) return DescriptionFileOutcome::NotChosen;
  // 1-2. The lines, the whole file at once.
  const std::string path = DescriptionFilePath(description);
  // A failure throws before clearModified, so a modified description stays marked as modified.
  if (!toolkit::WriteWholeFileThroughLinks(
          path, toolkit::JoinLinesCrLf(DescriptionFileLines(description))))
    throw toolkit::FileError(toolkit::Text(description_texts::kCannotWrite, path));
  // 3. The period and the step.
  if (hooks.periodModified()) hooks.writePeriodFile();
  // 4. The program-settings file remembers a changed description.
  if (description.descriptionModified()) hooks.writeProgramSettings(description);
  // 5.
  description.clearModified();
  // Comes after clearModified so that the buttons are refreshed for a saved description. An
  // exception from an earlier hook skips both.
  hooks.refreshSaveButtons();
  hooks.refreshListingCaption();
  return DescriptionFileOutcome::Done;
}

DescriptionFileOutcome ReadDescriptionFile(TDataDescription& description,
                                           const platform::Ports& ports, toolkit::TTrackingLog& log,
                                           DescriptionFileHooks& hooks) {
  if (!description.descriptionChosen()) return DescriptionFileOutcome::NotChosen;
  // 1. A missing file changes nothing.
  const std::string path = DescriptionFilePath(description);
  // Anything but a regular file, such as a directory of that name, is also treated as missing.
  if (!toolkit::IsRegularFile(path)) {
    platform::showMessage(ports.questions, platform::QuestionId::DescriptionFileMissing,
                          toolkit::Text(description_texts::kFileMissing,
                                        DescriptionFileName(description.descriptionName()),
                                        description.descriptionDirectory()));
    return DescriptionFileOutcome::FileMissing;
  }
  // 2.
  std::string bytes;
  // A file that exists but cannot be read throws, unlike a missing one, which is an outcome. An
  // empty file is accepted and gives each field its default.
  if (!toolkit::ReadWholeFile(path, bytes))
    throw toolkit::FileError(toolkit::Text(description_texts::kCannotRead, path));
  const std::vector<std::string> lines = toolkit::SplitLines(bytes);
  // The user learns of the cut before any field changes; reading then goes on with the lines
  // before it.
  reportNulCut(bytes, DescriptionFileName(description.descriptionName()), ports, log);
  // 3.
  const DefaultContext context = makeDefaultContext(ports.folders, ports.clock);
  FieldReader reader(description, lines, context);
  readFields(reader, log);
  // 4-8.
  hooks.showFields(description);
  // Placed after showFields, so a modified mark set while the controls are being filled does not
  // survive the read.
  description.clearModified();
  hooks.refreshSaveButtons();
  hooks.refreshAfterRead(description);
  hooks.refreshSource(description);
  hooks.refreshListingCaption();
  return DescriptionFileOutcome::Done;
}

}  // namespace varek::description
