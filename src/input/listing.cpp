#include "input/listing.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "description/data_description.h"
#include "description/options.h"
#include "description/time_zone_settings.h"
#include "input/columns.h"
#include "input/data_lines.h"
#include "input/layout_checks.h"
#include "input/layout_settings.h"
#include "input/listing_texts.h"
#include "input/listing_verdict.h"
#include "input/pre_read.h"
#include "input/sources.h"
#include "platform/question_box.h"
#include "toolkit/control_states.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/file_name_rules.h"
#include "toolkit/native_files.h"
#include "toolkit/number_picture.h"
#include "toolkit/text.h"
#include "toolkit/time_zones.h"
#include "toolkit/tracking_log.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::Text;
namespace texts = listing_texts;

constexpr double kFirstJanuary1900 = 2.0;
constexpr char kListingStatus[] = "1- listage, patienter ...";
constexpr char kNotPreRead[] = " ---";
constexpr char kUnreadDate[] = "    ????";
constexpr char kDataCountPicture[] = "### ### ### ##0";
constexpr char kMegaBytePicture[] = "#0.##";
// The closing message names at most this many files; the tracking log has them all.
constexpr size_t kNamedSkippedFiles = 20;

enum class ListingEnd { Finished, Stopped, Restart };

double MegaBytes(long long bytes) {
  return static_cast<double>(bytes) / 1024.0 / 1000.0;
}

long long SizeItem(std::string_view line) {
  const std::string text = toolkit::ListItem(line, 3, '\t');
  long long size = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), size);
  return result.ec == std::errc() ? size : 0;
}

bool IsBadDate(const std::string& date) {
  return date.empty() || date.find("//") != std::string::npos ||
         date.find("::") != std::string::npos;
}

// Where the date and time of a data line are, and how to read them.
struct DateColumns {
  int count = 1;
  int dateTime = 1, date = 1, time = 1;
  std::vector<int> stamp;      // every column of the stamp, in the order they are joined
  bool spread = false;         // one stamp spread over the columns of a list
  bool quoted = false;         // fields in double quotes
  std::string pattern;         // the one-column pattern, or date + " " + time
  std::string dateTimeFormat;  // Edit_format_datetime_mesure.text, trimmed
};

// Item n (from 1) of a data line, read as the run reads it.
std::string lineItem(std::string_view line, int n, char separator, bool quoted) {
  if (!quoted) return toolkit::ListItem(line, n, separator);
  std::vector<std::string_view> items;
  std::string unquoted;
  toolkit::SplitQuotedItems(line, separator, items, unquoted);
  return n >= 1 && n <= static_cast<int>(items.size()) ? std::string(items[n - 1]) : std::string();
}

// What one data line gives for its time stamp.
struct LineDate {
  std::string line;
  std::string stamp;                 // the item(s) read, as given to the parser
  std::string date;                  // the normalised text, possibly bad
  std::string where;                 // the stamp and its column(s), for the warnings
  std::optional<int> offsetMinutes;  // the UTC offset the stamp carries
};

struct ListedFile {
  int n = 0;
  std::string name;
  std::string subDirectory;
  long long size = 0;
  std::string path;
};

class ListingRun {
 public:
  explicit ListingRun(InputContext& context)
      : c_(context),
        in_(context.input),
        desc_(context.description),
        controls_(context.controls),
        decimal_(context.ports.decimalSeparator) {}

  ListingEnd run();

 private:
  int fillListingList();
  void reportNoFile(int count);
  void prepare(int count);
  ListingVerdict listFile(int i);
  void growTable(int n);
  std::string stationOf(const ListedFile& file);
  void writeIdentityCells(const ListedFile& file, const std::string& station);
  void writeFileNameDate(const ListedFile& file);
  bool isPreRead(int n) const;
  ListingVerdict preRead(const ListedFile& file);
  ListingVerdict findDataLines(const std::string& path);
  void leaveOut(const ListedFile& file, const std::string& reason);
  void recordSkipped(const std::string& name, const std::string& path, const std::string& reason);
  void reportSkippedFiles();
  ListingVerdict checkFirstDate(const ListedFile& file, const LineDate& first);
  LineDate readDate(int lineIndex);
  void checkQuotes(const ListedFile& file);
  void toOutputZone(LineDate& reading) const;
  void finish();
  void stopByCheck();

  void setCell(int row, int column, std::string_view text) {
    in_.fileTable.setCell(row, column, text);
  }
  double now() const { return c_.ports.clock.now(); }
  void showStatus(std::string_view status) {
    ShowProgress(in_.progress, controls_, status, DurationKind::Listing, now());
  }
  std::string megaBytesText(double megaBytes) const {
    return toolkit::FormatPicture(megaBytes, kMegaBytePicture, decimal_);
  }
  void log(std::string_view line) { c_.log.AddTrackingLine(line); }

  InputContext& c_;
  InputState& in_;
  description::TDataDescription& desc_;
  toolkit::ControlStates& controls_;
  char decimal_;

  bool noRowMarked_ = true;
  std::vector<std::string> previousMarks_;  // the mark cells before the listing
  DateColumns dates_;
  toolkit::StampZoneConversion zones_;  // inactive without a zone
  std::string skipReason_;              // why preRead left its file out
  bool quoteShown_ = false;             // the unclosed-quote message of this listing
};

ListingEnd ListingRun::run() {
  const double t0 = now();
  log("t0 = " + toolkit::TimeOfDayText(t0));
  in_.progress.resetDurations();
  in_.progress.start(DurationKind::Listing, t0);
  showStatus(kListingStatus);
  if (in_.partialList) return ListingEnd::Finished;

  in_.skippedFiles.clear();
  in_.skipNotes.clear();
  c_.dateParser.BeginDateListing();
  c_.dateParser.setFlexibleReading(desc_.flag(fields::CheckBox_lecture_souple));
  FindFirstMarkedRow(c_);
  noRowMarked_ = true;
  previousMarks_.assign(1, std::string());
  for (int row = 1; row < in_.fileTable.rowCount(); ++row) {
    previousMarks_.push_back(in_.fileTable.cell(row, kColMark));
    if (in_.fileTable.isMarked(row)) noRowMarked_ = false;
  }

  controls_.busyCursor = true;
  in_.stopRequested = false;
  controls_[Controls::kStopButton].textColour = toolkit::kBlack;

  const int count = fillListingList();
  if (count <= 0) {
    reportNoFile(count);
    return ListingEnd::Finished;
  }
  prepare(count);
  for (int i = 0; i < static_cast<int>(in_.listingList.size()); ++i) {
    const ListingVerdict verdict = listFile(i);
    if (verdict == ListingVerdict::Restart) return ListingEnd::Restart;
    if (verdict == ListingVerdict::Stop) {
      stopByCheck();
      return ListingEnd::Stopped;
    }
    c_.ports.pump.pump();
    if (in_.stopRequested) break;
  }
  finish();
  return ListingEnd::Finished;
}

// Step 6: the listing list and the file count of the source.
int ListingRun::fillListingList() {
  const std::string workFolder = toolkit::InternalPath(c_.ports.folders.workFolder()) + "/";
  switch (in_.sourceKind) {
    case TSourceKind::ExcelSheet:
      in_.listingList = {MakeListingLine(workFolder, "~tmp_xls.csv", in_.workbookSourceSize)};
      break;
    case TSourceKind::Clipboard:
      in_.listingList = {MakeListingLine(workFolder, "~presse-papier.ppp", in_.clipboardSize)};
      break;
    case TSourceKind::DirectoryFiles: {
      const std::string directory =
          toolkit::WithTrailingBackslash(desc_.value(fields::dossier_choisi));
      const DirectoryListing listing =
          ListDataFiles(c_, directory, desc_.value(fields::Edit_masque));
      in_.fileCount = listing.count;
      in_.firstFileName = listing.firstFileName;
      for (const SkippedFile& skipped : listing.skipped)
        recordSkipped(skipped.name, directory + skipped.name, skipped.reason);
      return listing.count;
    }
  }
  desc_.clearModified();
  c_.hooks.showDescriptionFields();
  in_.fileCount = 1;
  return 1;
}

// Step 7. The table is emptied too: rows of an earlier mask would otherwise
// stay on show beside a count of 0.
void ListingRun::reportNoFile(int count) {
  controls_.busyCursor = false;
  platform::showMessage(c_.ports.questions, QuestionId::NoFileMatchesMask,
                        Text(texts::kNoFileMatchesMask, desc_.value(fields::Edit_masque),
                             desc_.value(fields::dossier_choisi)));
  controls_.setCaption(Controls::kFileCountLabel, Text(texts::kFileCount, count));
  controls_.setCaption(Controls::kDirectoryCountLabel, std::to_string(count));
  controls_.setCaption(Controls::kFileNameLabel, toolkit::NameToSyllables(in_.firstFileName));
  in_.fileTable.resizeRows(1);
  reportSkippedFiles();
}

// Step 8: the labels, the layout facts and totals before the first file.
void ListingRun::prepare(int count) {
  controls_.setCaption(Controls::kFileCountLabel, Text(texts::kFilesCount, count));
  controls_.setCaption(Controls::kDirectoryCountLabel, std::to_string(count));
  controls_.setCaption(Controls::kFileNameLabel, toolkit::NameToSyllables(in_.firstFileName));
  in_.layout.firstDataLine = -1;
  in_.layout.headingLine = -1;
  in_.layout.measureColumnCount = -1;
  RememberLayoutSettings(in_.layout, desc_);
  controls_.show(Controls::kWaitLabel, true);
  in_.fileTable.resizeRows(1);
  controls_.setCaption(Controls::kListingButton,
                       ListingButtonCaption(in_.sourceKind, desc_.value(fields::Edit_masque)));

  in_.layout.effectiveSeparator = description::separatorByte(description::columnSeparator(desc_));

  dates_ = DateColumns{};
  dates_.count = static_cast<int>(description::dateColumns(desc_)) + 1;
  dates_.stamp = description::stampColumns(desc_);
  dates_.spread = description::spreadStamp(desc_);
  dates_.quoted = desc_.flag(fields::CheckBox_guillemets);
  in_.layout.dateColumnCount = static_cast<int>(dates_.stamp.size());
  dates_.dateTimeFormat = toolkit::TrimSpaces(desc_.value(fields::Edit_format_datetime_mesure));
  if (dates_.count == 2) {
    dates_.date = dates_.stamp[0];
    dates_.time = dates_.stamp[1];
    dates_.pattern = toolkit::TrimSpaces(desc_.value(fields::Edit_format_date_mesure_seule)) + " " +
                     toolkit::TrimSpaces(desc_.value(fields::Edit_format_time_mesure_seul));
    // Only the empty-date warning looks at the one-column field here: an
    // unused field that is not a number reads no item.
    if (!toolkit::ReadWholeNumber(toolkit::TrimSpaces(desc_.value(fields::Edit_num_col_datetime)),
                                  dates_.dateTime))
      dates_.dateTime = 0;
  } else {
    dates_.dateTime = dates_.stamp.front();
    dates_.pattern = dates_.dateTimeFormat;
  }
  zones_ = description::ReadZoneSettings(desc_).conversion();

  const double t = now();
  in_.totals = ListingTotals{0, t, kFirstJanuary1900, t, kFirstJanuary1900};
  in_.fileTable.covered =
      count > kCoveredListingThreshold && !desc_.flag(fields::CheckBox_prelire_tous);
  log("");
}

// Step 9 for the line i of the listing list.
ListingVerdict ListingRun::listFile(int i) {
  const std::string& line = in_.listingList[static_cast<size_t>(i)];
  ListedFile file;
  // The next row: a file left out leaves none, so rows stay numbered 1 to N.
  file.n = in_.fileTable.rowCount();
  if (in_.sourceKind == TSourceKind::Clipboard) {
    file.name = "Presse-papier";
  } else {
    file.name = toolkit::ListItem(line, 2, '\t');
    file.subDirectory = toolkit::ListItem(line, 1, '\t');
  }
  file.size = SizeItem(line);
  log(std::to_string(i + 1) + "  " + file.name + " -> " + file.subDirectory);

  const bool directory = in_.sourceKind == TSourceKind::DirectoryFiles;
  const double rowStart = directory ? now() : in_.listingStartTime;
  switch (in_.sourceKind) {
    case TSourceKind::ExcelSheet:
      file.path = WorkingFilePath(c_.ports, "~tmp_xls.csv");
      break;
    case TSourceKind::Clipboard:
      file.path = WorkingFilePath(c_.ports, "~presse-papier.ppp");
      break;
    case TSourceKind::DirectoryFiles:
      file.path =
          desc_.value(fields::dossier_choisi) + toolkit::TrimSpaces(file.subDirectory) + file.name;
      break;
  }
  // What a file left out must not change: the totals, the current row and
  // the layout facts of the last file laid out.
  const ListingTotals totalsBefore = in_.totals;
  const int currentRowBefore = in_.fileTable.currentRow;
  const TFileLayout layoutBefore = in_.layout;
  const std::string headingsBefore = controls_.caption(Controls::kHeadingsField);

  growTable(file.n);
  writeIdentityCells(file, stationOf(file));
  if (directory) writeFileNameDate(file);

  setCell(file.n, kColSize, " " + megaBytesText(MegaBytes(file.size)));
  in_.fileTable.currentRow = file.n;
  in_.totals.volumeKb += file.size / 1024;
  if (!in_.markedFiles.empty() && in_.markedFiles.front() == file.name) in_.preReadRow = file.n;

  if (isPreRead(file.n)) {
    const ListingVerdict verdict = preRead(file);
    if (verdict == ListingVerdict::Skip) {
      in_.totals = totalsBefore;
      in_.fileTable.currentRow = currentRowBefore;
      in_.layout = layoutBefore;
      controls_.setCaption(Controls::kHeadingsField, headingsBefore);
      leaveOut(file, skipReason_);
      return ListingVerdict::GoOn;
    }
    if (verdict != ListingVerdict::GoOn) return verdict;
  } else {
    for (int column = kColFirstDate; column <= kColHeadingLine; ++column)
      setCell(file.n, column, kNotPreRead);
  }

  setCell(file.n, kColDuration, toolkit::TimeOfDayText(now() - rowStart));
  showStatus(kListingStatus);
  controls_.setCaption(
      Controls::kProgressLabel,
      "Total " + megaBytesText(static_cast<double>(in_.totals.volumeKb) / 1000.0) + " Mo");
  return ListingVerdict::GoOn;
}

// Row n is new; its mark cell keeps what the row held before the listing.
void ListingRun::growTable(int n) {
  in_.fileTable.resizeRows(n + 1);
  if (n < static_cast<int>(previousMarks_.size()))
    setCell(n, kColMark, previousMarks_[static_cast<size_t>(n)]);
}

std::string ListingRun::stationOf(const ListedFile& file) {
  const std::string& rule = desc_.value(fields::Edit_f_station);
  if (!toolkit::IsContentRule(rule)) return toolkit::StationFromFileName(file.name, rule);
  // The clipboard's station cell stays empty: reading it would only repeat
  // the short-clipboard warning of its pre-read.
  if (in_.sourceKind == TSourceKind::Clipboard) return std::string();
  // A file missing or empty by the time it is read leaves nothing to read
  // the station from.
  if (!PreReadFile(c_, file.path, file.size, WorkingCopies::Deferred) || in_.preReadBuffer.empty())
    return toolkit::StationFromContent(nullptr, rule);
  return toolkit::StationFromContent(&in_.preReadBuffer, rule);
}

void ListingRun::writeIdentityCells(const ListedFile& file, const std::string& station) {
  setCell(file.n, kColNumber, std::to_string(file.n));
  switch (in_.sourceKind) {
    case TSourceKind::ExcelSheet:
      setCell(file.n, kColFile, desc_.value(fields::Label_nom_fic_excel));
      setCell(file.n, kColSubDirectory, desc_.value(fields::dossier_choisi));
      setCell(file.n, kColStation, station);
      break;
    case TSourceKind::Clipboard:
      setCell(file.n, kColFile, "Presse-papier");
      setCell(file.n, kColSubDirectory, "");
      setCell(file.n, kColStation, "");
      break;
    case TSourceKind::DirectoryFiles:
      setCell(file.n, kColFile, file.name);
      setCell(file.n, kColSubDirectory, file.subDirectory);
      setCell(file.n, kColStation, station);
      break;
  }
}

void ListingRun::writeFileNameDate(const ListedFile& file) {
  const std::string rule = toolkit::TrimSpaces(desc_.value(fields::Edit_f_date_fichier));
  if (rule.empty()) return;
  const toolkit::FileDate date = toolkit::FileDateFromName(file.name, rule, c_.ports.clock, c_.log);
  setCell(file.n, kColFileNameDate, date.text);
  if (!date.valueWritten) return;
  if (date.value < in_.totals.smallestFileNameDate) in_.totals.smallestFileNameDate = date.value;
  if (date.value > in_.totals.largestFileNameDate) in_.totals.largestFileNameDate = date.value;
}

bool ListingRun::isPreRead(int n) const {
  const bool all = desc_.flag(fields::CheckBox_prelire_tous);
  return (all && (in_.fileTable.isMarked(n) || noRowMarked_)) || n == in_.preReadRow;
}

// The pre-read of one file (step 9.12).
ListingVerdict ListingRun::preRead(const ListedFile& file) {
  const int n = file.n;
  controls_.setCaption(Controls::kFileNameLabel, toolkit::NameToSyllables(file.name));
  controls_.setCaption(Controls::kCurrentFileLabel, Text(texts::kCurrentFile, n, file.name));
  controls_.setCaption(Controls::kCurrentSizeLabel, megaBytesText(MegaBytes(file.size)) + " Mo");

  // A file that turned into a FIFO or a folder since the scan is not read:
  // reading a FIFO waits for a writer that may never come.
  if (in_.sourceKind == TSourceKind::DirectoryFiles) {
    skipReason_ = NotARegularFile(file.path);
    if (!skipReason_.empty()) return ListingVerdict::Skip;
  }
  controls_.show(Controls::kPreReadMemo, false);
  const bool loaded = PreReadFile(c_, file.path, file.size, WorkingCopies::Deferred);
  controls_.show(Controls::kPreReadMemo, true);
  if (!loaded) {
    // Only the clipboard's working file fails to load here, after its message.
    skipReason_ = in_.sourceKind == TSourceKind::Clipboard ? Text(texts::kNoClipboard)
                                                           : Text(texts::kNoPreRead);
    return ListingVerdict::Skip;
  }
  ListingVerdict verdict = findDataLines(file.path);
  if (verdict != ListingVerdict::GoOn) return verdict;

  // The checks that leave the file out give their reason in skipNotes.
  skipReason_.clear();
  verdict = CheckHeadingLine(c_);
  if (verdict == ListingVerdict::GoOn) verdict = DetermineColumns(c_, file.path);
  if (verdict == ListingVerdict::GoOn) verdict = CheckStampColumns(c_, file.path);
  if (verdict == ListingVerdict::Skip) skipReason_ = in_.skipNotes.reason();
  if (verdict != ListingVerdict::GoOn) return verdict;

  TFileLayout& layout = in_.layout;
  const int lineCount = PreReadLineCount(in_);
  controls_.setCaption(
      Controls::kMeasureCountLabel,
      toolkit::FormatPicture(lineCount - layout.firstDataLine, kDataCountPicture, decimal_));
  controls_.setCaption(Controls::kMeasureColumnsLabel,
                       layout.measureColumnCount < 2
                           ? Text(texts::kOneDataColumn, layout.measureColumnCount)
                           : Text(texts::kDataColumns, layout.measureColumnCount));
  if (description::headings(desc_) == description::Headings::With) {
    verdict = CheckHeadingShape(c_);
    if (verdict == ListingVerdict::Skip) skipReason_ = in_.skipNotes.reason();
    if (verdict != ListingVerdict::GoOn) return verdict;
  }

  setCell(n, kColColumnCount,
          " " + std::to_string(layout.measureColumnCount + layout.dateColumnCount));
  setCell(n, kColHeadingLine,
          layout.headingLine < 1 ? " -" : " " + std::to_string(layout.headingLine + 1));

  LineDate first = readDate(layout.firstDataLine);
  verdict = checkFirstDate(file, first);
  if (verdict != ListingVerdict::GoOn) return verdict;
  LineDate last = readDate(layout.lastDataLine);
  if (dates_.quoted) checkQuotes(file);
  toOutputZone(first);
  toOutputZone(last);

  setCell(n, kColFirstDate, first.date.empty() ? kUnreadDate : first.date);
  setCell(n, kColLastDate, last.date.empty() ? kUnreadDate : last.date);
  setCell(n, kColDataCount,
          toolkit::FormatPicture(layout.lastDataLine - layout.firstDataLine + 1, kDataCountPicture,
                                 decimal_));
  setCell(n, kColExtracted, kNotPreRead);
  setCell(n, kColMeanStep, kNotPreRead);
  setCell(n, kColCorrection, kNotPreRead);

  controls_.setCaption(Controls::kFirstDateTimeLabel, first.date);
  controls_.setCaption(Controls::kLastDateTimeLabel, last.date);
  const double firstValue = toolkit::DateTextToValue(first.date, c_.log).value;
  const double lastValue = toolkit::DateTextToValue(last.date, c_.log).value;
  // A rejected date reads 0, which means "no date": it must not become the
  // smallest first date of the listing (30/12/1899).
  if (firstValue != 0 && firstValue < in_.totals.smallestFirstDate)
    in_.totals.smallestFirstDate = firstValue;
  if (lastValue > in_.totals.largestLastDate) in_.totals.largestLastDate = lastValue;
  return ListingVerdict::GoOn;
}

// The first and last data lines (step 3 of the pre-read), by the rule the
// run reads with. A file without them, or whose heading line lies beyond
// its end, is left out, so that no later step reads beyond the buffer.
ListingVerdict ListingRun::findDataLines(const std::string& path) {
  const DataLines lines = FindDataLines(in_, desc_);
  if (!lines.found()) {
    // A file gone since the scan loads as an empty one, after its message.
    std::error_code error;
    skipReason_ = lines.fault == DataLinesFault::EmptyFile &&
                          !std::filesystem::exists(toolkit::NativePath(path), error)
                      ? std::string("fichier inexistant")
                      : DataLinesFaultText(lines, desc_);
    return ListingVerdict::Skip;
  }
  if (HeadingLineOutside(lines, desc_)) {
    skipReason_ = HeadingLineOutsideText(lines, desc_);
    return ListingVerdict::Skip;
  }
  TFileLayout& layout = in_.layout;
  layout.firstDataLine = lines.firstDataLine;
  layout.lastDataLine = lines.lastDataLine;
  layout.startTagLine = lines.startTagLine;
  return ListingVerdict::GoOn;
}

// The file cannot be laid out: its row goes, the listing goes on without it.
void ListingRun::leaveOut(const ListedFile& file, const std::string& reason) {
  in_.fileTable.resizeRows(file.n);
  const std::string name = in_.sourceKind == TSourceKind::ExcelSheet
                               ? desc_.value(fields::Label_nom_fic_excel)
                               : toolkit::TrimSpaces(file.subDirectory) + file.name;
  recordSkipped(name, file.path, reason);
}

// A file left out: named in the tracking log now, in skippedFiles and in
// the closing message. `name` is its path below the data directory.
void ListingRun::recordSkipped(const std::string& name, const std::string& path,
                               const std::string& reason) {
  log(Text(texts::kFileLeftOut, path, reason));
  in_.skippedFiles.push_back({name, reason});
}

// The closing message of a listing that left files out, and its tracking line.
void ListingRun::reportSkippedFiles() {
  const size_t count = in_.skippedFiles.size();
  if (count == 0) return;
  const std::string summary =
      count == 1 ? Text(texts::kOneFileLeftOut) : Text(texts::kFilesLeftOut, count);
  log(summary);
  std::string text = summary + " :\n";
  for (size_t i = 0; i < count && i < kNamedSkippedFiles; ++i)
    text += "\n" + in_.skippedFiles[i].name + " : " + in_.skippedFiles[i].reason;
  if (count > kNamedSkippedFiles) text += Text(texts::kMoreInTracking);
  platform::showMessage(c_.ports.questions, QuestionId::FilesLeftOut, text,
                        platform::QuestionKind::Warning);
}

LineDate ListingRun::readDate(int lineIndex) {
  LineDate reading;
  if (lineIndex < 0 || lineIndex >= PreReadLineCount(in_)) return reading;
  reading.line = PreReadLine(in_, lineIndex);
  const char separator = in_.layout.effectiveSeparator;
  const auto item = [&](int n) { return lineItem(reading.line, n, separator, dates_.quoted); };
  if (dates_.count == 2) {
    const std::string date = item(dates_.date);
    const std::string time = item(dates_.time);
    reading.stamp = date + " " + time;
    reading.where = date + " " + time + " en colonnes " + std::to_string(dates_.date) + "/" +
                    std::to_string(dates_.time);
  } else if (dates_.spread) {
    std::string columns;
    for (const int column : dates_.stamp) {
      if (!columns.empty()) reading.stamp += ' ', columns += ',';
      reading.stamp += item(column);
      columns += std::to_string(column);
    }
    reading.where = reading.stamp + " en colonnes " + columns;
  } else {
    reading.stamp = item(dates_.dateTime);
    reading.where = reading.stamp + " en colonne " + std::to_string(dates_.dateTime);
  }
  toolkit::DateTextBuffer date;
  c_.dateParser.ParseMeasurementDateTo(reading.stamp, dates_.pattern, date);
  reading.date = date.view();
  reading.offsetMinutes = date.offsetMinutes();
  return reading;
}

// A first or last date in the output offset, as the run reads it: each
// read as the first stamp of its file.
void ListingRun::toOutputZone(LineDate& reading) const {
  double value = 0;
  if (!zones_.active() || !toolkit::NormalisedDateToValue(reading.date, value)) return;
  reading.date = toolkit::DateTimeText(zones_.convertAsFirst(value, reading.offsetMinutes));
}

// Step 9 of the pre-read: the two warnings of a bad first date.
ListingVerdict ListingRun::checkFirstDate(const ListedFile& file, const LineDate& first) {
  if (!IsBadDate(first.date)) return ListingVerdict::GoOn;
  platform::QuestionBox& questions = c_.ports.questions;
  const std::string dateTimeItem =
      lineItem(first.line, dates_.dateTime, in_.layout.effectiveSeparator, dates_.quoted);
  if (first.date.empty() && dateTimeItem.size() == 17 &&
      dates_.dateTimeFormat.rfind("aaaa", 0) == 0) {
    const std::string proposed = "20aa/mm/jj-hh:mn:ss";
    const std::string text = Text(texts::kFirstDateEmpty, dates_.pattern, first.where, proposed);
    const Answer answer = platform::askOuiAnnuler(questions, QuestionId::FirstDateEmpty, text,
                                                  platform::QuestionKind::Warning);
    if (answer == Answer::Oui) {
      desc_.setValue(fields::Edit_format_datetime_mesure, proposed);
      desc_.markModified();
      c_.hooks.showDescriptionFields();
    }
    controls_.busyCursor = false;
    return ListingVerdict::Stop;
  }
  const std::string text = Text(texts::kFirstDateUnreadable, first.date, dates_.pattern,
                                first.where, in_.layout.firstDataLine + 1, first.line);
  if (platform::askOuiNon(questions, QuestionId::FirstDateUnreadable, text,
                          platform::QuestionKind::Warning) == Answer::Oui) {
    controls_.busyCursor = false;
    c_.hooks.openInTextEditor(file.path);
    return ListingVerdict::Stop;
  }
  return ListingVerdict::GoOn;
}

// The lines the pre-read reads, heading and first and last data lines, with
// a quote never closed: each in the tracking log, the first of the listing
// in a message too. The file is listed all the same; the run rejects its
// records that hold one.
void ListingRun::checkQuotes(const ListedFile& file) {
  const TFileLayout& layout = in_.layout;
  std::vector<int> lines;
  for (const int index : {layout.headingLine, layout.firstDataLine, layout.lastDataLine})
    if (index >= 0 && std::find(lines.begin(), lines.end(), index) == lines.end())
      lines.push_back(index);
  for (const int index : lines) {
    if (toolkit::QuotesClosed(PreReadLine(in_, index), layout.effectiveSeparator)) continue;
    const std::string text = Text(texts::kUnclosedQuote, file.path, index + 1);
    log(text);
    if (quoteShown_) continue;
    quoteShown_ = true;
    platform::showMessage(c_.ports.questions, QuestionId::UnclosedQuote, text,
                          platform::QuestionKind::Warning);
  }
}

// Step 10: the end labels, after the last file or a stop request.
void ListingRun::finish() {
  log("");
  in_.fileTable.covered = false;
  const ListingTotals& totals = in_.totals;
  const double smallest = totals.smallestFileNameDate;
  const double largest = totals.largestFileNameDate;
  controls_.setCaption(Controls::kSmallestDateLabel, description::dateTimeFieldText(smallest));
  controls_.setCaption(Controls::kLargestDateLabel, description::dateTimeFieldText(largest));
  controls_[Controls::kSmallestDateLabel].textColour =
      (smallest >= largest || smallest < 2) ? toolkit::kRed : toolkit::kBlue;
  controls_[Controls::kLargestDateLabel].textColour =
      (largest > smallest && largest >= 3) ? toolkit::kBlue : toolkit::kRed;
  controls_.setCaption(Controls::kFirstDateTimeLabel,
                       description::dateTimeFieldText(totals.smallestFirstDate));
  controls_.setCaption(Controls::kLastDateTimeLabel,
                       description::dateTimeFieldText(totals.largestLastDate));

  const int rowsMade = in_.fileTable.fileRowCount();
  if (rowsMade > 0) in_.fileTable.headingRowFixed = true;
  in_.fileCount = rowsMade;
  controls_.setCaption(Controls::kFileCountLabel, Text(texts::kFilesCount, rowsMade));
  controls_.setCaption(
      Controls::kTotalSizeLabel,
      "taille totale " + megaBytesText(static_cast<double>(totals.volumeKb) / 1000.0) + " Mo");
  showStatus(" --- ");
  ShowSelectedColumnNames(c_);
  controls_.show(Controls::kWaitLabel, false);
  controls_.busyCursor = false;
  reportSkippedFiles();
}

// A check stopped the listing: the rows made so far stay, without the end
// labels. The table is shown again so that the user sees where it stopped.
void ListingRun::stopByCheck() {
  in_.fileTable.covered = false;
  controls_.busyCursor = false;
}

}  // namespace

// The working copies of the files pre-read are written once, when the
// listing ends however it ends: each as the last file that made it left it.
void RunListing(InputContext& context) {
  try {
    while (ListingRun(context).run() == ListingEnd::Restart) {
    }
  } catch (...) {
    try {
      WriteDeferredCopies(context);
    } catch (const toolkit::FileError&) {  // the first failure is the one reported
    }
    throw;
  }
  WriteDeferredCopies(context);
}

void ResetFileTable(InputContext& context) {
  context.input.fileTable.reset();
}

void FindFirstMarkedRow(InputContext& context) {
  InputState& input = context.input;
  if (!input.markedFiles.empty()) return;
  for (int row = 1; row < input.fileTable.rowCount(); ++row) {
    if (input.fileTable.isMarked(row)) {
      input.preReadRow = row;
      return;
    }
  }
}

void SpeedButton6Click(InputContext& context) {
  context.input.partialList = false;
  RunListing(context);
}

}  // namespace varek::input
