#include "engine/record_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "description/data_description.h"
#include "description/options.h"
#include "description/time_zone_settings.h"
#include "engine/processing_run.h"
#include "engine/record_reader_texts.h"
#include "engine/result_columns.h"
#include "input/data_lines.h"
#include "input/pre_read.h"
#include "input/progress.h"
#include "platform/event_pump.h"
#include "platform/question_box.h"
#include "toolkit/control_states.h"
#include "toolkit/date_value.h"
#include "toolkit/day_cache.h"
#include "toolkit/fixed_stamp_reader.h"
#include "toolkit/line_blocks.h"
#include "toolkit/number_picture.h"
#include "toolkit/text.h"
#include "toolkit/time_zones.h"
#include "toolkit/tracking_log.h"

namespace varek::engine {

namespace fields = description::fields;
namespace {

using input::TFileLayout;
using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::Text;
namespace texts = record_reader_texts;

constexpr std::string_view kCountPicture = "### ### ### ##0";
constexpr std::string_view kUnreadDate = "    ????";
constexpr int kLoggedProblems = 2;
constexpr int kUnreadablePrefix = 30;
constexpr size_t kLongestPlainNumber = 64;

// Item n (from 1) of a split line, "" beyond its last item.
std::string_view item(std::span<const std::string_view> fields, int n) {
  return n >= 1 && n <= static_cast<int>(fields.size()) ? fields[static_cast<size_t>(n) - 1]
                                                        : std::string_view();
}

// With "CheckBox_car_null.Checked" a control character other than tab, line
// feed and carriage return makes a line unreadable; a NUL of the file (the
// byte 1 in the buffer) always does.
bool isUnreadable(std::string_view line, bool controlCharacters) {
  if (!controlCharacters) return line.find(input::kNulStandIn) != std::string_view::npos;
  return std::any_of(line.begin(), line.end(), toolkit::IsControlByte);
}

// Nothing but spaces, or nothing: a line the loop passes over. A line that
// starts with anything else, the usual one, is told at its first byte.
bool isBlank(std::string_view line) {
  return line.empty() || (line.front() == ' ' && toolkit::TrimSpacesView(line).empty());
}

// A plain decimal ("<" and sign optional, "." or "," between digits): a
// number for IsNumber, found without converting. Anything else is left to
// IsNumber itself.
bool isPlainDecimal(std::string_view text) {
  if (text.size() > kLongestPlainNumber) return false;
  size_t i = 0;
  if (i < text.size() && text[i] == '<') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  bool mark = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if ((c == '.' || c == ',') && !mark) {
      mark = true;
    } else {
      return false;
    }
  }
  return digits > 0;
}

// The separators of a line plus one; with the space separator runs of
// spaces count once.
int ColumnCount(std::string_view line, char separator) {
  int count = 1;
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == separator && (separator != ' ' || i == 0 || line[i - 1] != ' ')) ++count;
  return count;
}

// The settings of the record loop, read once per file, and its progress
// count, carried from block to block.
struct RecordLoop {
  bool controlCharacters = false;
  double step = 0;
  int strictTest = 0, stepUnit = 0;
  bool drift = false;
  double driftRate = 0;
  int progressEvery = 0;
  long long untilProgress = -1;
  double dataCount = 0;
};

class FileReader {
 public:
  FileReader(EngineContext& context, int row, bool firstProcessedRow, const ValueSettings& settings,
             ReadingSession& session)
      : c_(context),
        desc_(context.description),
        table_(context.input.fileTable),
        layout_(context.input.layout),
        buffer_(context.input.preReadBuffer),
        results_(context.results.table),
        run_(context.run),
        settings_(settings),
        session_(session),
        stats_(session.lastFile),
        row_(row),
        rowText_(std::to_string(row)),
        first_(firstProcessedRow),
        decimal_(context.ports.decimalSeparator) {}

  ReadOutcome read();

 private:
  void start();
  std::string filePath() const;
  void readDateSettings();
  bool findDataLines();
  bool dataLinesOutsideFile(std::string_view why);
  ReadOutcome askHeadingQuestion();
  ReadOutcome readFirstAndLastTimes();
  void setUpResultColumns(bool dataFound);
  ReadOutcome readRecords();
  enum class LinesEnd { Read, Stopped, Abandoned };
  LinesEnd readLines(const toolkit::TextLines& lines, size_t from, size_t to, int firstIndex,
                     RecordLoop& loop, MeasurementAdder& adder);
  void countUnreadable(int lineNumber, std::string_view line);
  bool splitQuoted(std::string_view line, int lineNumber);
  std::string_view timeText(std::string_view line);
  std::string_view parseStamp(std::span<const std::string_view> fields);
  double recordTime(std::string_view text);
  bool readStampFast(std::span<const std::string_view> fields, double& time);
  void fileTimeInOutputZone(double& time, std::string& text, bool read,
                            std::optional<int> stampOffset) const;
  template <typename StampText>
  double recordTimeInOutputZone(double time, bool fast, int lineNumber, const StampText& text);
  template <typename StampText>
  void correctTime(double& time, int lineNumber, const StampText& text);
  bool checkValues(int lineNumber, std::span<const std::string_view> fields);
  bool reportProblems(int lineNumber, const MeasurementProblems& problems,
                      std::span<const std::string_view> fields);
  bool reportProblem(int lineNumber, std::string_view field);
  ReadOutcome summarise(bool dataFound);
  std::string meanStepText() const;

  double now() const { return c_.ports.clock.now(); }
  void log(std::string_view line) { c_.log.AddTrackingLine(line); }
  void showProgress(std::string_view message) {
    input::ShowProgress(c_.input.progress, c_.controls, message, input::DurationKind::Processing,
                        now());
  }
  std::string count(double value) const {
    return toolkit::FormatPicture(value, kCountPicture, decimal_);
  }

  EngineContext& c_;
  description::TDataDescription& desc_;
  input::TFileTable& table_;
  TFileLayout& layout_;
  const toolkit::TextLines& buffer_;
  TResultTable& results_;
  TProcessingRun& run_;
  const ValueSettings& settings_;
  ReadingSession& session_;
  TFileReadStats& stats_;
  const int row_;
  const std::string rowText_;
  const bool first_;
  const char decimal_;

  std::string path_;
  std::string station_;
  std::string firstDataLine_;
  bool twoDateColumns_ = false;
  int dateTimeColumn_ = 1, dateColumn_ = 1, timeColumn_ = 1;
  std::vector<int> stampColumns_;  // a stamp spread over several columns, else empty
  bool quoted_ = false;            // fields in double quotes
  std::string pattern_;
  bool correctBackward_ = false, correctStill_ = false;
  toolkit::StampZoneConversion zones_;  // inactive without a zone
  toolkit::DayCache dayCache_;
  toolkit::FixedStampReader stampReader_;
  bool stampReaderReady_ = false;
  bool firstTimeRead_ = false, lastTimeRead_ = false;  // by DateTextToValue
};

ReadOutcome FileReader::read() {
  start();
  input::InputContext inputContext = c_.inputContext();
  if (!input::PreReadFile(
          inputContext, path_,
          std::llround(toolkit::TextToFloat(table_.cell(row_, input::kColSize)) * 1000.0 * 1024.0),
          input::WorkingCopies::InMemory))
    return ReadOutcome::Abandon;
  table_.setCell(row_, input::kColHeadingLine,
                 layout_.headingLine < 1 ? " -" : " " + std::to_string(layout_.headingLine + 1));
  readDateSettings();

  const bool dataFound = findDataLines();
  if (dataFound) {
    if (askHeadingQuestion() == ReadOutcome::Abandon) return ReadOutcome::Abandon;
    if (readFirstAndLastTimes() == ReadOutcome::Abandon) return ReadOutcome::Abandon;
    const int lineCount = input::PreReadLineCount(c_.input);
    c_.controls.setCaption(Controls::kMeasureCountLabel,
                           count(lineCount - layout_.firstDataLine - layout_.startTagLine));
    const char separator = layout_.effectiveSeparator;
    table_.setCell(row_, input::kColColumnCount,
                   " " + std::to_string(ColumnCount(
                             quoted_ ? toolkit::QuotedSeparatorsHidden(firstDataLine_, separator)
                                     : firstDataLine_,
                             separator)));
  }
  if (first_) setUpResultColumns(dataFound);
  if (dataFound && readRecords() == ReadOutcome::Abandon) return ReadOutcome::Abandon;
  return summarise(dataFound);
}

// Steps 1 to 3: the file's statistics, its row and its path.
void FileReader::start() {
  results_.searchCursor = 1;
  stats_ = TFileReadStats{};
  stats_.fileStartTime = now();
  const std::string& name = table_.cell(row_, input::kColFile);
  station_ = table_.cell(row_, input::kColStation);
  run_.lastStation = station_;
  log("");
  log("  " + rowText_ + " <---------------" + name + "  " + station_);

  table_.currentRow = row_;
  c_.controls.setCaption(Controls::kCurrentFileLabel, rowText_ + "  " + name);
  run_.processedSizeKB +=
      std::llround(toolkit::TextToFloat(table_.cell(row_, input::kColSize)) * 1000.0);
  path_ = filePath();
}

std::string FileReader::filePath() const {
  switch (c_.input.sourceKind) {
    case input::TSourceKind::ExcelSheet:
      return input::WorkingFilePath(c_.ports, "~tmp_xls.csv");
    case input::TSourceKind::Clipboard:
      return input::WorkingFilePath(c_.ports, "~presse-papier.ppp");
    case input::TSourceKind::DirectoryFiles:
      break;
  }
  return input::DataFilePath(desc_, table_, row_);
}

void FileReader::readDateSettings() {
  twoDateColumns_ = description::dateColumns(desc_) == description::DateColumns::Two;
  if (twoDateColumns_) {
    dateColumn_ = desc_.number(fields::Edit_num_col_date);
    timeColumn_ = desc_.number(fields::Edit_num_col_time);
  } else if (description::spreadStamp(desc_)) {
    stampColumns_ = description::stampColumns(desc_);
    dateTimeColumn_ = stampColumns_.front();
    // The fixed places of one stamp field serve no joined stamp.
    stampReaderReady_ = true;
  } else {
    dateTimeColumn_ = desc_.number(fields::Edit_num_col_datetime);
  }
  quoted_ = desc_.flag(fields::CheckBox_guillemets);
  pattern_ = MeasurementPattern(desc_);
  zones_ = description::ReadZoneSettings(desc_).conversion();
}

// Step 6, by the rule the listing lays files out with. False, with the
// reason in the tracking log, when the file has no data lines: nothing is
// then read from it.
bool FileReader::findDataLines() {
  const input::DataLines lines = input::FindDataLines(c_.input, desc_);
  if (!lines.found()) return dataLinesOutsideFile(input::DataLinesFaultText(lines, desc_));
  layout_.firstDataLine = lines.firstDataLine;
  layout_.lastDataLine = lines.lastDataLine;
  layout_.startTagLine = lines.startTagLine;
  firstDataLine_ = input::PreReadLine(c_.input, layout_.firstDataLine);
  return true;
}

bool FileReader::dataLinesOutsideFile(std::string_view why) {
  run_.skippedFiles.push_back({path_, std::string(why)});
  log(Text(texts::kNoDataRead, path_, why));
  return false;
}

// Step 7: a first data line with more letters than number characters is
// probably a heading line.
ReadOutcome FileReader::askHeadingQuestion() {
  const std::string_view line = firstDataLine_;
  const int letters = toolkit::CountLetters(line);
  const int digits = toolkit::CountDigitLike(line);
  if (letters <= digits) return ReadOutcome::GoOn;
  const std::string text =
      Text(texts::kFirstLineLooksLikeHeadings, rowText_, path_, line, digits, letters);
  if (platform::askOuiNon(c_.ports.questions, QuestionId::FirstDataLineLooksLikeHeadings, text,
                          platform::QuestionKind::Warning) == Answer::Oui)
    return ReadOutcome::Abandon;
  table_.setCell(row_, input::kColHeadingLine, " ? ");
  return ReadOutcome::GoOn;
}

// Steps 8 to 11.
ReadOutcome FileReader::readFirstAndLastTimes() {
  stats_.firstTimeText = timeText(firstDataLine_);
  const std::optional<int> firstOffset = session_.timeText.offsetMinutes();
  const toolkit::DateReading first = toolkit::DateTextToValue(stats_.firstTimeText, c_.log);
  stats_.firstTime = first.value;
  firstTimeRead_ = !first.checkedText.empty();
  fileTimeInOutputZone(stats_.firstTime, stats_.firstTimeText, firstTimeRead_, firstOffset);
  if (stats_.firstTimeText.find("//") != std::string::npos &&
      platform::askOuiNon(c_.ports.questions, QuestionId::DateColumnWrong,
                          Text(texts::kDateColumnWrong),
                          platform::QuestionKind::Warning) == Answer::Oui)
    return ReadOutcome::Abandon;
  stats_.lastTimeText = timeText(input::PreReadLine(c_.input, layout_.lastDataLine));
  const std::optional<int> lastOffset = session_.timeText.offsetMinutes();
  const toolkit::DateReading last = toolkit::DateTextToValue(stats_.lastTimeText, c_.log);
  stats_.lastTime = last.value;
  lastTimeRead_ = !last.checkedText.empty();
  fileTimeInOutputZone(stats_.lastTime, stats_.lastTimeText, lastTimeRead_, lastOffset);

  if (stats_.lastTime <= stats_.firstTime)
    table_.setCell(row_, input::kColCorrection, Text(texts::kCorrectionToDo));
  table_.setCell(row_, input::kColFirstDate,
                 stats_.firstTimeText.empty() ? kUnreadDate : stats_.firstTimeText);
  table_.setCell(row_, input::kColLastDate,
                 stats_.lastTimeText.empty() ? kUnreadDate : stats_.lastTimeText);

  // A date that could not be read (0, 30/12/1899) is no date of the run.
  for (const auto& [time, read] :
       {std::pair{stats_.firstTime, firstTimeRead_}, std::pair{stats_.lastTime, lastTimeRead_}}) {
    if (!read) continue;
    if (time < run_.earliestDate) run_.earliestDate = time;
    if (time > run_.latestDate) run_.latestDate = time;
  }
  return ReadOutcome::GoOn;
}

// A first or last record time, and its text, in the output offset: each
// read as the first stamp of a file would be.
void FileReader::fileTimeInOutputZone(double& time, std::string& text, bool read,
                                      std::optional<int> stampOffset) const {
  if (!zones_.active() || !read) return;
  time = zones_.convertAsFirst(time, stampOffset);
  text = toolkit::DateTimeText(time);
}

// Step 14, for the first processed row.
void FileReader::setUpResultColumns(bool dataFound) {
  SetUpResultColumns(c_);
  session_.resultColumnsSetUp = true;
  BuildResultHeadings(c_, station_);
  log("");
  log(Text(texts::kColumnsToExtract));
  for (int i = 1; i <= results_.columnCount(); ++i)
    log(std::to_string(i) + "=>" + results_.resultHeadings[static_cast<size_t>(i)]);
  if (!dataFound) return;
  if (firstTimeRead_) run_.earliestDate = stats_.firstTime;
  if (lastTimeRead_) run_.latestDate = stats_.lastTime;
}

// The record's time text, in the session's buffer (valid until the next call).
std::string_view FileReader::timeText(std::string_view line) {
  std::vector<std::string_view>& fields = session_.fields;
  if (quoted_)
    toolkit::SplitQuotedItems(line, layout_.effectiveSeparator, fields, session_.unquoted);
  else
    toolkit::SplitItems(line, layout_.effectiveSeparator, fields);
  return parseStamp(fields);
}

// The time text of a split line, read by the parser.
std::string_view FileReader::parseStamp(std::span<const std::string_view> fields) {
  std::string_view stamp;
  if (twoDateColumns_) {
    session_.stamp.assign(item(fields, dateColumn_));
    session_.stamp.push_back(' ');
    session_.stamp.append(item(fields, timeColumn_));
    stamp = session_.stamp;
  } else if (!stampColumns_.empty()) {
    // The items of a spread stamp joined by one space, in the list's order.
    session_.stamp.clear();
    for (const int column : stampColumns_) {
      if (!session_.stamp.empty()) session_.stamp.push_back(' ');
      session_.stamp.append(item(fields, column));
    }
    stamp = session_.stamp;
  } else {
    stamp = item(fields, dateTimeColumn_);
  }
  c_.dateParser.ParseMeasurementDateTo(stamp, pattern_, session_.timeText);
  return session_.timeText.view();
}

// The time of a split line read at the fixed places of its fields, when
// the pattern and the stamp allow it.
bool FileReader::readStampFast(std::span<const std::string_view> fields, double& time) {
  if (!stampReaderReady_) {
    if (c_.dateParser.normalisedFormat().empty()) return false;
    stampReader_.prepare(c_.dateParser, pattern_, twoDateColumns_);
    stampReaderReady_ = true;
  }
  if (!stampReader_.usable()) return false;
  return twoDateColumns_
             ? stampReader_.read(c_.dateParser, item(fields, dateColumn_),
                                 item(fields, timeColumn_), time)
             : stampReader_.read(c_.dateParser, item(fields, dateTimeColumn_), {}, time);
}

double FileReader::recordTime(std::string_view text) {
  double time = 0;
  return toolkit::NormalisedDateToValue(text, time, dayCache_) ? time : 0.0;
}

// Step 15, for every line from the first data line to the file's end: the
// buffer's lines, or a large file's blocks from the checkpoint before its
// first data line.
ReadOutcome FileReader::readRecords() {
  RecordLoop loop;
  loop.controlCharacters = desc_.flag(fields::CheckBox_car_null);
  correctBackward_ = desc_.flag(fields::CheckBox_correction_si_t1supt2);
  correctStill_ = desc_.flag(fields::CheckBox_correction_si_t1egalt2);
  loop.step = grid::StepInDays(c_.grid.period);
  loop.strictTest = c_.grid.period.strictDateTest;
  loop.stepUnit = c_.grid.period.stepUnit;
  loop.drift =
      desc_.flag(fields::CheckBox_derive_active) && run_.driftFindingDate != run_.driftStartDate;
  loop.driftRate =
      loop.drift ? run_.clockDrift / (run_.driftFindingDate - run_.driftStartDate) : 0.0;
  loop.progressEvery = layout_.lastDataLine / 20;
  // The progress shows every progressEvery-th line read (never when 0).
  loop.untilProgress = loop.progressEvery > 0 ? loop.progressEvery : -1;
  loop.dataCount = layout_.lastDataLine - layout_.firstDataLine + 1;

  const int firstLine = layout_.firstDataLine;
  const int lineCount = input::PreReadLineCount(c_.input);
  if (firstTimeRead_ && lastTimeRead_)
    results_.expectRecordTimes(stats_.firstTime + run_.measurementOffset,
                               stats_.lastTime + run_.measurementOffset);
  MeasurementAdder adder(results_, settings_);  // the sums reach the table when it goes
  const input::LargeFile& large = c_.input.largeFile;
  if (!large.active) {
    return readLines(buffer_, static_cast<size_t>(firstLine), static_cast<size_t>(lineCount),
                     firstLine, loop, adder) == LinesEnd::Abandoned
               ? ReadOutcome::Abandon
               : ReadOutcome::GoOn;
  }

  const toolkit::LineSurvey& survey = large.survey;
  const size_t checkpoint = std::min(static_cast<size_t>(firstLine / survey.checkpointLines),
                                     survey.checkpoints.size() - 1);
  long long index = static_cast<long long>(checkpoint) * survey.checkpointLines;
  const long long from = survey.checkpoints[checkpoint];
  toolkit::LineBlockReader reader(large.path, large.substitutions,
                                  c_.input.readingLimits.blockBytes, from, survey.textBytes - from);
  toolkit::TextLines& block = session_.block;
  while (index < lineCount && reader.next(block)) {
    const long long size = std::min(static_cast<long long>(block.size()), lineCount - index);
    const long long skip = std::clamp(firstLine - index, 0LL, size);
    const LinesEnd end = readLines(block, static_cast<size_t>(skip), static_cast<size_t>(size),
                                   static_cast<int>(index + skip), loop, adder);
    if (end == LinesEnd::Abandoned) return ReadOutcome::Abandon;
    if (end == LinesEnd::Stopped) break;
    index += static_cast<long long>(block.size());
  }
  return ReadOutcome::GoOn;
}

// Lines `from` to `to` (excluded) of `lines`, the first of them the file's
// line index `firstIndex`.
FileReader::LinesEnd FileReader::readLines(const toolkit::TextLines& lines, size_t from, size_t to,
                                           int firstIndex, RecordLoop& loop,
                                           MeasurementAdder& adder) {
  if (from >= to) return LinesEnd::Read;
  const bool controlCharacters = loop.controlCharacters;
  const double step = loop.step;
  const int strictTest = loop.strictTest;
  const int stepUnit = loop.stepUnit;
  const bool zoned = zones_.active();
  const bool drift = loop.drift;
  const double driftRate = loop.driftRate;
  const double dataCount = loop.dataCount;
  const int progressEvery = loop.progressEvery;
  long long untilProgress = loop.untilProgress;

  // A NUL of the file is a control byte in the buffer: lines cut without
  // meeting any need no test of their own, whatever the setting.
  const bool testLines = lines.holdsControlBytes();

  const char separator = layout_.effectiveSeparator;
  const bool quoted = quoted_;
  std::vector<std::string_view>& fields = session_.fields;
  platform::EventPump& pump = c_.ports.pump;
  // The command-line run's pump does nothing: not called record by record.
  const bool pumps = pump.servesEvents();
  const bool& stopRequested = c_.input.stopRequested;

  MeasurementProblems problems;  // the adder clears it for each record
  // The usual line cut in place, any other split into the session's fields.
  std::array<std::string_view, toolkit::kShortLineItems> cut;
  LinesEnd end = LinesEnd::Read;
  for (size_t i = from; i < to; ++i) {
    const std::string_view line = lines[i];
    const int lineNumber = firstIndex + static_cast<int>(i - from) + 1;
    if (testLines && isUnreadable(line, controlCharacters)) {
      countUnreadable(lineNumber, line);
      continue;
    }
    if (isBlank(line)) continue;

    std::span<const std::string_view> items;
    if (quoted && line.find('"') != std::string_view::npos) [[unlikely]] {
      if (!splitQuoted(line, lineNumber)) continue;
      items = fields;
    } else {
      items = {cut.data(), toolkit::CutShortLine(line, separator, cut.data())};
      if (items.empty()) {
        toolkit::SplitItems(line, separator, fields);
        items = fields;
      }
    }
    double time = 0;
    const bool fast = readStampFast(items, time);
    std::string_view text;
    if (!fast) {
      text = parseStamp(items);
      time = recordTime(text);
    }
    const auto stampText = [&] {
      if (!fast) return text;
      stampReader_.writeText(session_.timeText);
      return session_.timeText.view();
    };
    // A stamp that could not be read (0) stays out of the grid.
    if (zoned && time != 0) time = recordTimeInOutputZone(time, fast, lineNumber, stampText);
    const double s = time - stats_.previousTime;
    if (s > 0 && s < 6 * step) {
      stats_.stepSum += s;
      ++stats_.stepCount;
      if (s < stats_.smallestStep) stats_.smallestStep = s;
    }
    correctTime(time, lineNumber, stampText);
    stats_.previousTime = time;

    ++stats_.linesRead;
    if (--untilProgress == 0) {
      untilProgress = progressEvery;
      showProgress("3- patienter ... fic-" + rowText_ + "  " +
                   toolkit::FormatPicture(dataCount > 0 ? stats_.linesRead / dataCount * 100 : 100,
                                          "##0", decimal_) +
                   "%     ");
    }

    const double d = drift ? driftRate * (time - run_.driftStartDate) : 0.0;
    const int gridLine =
        RecordLine(results_, time + run_.measurementOffset + d, strictTest, stepUnit);
    if (gridLine != 0) {
      adder.add(gridLine, items, problems);
      if (problems.count > 0 && !reportProblems(lineNumber, problems, items)) {
        end = LinesEnd::Abandoned;
        break;
      }
      ++stats_.extractedRecords;
      ++run_.extractedLineCount;
    }

    if (pumps) pump.pump();
    if (stopRequested) {
      end = LinesEnd::Stopped;
      break;
    }
  }
  loop.untilProgress = untilProgress;
  return end;
}

void FileReader::countUnreadable(int lineNumber, std::string_view line) {
  const int n = ++stats_.unreadableLines;
  if (n <= kLoggedProblems)
    log("ligne " + std::to_string(lineNumber) + " pb " +
        std::string(line.substr(0, kUnreadablePrefix)));
  else if (n == kLoggedProblems + 1)
    log("ligne " + std::to_string(lineNumber) + " pb etc ......... ");
}

// A line with fields in double quotes into the session's fields. False for
// a quote never closed: the record is rejected, the first of the file's
// logged with the file and the line.
bool FileReader::splitQuoted(std::string_view line, int lineNumber) {
  if (toolkit::SplitQuotedItems(line, layout_.effectiveSeparator, session_.fields,
                                session_.unquoted))
    return true;
  if (++stats_.unclosedQuotes <= kLoggedProblems)
    log(Text(texts::kUnclosedQuoteRejected, path_, lineNumber));
  return false;
}

// A record's time in the output offset, before the step statistics and the
// corrections see it; the first two stamps of a file in a skipped hour are
// logged. A stamp read at fixed places carries no offset of its own.
template <typename StampText>
double FileReader::recordTimeInOutputZone(double time, bool fast, int lineNumber,
                                          const StampText& text) {
  const double converted =
      zones_.convert(time, fast ? std::nullopt : session_.timeText.offsetMinutes());
  if (zones_.lastSkipped() && ++stats_.skippedHourStamps <= kLoggedProblems)
    log(Text(texts::kSkippedHour, lineNumber, text()));
  return converted;
}

// A clock that went back is moved one day on, one that stood still one
// second on; the corrected time is what the next record is compared with.
// `text` gives the record's time text, worked out only for a log line.
template <typename StampText>
void FileReader::correctTime(double& time, int lineNumber, const StampText& text) {
  if (time < stats_.previousTime) {
    if (!correctBackward_) return;
    time += 1.0;
    if (++stats_.dayCorrections <= kLoggedProblems) log(Text(texts::kDayAdded, lineNumber, text()));
  } else if (time == stats_.previousTime) {
    if (!correctStill_) return;
    time += toolkit::kSecondInDays;
    if (++stats_.secondCorrections <= kLoggedProblems)
      log(Text(texts::kSecondAdded, lineNumber, text()));
  }
}

// Values that are not numbers, before AddMeasurement's number test empties
// them: counted, the first two of the file logged, and a date or time in a
// value column asks once per run whether the columns are wrong. False on
// Oui to that question.
bool FileReader::checkValues(int lineNumber, std::span<const std::string_view> fields) {
  const int lastData = results_.columnCount() - 1;
  for (int column = 2; column <= lastData; ++column) {
    const std::string_view field =
        toolkit::TrimSpacesView(item(fields, results_.sourceColumns[static_cast<size_t>(column)]));
    if (field.empty() || isPlainDecimal(field) || toolkit::IsNumber(field)) continue;
    // The limits read a text that is not a number as 0.
    if ((settings_.minimumTest && 0.0 < settings_.minimum) ||
        (settings_.maximumTest && 0.0 > settings_.maximum))
      continue;
    bool missingText = false;
    for (const std::string& equivalence : settings_.naEquivalences)
      missingText = missingText || field == equivalence;
    if (missingText) continue;
    if (!reportProblem(lineNumber, field)) return false;
  }
  return true;
}

// The fields AddMeasurement found not to be numbers, as checkValues reports
// them; a record with more than the problems kept is checked again in full.
bool FileReader::reportProblems(int lineNumber, const MeasurementProblems& problems,
                                std::span<const std::string_view> fields) {
  if (problems.count > MeasurementProblems::kKept) return checkValues(lineNumber, fields);
  for (int i = 0; i < problems.count; ++i)
    if (!reportProblem(lineNumber, problems.fields[static_cast<size_t>(i)])) return false;
  return true;
}

// One value that is not a number: counted, logged for the first two of the
// file; a date or time asks once per run whether the columns are wrong.
// False on Oui to that question.
bool FileReader::reportProblem(int lineNumber, std::string_view field) {
  if (++stats_.conversionProblems <= kLoggedProblems)
    log("pb conversion <" + std::string(field) + "> ligne " + std::to_string(lineNumber));
  if (session_.columnQuestionAsked || field.find_first_of("/:") == std::string_view::npos)
    return true;
  session_.columnQuestionAsked = true;
  const std::string text = Text(texts::kValueColumnHoldsDate, field);
  return platform::askOuiNon(c_.ports.questions, QuestionId::ValueColumnHoldsDate, text,
                             platform::QuestionKind::Warning) != Answer::Oui;
}

// Step 16: the file's facts in its row and the tracking log.
ReadOutcome FileReader::summarise(bool dataFound) {
  table_.setCell(row_, input::kColDataCount,
                 count(dataFound ? layout_.lastDataLine - layout_.firstDataLine + 1 : 0));
  const int corrections = stats_.dayCorrections + stats_.secondCorrections;
  table_.setCell(row_, input::kColCorrection,
                 corrections == 0 ? "---"
                                  : "+1jour,s " + std::to_string(stats_.dayCorrections) + "/" +
                                        std::to_string(stats_.secondCorrections) + "x");
  table_.setCell(row_, input::kColDuration, toolkit::TimeOfDayText(now() - stats_.fileStartTime));
  table_.setCell(row_, input::kColExtracted, std::to_string(stats_.extractedRecords));
  table_.setCell(row_, input::kColMeanStep, meanStepText());

  ShowFileRead(c_, row_);
  c_.ports.pump.pump();
  if (c_.input.stopRequested) return ReadOutcome::Stopped;

  ShowFileCounting(c_, row_);
  stats_.logLinesBeforeCounts = c_.log.lines().size();
  const auto logCount = [&](const char* label, int n) {
    if (n != 0) log(label + std::to_string(n));
  };
  logCount("nb_pb = ", stats_.unreadableLines);
  if (stats_.unclosedQuotes != 0) log(Text(texts::kUnclosedQuoteCount, stats_.unclosedQuotes));
  logCount("nb_pb conversion = ", stats_.conversionProblems);
  logCount("nb (+ 1j) = ", stats_.dayCorrections);
  logCount("nb (+ 1s) = ", stats_.secondCorrections);
  if (stats_.skippedHourStamps != 0) log(Text(texts::kSkippedHourCount, stats_.skippedHourStamps));
  return ReadOutcome::GoOn;
}

// " <mean> /<smallest>", the mean as hh:mm:ss above 15 minutes.
std::string FileReader::meanStepText() const {
  if (stats_.stepCount == 0) return " ---";
  const double mean = stats_.stepSum / static_cast<double>(stats_.stepCount) * 86400.0;
  const double smallest = stats_.smallestStep * 86400.0;
  const std::string smallestText = stats_.smallestStep != 9999 && stats_.smallestStep > 0
                                       ? toolkit::FormatPicture(smallest, " #0.# s", decimal_)
                                       : " ---";
  const std::string meanText = mean > 900 ? toolkit::TimeOfDayText((mean + 0.5) / 86400.0)
                                          : toolkit::FormatPicture(mean, "  #0.# s", decimal_);
  return " " + meanText + " /" + smallestText;
}

}  // namespace

ReadOutcome ReadDataFile(EngineContext& context, int row, bool firstProcessedRow,
                         const ValueSettings& settings, ReadingSession& session) {
  return FileReader(context, row, firstProcessedRow, settings, session).read();
}

std::string MeasurementPattern(const description::TDataDescription& description) {
  if (description::dateColumns(description) == description::DateColumns::Two)
    return toolkit::TrimSpaces(description.value(fields::Edit_format_date_mesure_seule)) + " " +
           toolkit::TrimSpaces(description.value(fields::Edit_format_time_mesure_seul));
  return toolkit::TrimSpaces(description.value(fields::Edit_format_datetime_mesure));
}

void ShowFileRead(EngineContext& context, int row) {
  const auto show = [&](std::string_view message) {
    input::ShowProgress(context.input.progress, context.controls, message,
                        input::DurationKind::Processing, context.ports.clock.now());
  };
  show("3- patienter ... fic-" + std::to_string(row) + "  100%      ");
  context.controls.setCaption(
      Controls::kPlacedRecordsLabel,
      toolkit::FormatPicture(static_cast<double>(context.run.extractedLineCount), kCountPicture,
                             context.ports.decimalSeparator) +
          " lignes extraites");
  show("3- traitement...  ");
  ShowRemainingTime(context);
}

void ShowFileCounting(EngineContext& context, int row) {
  input::ShowProgress(context.input.progress, context.controls,
                      "3c- patienter ... fic-" + std::to_string(row) + "         ",
                      input::DurationKind::Processing, context.ports.clock.now());
}

}  // namespace varek::engine
