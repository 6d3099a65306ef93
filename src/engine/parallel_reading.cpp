#include "engine/parallel_reading.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "description/data_description.h"
#include "engine/result_columns.h"
#include "engine/worker_threads.h"
#include "input/file_table.h"
#include "input/pre_read.h"
#include "platform/question_box.h"
#include "toolkit/control_states.h"
#include "toolkit/date_parser.h"
#include "toolkit/tracking_log.h"

namespace varek::engine {

namespace {

using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;

constexpr auto kPumpInterval = std::chrono::milliseconds(20);
// The files given out ahead of the one the run waits for, per worker: one
// slow file holds back the run's thread alone, not the workers, which go on
// with the next ones; the buffers in flight stay two per worker at most.
constexpr size_t kFilesAheadPerWorker = 2;
// The partial tables in flight, when a file's is large (a fine grid over
// long files), are fewer: about this many bytes, one file per worker at
// least.
constexpr size_t kPartialBytesInFlight = size_t{256} << 20;
constexpr int kNoDataLines = std::numeric_limits<int>::min();
// The blocks and the head a worker reads a file in that the run would load
// whole: from the kernel's copy to the record loop its bytes stay in the
// core's first-level cache, and a file needs no fresh memory of its size.
constexpr size_t kWorkerBlockBytes = 32 << 10;
constexpr size_t kWorkerHeadBytes = 64 << 10;
constexpr double kNoDate = std::numeric_limits<double>::infinity();

// The time the run's thread read last: the workers never read the run's
// clock port themselves.
class SharedClock final : public platform::Clock {
 public:
  explicit SharedClock(const platform::Clock& source) : source_(source) { update(); }
  // On the run's thread only.
  void update() { now_.store(source_.now(), std::memory_order_relaxed); }
  double now() const override { return now_.load(std::memory_order_relaxed); }

 private:
  const platform::Clock& source_;
  std::atomic<double> now_{0};
};

// A worker's questions: recorded, answered Non (which lets the reading go
// on), a message OK.
class RecordingQuestions final : public platform::QuestionBox {
 public:
  std::vector<platform::Question> asked;
  Answer ask(const platform::Question& question) override {
    asked.push_back(question);
    const std::vector<Answer>& buttons = question.buttons;
    if (std::find(buttons.begin(), buttons.end(), Answer::Non) != buttons.end()) return Answer::Non;
    return buttons.empty() ? Answer::OK : buttons.back();
  }
};

// A worker's event pump hears only the run's stop.
class CancelPump final : public platform::EventPump {
 public:
  CancelPump(const std::atomic<bool>& cancel, bool& stopRequested)
      : cancel_(cancel), stopRequested_(stopRequested) {}
  void pump() override {
    if (cancel_.load(std::memory_order_relaxed)) stopRequested_ = true;
  }

 private:
  const std::atomic<bool>& cancel_;
  bool& stopRequested_;
};

// The input state a file's reading uses, without the run's pre-read buffer.
input::InputState ReadingInput(const input::InputState& input) {
  input::InputState copy;
  copy.sourceKind = input.sourceKind;
  copy.fileTable = input.fileTable;
  copy.layout = input.layout;
  copy.readingLimits = input.readingLimits;
  copy.workbookCsvPath = input.workbookCsvPath;
  copy.clipboardSize = input.clipboardSize;
  copy.progress = input.progress;
  return copy;
}

// The limits a file that the run would load whole is read apart with, when
// the files of `workers` such files in flight no longer fit the shared
// cache: in blocks, the buffer then holding its first lines only. False,
// the limits left alone, otherwise: a larger file the run reads in blocks
// anyway.
bool SetLimitsApart(input::ReadingLimits& limits, const std::string& path, size_t workers) {
  const long long bytes = input::FileBytes(path);
  if (bytes > limits.wholeFileBytes || bytes * static_cast<long long>(workers) <= limits.cacheBytes)
    return false;
  limits.wholeFileBytes = 0;
  limits.blockBytes = std::min(limits.blockBytes, kWorkerBlockBytes);
  limits.headBytes = std::min(limits.headBytes, kWorkerHeadBytes);
  return true;
}

// What reading one file apart left, for the run's thread to apply.
struct FileOutcome {
  bool failed = false;  // an exception ended the reading
  ReadOutcome end = ReadOutcome::GoOn;
  std::vector<platform::Question> asked;
  std::vector<std::string> logLines;
  size_t countsFrom = 0;  // the lines from here follow the stop check
  std::vector<std::string> cells;
  bool dataLinesFound = false;
  int firstDataLine = 0, lastDataLine = 0, startTagLine = 0;
  std::string measureCount;  // the caption, "" when not shown
  toolkit::TextLines buffer;
  input::LargeFile largeFile;
  std::vector<std::string> previewLines;
  // The file was read in blocks where the run would have loaded it whole:
  // the buffer, the large file and the preview are not those it leaves.
  bool loadedInBlocks = false;
  std::string station;
  long long sizeKB = 0;
  std::vector<input::SkippedFile> skippedFiles;
  double earliestDate = kNoDate, latestDate = -kNoDate;
  long long extracted = 0;
  toolkit::TDateParser::InvertedDatesApart dates;
  TFileReadStats stats;
  TResultTable partial;
};

platform::Ports WorkerPorts(const platform::Ports& ports, platform::QuestionBox& questions,
                            const platform::Clock& clock, platform::EventPump& pump) {
  return platform::Ports{questions,
                         clock,
                         pump,
                         ports.folders,
                         ports.clipboard,
                         ports.spreadsheets,
                         ports.launcher,
                         ports.dialogs,
                         ports.sound,
                         ports.shutdown,
                         ports.colours,
                         ports.screen,
                         ports.decimalSeparator};
}

// One worker's private copy of what reading a file reads and writes: of the
// grid state, the period only (the records' grid lines are found in the
// partial tables, over the run's grid times).
class Worker {
 public:
  Worker(const EngineContext& run, const platform::Clock& clock, const std::atomic<bool>& cancel,
         size_t workers)
      : workers_(workers),
        description_(run.description),
        input_(ReadingInput(run.input)),
        runLimits_(run.input.readingLimits),
        run_(run.run),
        dateParser_(run.dateParser, log_, clock),
        pump_(cancel, input_.stopRequested),
        context_{description_, input_,    grid_,
                 run_,         results_,  log_,
                 dateParser_,  controls_, WorkerPorts(run.ports, questions_, clock, pump_),
                 inputHooks_,  hooks_} {
    grid_.period = run.grid.period;
  }

  // Never throws: a failure is in the outcome. `storage`, a buffer the run
  // is done with, holds the file's bytes and lines without new memory. The
  // file is loaded as the run loads it when `asTheRun`, else perhaps read
  // in blocks (see limitsFor).
  FileOutcome read(int row, TResultTable partial, toolkit::TextLines storage,
                   const ValueSettings& settings, bool asTheRun) {
    try {
      input_.preReadBuffer = std::move(storage);
      begin(std::move(partial));
      const bool inBlocks = setLimitsFor(row, asTheRun);
      const ReadOutcome end = ReadDataFile(context_, row, false, settings, session_);
      FileOutcome outcome = gather(row, end);
      outcome.loadedInBlocks = inBlocks;
      return outcome;
    } catch (...) {
      FileOutcome failed;
      failed.failed = true;
      return failed;
    }
  }

  // The row's file pre-read as the run pre-reads it, its questions and log
  // lines kept here: the buffer, the large file and the preview it leaves.
  // Never throws: a failure leaves an empty buffer.
  void preReadAsTheRun(int row, input::InputState& into) {
    input_.readingLimits = runLimits_;
    input_.preReadBuffer = std::move(into.preReadBuffer);
    input_.largeFile = input::LargeFile();
    input_.previewLines.clear();
    try {
      const std::string path = input::DataFilePath(description_, input_.fileTable, row);
      input::InputContext inputContext = context_.inputContext();
      input::PreReadFile(inputContext, path, input::FileBytes(path),
                         input::WorkingCopies::InMemory);
    } catch (...) {
      input_.preReadBuffer = toolkit::TextLines();
    }
    into.preReadBuffer = std::move(input_.preReadBuffer);
    into.largeFile = std::move(input_.largeFile);
    into.previewLines = std::move(input_.previewLines);
  }

 private:
  // The reading limits of the row's file; true when it is read apart. A
  // larger file is read in the run's way with smaller blocks, which leave
  // the same buffer.
  bool setLimitsFor(int row, bool asTheRun) {
    input::ReadingLimits& limits = input_.readingLimits;
    limits = runLimits_;
    if (!asTheRun &&
        SetLimitsApart(limits, input::DataFilePath(description_, input_.fileTable, row), workers_))
      return true;
    limits.blockBytes = std::min(limits.blockBytes, kWorkerBlockBytes);
    return false;
  }

  // Everything the outcome takes from set to "nothing yet".
  void begin(TResultTable partial) {
    log_.ClearTrackingLog();
    questions_.asked.clear();
    controls_.setCaption(Controls::kMeasureCountLabel, "");
    input_.layout.firstDataLine = kNoDataLines;
    run_.skippedFiles.clear();
    run_.earliestDate = kNoDate;
    run_.latestDate = -kNoDate;
    run_.extractedLineCount = 0;
    run_.processedSizeKB = 0;
    session_.columnQuestionAsked = false;
    dateParser_.BeginFileApart();
    results_.table = std::move(partial);
  }

  FileOutcome gather(int row, ReadOutcome end) {
    FileOutcome outcome;
    outcome.end = end;
    outcome.asked = std::move(questions_.asked);
    outcome.logLines = log_.lines();
    outcome.countsFrom = std::min(session_.lastFile.logLinesBeforeCounts, outcome.logLines.size());
    outcome.cells = input_.fileTable.row(row);
    const input::TFileLayout& layout = input_.layout;
    outcome.dataLinesFound = layout.firstDataLine != kNoDataLines;
    outcome.firstDataLine = layout.firstDataLine;
    outcome.lastDataLine = layout.lastDataLine;
    outcome.startTagLine = layout.startTagLine;
    outcome.measureCount = controls_.caption(Controls::kMeasureCountLabel);
    outcome.buffer = std::move(input_.preReadBuffer);
    input_.preReadBuffer = toolkit::TextLines();
    outcome.largeFile = std::move(input_.largeFile);
    input_.largeFile = input::LargeFile();
    outcome.previewLines = std::move(input_.previewLines);
    input_.previewLines.clear();
    outcome.station = run_.lastStation;
    outcome.sizeKB = run_.processedSizeKB;
    outcome.skippedFiles = std::move(run_.skippedFiles);
    outcome.earliestDate = run_.earliestDate;
    outcome.latestDate = run_.latestDate;
    outcome.extracted = run_.extractedLineCount;
    outcome.dates = dateParser_.invertedDatesApart();
    outcome.stats = session_.lastFile;
    outcome.partial = std::move(results_.table);
    return outcome;
  }

  const size_t workers_;  // of the reading
  description::TDataDescription description_;
  input::InputState input_;
  const input::ReadingLimits runLimits_;
  grid::GridState grid_;
  TProcessingRun run_;
  ProcessingResults results_;
  toolkit::TTrackingLog log_;
  toolkit::TDateParser dateParser_;
  toolkit::ControlStates controls_;
  RecordingQuestions questions_;
  CancelPump pump_;
  input::InputHooks inputHooks_;
  EngineHooks hooks_;
  EngineContext context_;
  ReadingSession session_;
};

class SideBySideReading {
 public:
  SideBySideReading(EngineContext& context, const std::vector<int>& rows,
                    const ValueSettings& settings, int workers)
      : context_(context), settings_(settings), clock_(context.ports.clock) {
    // Slot 0, the first processed row, is read on the run's thread.
    dispatched_ = taken_ = 1;
    slots_.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) slots_[i].row = rows[i];
    for (int i = 0; i < workers; ++i)
      workers_.push_back(
          std::make_unique<Worker>(context, clock_, cancel_, static_cast<size_t>(workers)));
  }
  ~SideBySideReading() { stopWorkers(); }
  SideBySideReading(const SideBySideReading&) = delete;
  SideBySideReading& operator=(const SideBySideReading&) = delete;

  ReadOutcome read(ReadingSession& session);

 private:
  struct Slot {
    int row = 0;
    TResultTable partial;  // until a worker takes it
    std::optional<FileOutcome> outcome;
  };
  // A file's counts, logged once the next stop check has passed.
  struct Counts {
    int row = 0;
    std::vector<std::string> lines;
  };

  bool setUpColumnsAhead();
  ReadOutcome readFirstRow(ReadingSession& session, bool columnsAhead);
  ReadOutcome readInOrderFrom(size_t first, ReadingSession& session);
  void startWorkers(size_t count);
  void work(Worker& worker);
  void releaseSpareBuffers(std::unique_lock<std::mutex>& lock);
  size_t filesAhead() const;
  void dispatchUpTo(size_t next);
  std::optional<FileOutcome> waitFor(size_t index);
  bool mustReadAgain(const FileOutcome& outcome, const ReadingSession& session) const;
  void apply(int row, FileOutcome& outcome, ReadingSession& session);
  ReadOutcome ended(ReadOutcome end);
  void logCounts(std::optional<Counts>& counts);
  void stopWorkers();

  EngineContext& context_;
  const ValueSettings& settings_;
  SharedClock clock_;
  std::atomic<bool> cancel_{false};
  std::vector<std::unique_ptr<Worker>> workers_;
  size_t started_ = 0;             // the workers given to the team
  std::vector<int> columnsAhead_;  // the source columns the partial tables were made with

  std::mutex mutex_;
  std::condition_variable workToDo_, fileRead_;
  std::vector<Slot> slots_;
  size_t dispatched_ = 0, taken_ = 0;  // under mutex_
  bool closing_ = false;               // under mutex_
  // The buffers of files applied before the last, for the workers' next
  // files: under mutex_.
  std::vector<toolkit::TextLines> spareBuffers_;
  size_t largestPartial_ = 0;  // the bytes of the largest partial table applied
  // The row whose outcome, read in blocks, was applied last: the run's
  // buffer is not yet the one reading it leaves; 0 when it is.
  int rowLoadedInBlocks_ = 0;
  WorkerTeam team_;  // last: its jobs use the members above
};

void SideBySideReading::work(Worker& worker) {
  while (true) {
    size_t index = 0;
    TResultTable partial;
    toolkit::TextLines storage;
    {
      std::unique_lock lock(mutex_);
      workToDo_.wait(lock, [&] { return closing_ || taken_ < dispatched_; });
      if (closing_) {
        releaseSpareBuffers(lock);
        return;
      }
      index = taken_++;
      partial = std::move(slots_[index].partial);
      if (!spareBuffers_.empty()) {
        storage = std::move(spareBuffers_.back());
        spareBuffers_.pop_back();
      }
    }
    // The last row leaves the run's buffer: it is loaded as the run loads it.
    const bool last = index + 1 == slots_.size();
    FileOutcome outcome =
        worker.read(slots_[index].row, std::move(partial), std::move(storage), settings_, last);
    {
      std::lock_guard lock(mutex_);
      slots_[index].outcome = std::move(outcome);
    }
    fileRead_.notify_one();
  }
}

// The spare buffers freed by the closing workers, side by side: returning
// their pages takes a while, which the run's thread would spend alone.
void SideBySideReading::releaseSpareBuffers(std::unique_lock<std::mutex>& lock) {
  while (!spareBuffers_.empty()) {
    toolkit::TextLines buffer = std::move(spareBuffers_.back());
    spareBuffers_.pop_back();
    lock.unlock();
    buffer = toolkit::TextLines();
    lock.lock();
  }
}

// The files given out ahead of the one the run waits for: fewer when the
// partial tables applied so far show that as many would hold more than
// kPartialBytesInFlight.
size_t SideBySideReading::filesAhead() const {
  const size_t workers = workers_.size();
  const size_t most = kFilesAheadPerWorker * workers;
  if (largestPartial_ == 0) return most;
  return std::clamp(kPartialBytesInFlight / largestPartial_, workers, most);
}

// The files before `next` given to the workers, filesAhead() ahead of the
// one the run waits for. The partial tables are made here, on the run's
// thread, which alone touches the run's table; the window is served
// meanwhile ("stop" is heard at the next file).
void SideBySideReading::dispatchUpTo(size_t next) {
  const size_t limit = std::min(slots_.size(), next + filesAhead());
  // Only this thread changes dispatched_; the files are given out together,
  // their partial tables made first, so that the workers woken do not wait
  // for the run's thread to make the next ones.
  const size_t first = dispatched_;
  if (first >= limit) return;
  for (size_t i = first; i < limit; ++i) {
    context_.ports.pump.pump();
    slots_[i].partial = MakePartialTable(context_.results.table);
  }
  {
    std::lock_guard lock(mutex_);
    dispatched_ = limit;
  }
  if (limit - first > 1) {
    workToDo_.notify_all();
  } else {
    workToDo_.notify_one();
  }
}

// The outcome of file `index`, the window's events pumped while it is read;
// none when "stop" was pressed meanwhile.
std::optional<FileOutcome> SideBySideReading::waitFor(size_t index) {
  std::unique_lock lock(mutex_);
  while (!slots_[index].outcome) {
    fileRead_.wait_for(lock, kPumpInterval);
    if (slots_[index].outcome) break;
    lock.unlock();
    clock_.update();
    context_.ports.pump.pump();
    const bool stop = context_.input.stopRequested;
    lock.lock();
    if (stop) return std::nullopt;
  }
  std::optional<FileOutcome> outcome = std::move(slots_[index].outcome);
  slots_[index].outcome.reset();
  return outcome;
}

// A file is read again in its place when its reading needed the user or
// failed, when the inverted dates of the file before run into it and its
// log cannot show it, or when its records cannot be merged exactly.
bool SideBySideReading::mustReadAgain(const FileOutcome& outcome,
                                      const ReadingSession& session) const {
  if (outcome.failed || outcome.end != ReadOutcome::GoOn) return true;
  for (const platform::Question& question : outcome.asked)
    if (question.id != QuestionId::ValueColumnHoldsDate || !session.columnQuestionAsked)
      return true;
  const toolkit::TDateParser& parser = context_.dateParser;
  if (parser.ContinuesInto(outcome.dates) && outcome.dates.firstLine >= outcome.countsFrom)
    return true;
  return !CanMergePartialTable(context_.results.table, outcome.partial, settings_.method);
}

// What reading the file in the run would have done, in its order up to the
// stop check.
void SideBySideReading::apply(int row, FileOutcome& outcome, ReadingSession& session) {
  EngineContext& c = context_;
  input::InputState& input = c.input;
  TProcessingRun& run = c.run;

  const bool continued = c.dateParser.ContinuesInto(outcome.dates);
  for (size_t k = 0; k < outcome.countsFrom; ++k)
    if (!continued || k != outcome.dates.firstLine) c.log.AddTrackingLine(outcome.logLines[k]);
  c.dateParser.ContinueAfterFileApart(outcome.dates);

  input::TFileTable& table = input.fileTable;
  run.lastStation = outcome.station;
  table.currentRow = row;
  c.controls.setCaption(Controls::kCurrentFileLabel,
                        std::to_string(row) + "  " + table.cell(row, input::kColFile));
  run.processedSizeKB += outcome.sizeKB;
  if (outcome.dataLinesFound) {
    input.layout.firstDataLine = outcome.firstDataLine;
    input.layout.lastDataLine = outcome.lastDataLine;
    input.layout.startTagLine = outcome.startTagLine;
  }
  toolkit::TextLines spare = std::exchange(input.preReadBuffer, std::move(outcome.buffer));
  {
    std::lock_guard lock(mutex_);
    spareBuffers_.push_back(std::move(spare));
  }
  input.largeFile = std::move(outcome.largeFile);
  input.previewLines = std::move(outcome.previewLines);
  rowLoadedInBlocks_ = outcome.loadedInBlocks ? row : 0;
  for (input::SkippedFile& skipped : outcome.skippedFiles)
    run.skippedFiles.push_back(std::move(skipped));
  run.earliestDate = std::min(run.earliestDate, outcome.earliestDate);
  run.latestDate = std::max(run.latestDate, outcome.latestDate);
  if (!outcome.measureCount.empty())
    c.controls.setCaption(Controls::kMeasureCountLabel, outcome.measureCount);
  run.extractedLineCount += outcome.extracted;
  for (size_t column = 0; column < outcome.cells.size(); ++column)
    table.setCell(row, static_cast<int>(column), outcome.cells[column]);

  MergePartialTable(c.results.table, outcome.partial, settings_.method);
  largestPartial_ = std::max(largestPartial_, outcome.partial.heldBytes());
  outcome.partial = TResultTable();
  session.lastFile = outcome.stats;
  ShowFileRead(c, row);
}

// The reading ends before its last row (a stop, an abandon): the run's
// buffer becomes the one that reading the last file it applied leaves,
// pre-read again on the run's thread when it was read apart (by a worker,
// stopped, so that nothing is asked).
ReadOutcome SideBySideReading::ended(ReadOutcome end) {
  stopWorkers();
  if (rowLoadedInBlocks_ != 0)
    workers_.front()->preReadAsTheRun(rowLoadedInBlocks_, context_.input);
  rowLoadedInBlocks_ = 0;
  return end;
}

void SideBySideReading::logCounts(std::optional<Counts>& counts) {
  if (!counts) return;
  ShowFileCounting(context_, counts->row);
  for (const std::string& line : counts->lines) context_.log.AddTrackingLine(line);
  counts.reset();
}

// The result columns the first row will set up, set up now so that the
// workers' partial tables have them; false when they cannot be (the first
// row then fails at its place).
bool SideBySideReading::setUpColumnsAhead() {
  TResultTable& table = context_.results.table;
  try {
    SetUpTableColumns(table, context_.description, context_.input.layout);
  } catch (const std::exception&) {
    table.setColumnCount(0);
    return false;
  }
  columnsAhead_ = table.sourceColumns;
  return true;
}

// The first row, on the run's thread. When it ends before setting up the
// result columns, the table goes back to having none, as it would have.
ReadOutcome SideBySideReading::readFirstRow(ReadingSession& session, bool columnsAhead) {
  const auto undoColumns = [&] {
    if (columnsAhead && !session.resultColumnsSetUp) context_.results.table.setColumnCount(0);
  };
  // Read apart too, unless it is the last row.
  input::ReadingLimits& limits = context_.input.readingLimits;
  const input::ReadingLimits runLimits = limits;
  const int row = slots_[0].row;
  const bool apart =
      slots_.size() > 1 &&
      SetLimitsApart(limits,
                     input::DataFilePath(context_.description, context_.input.fileTable, row),
                     workers_.size());
  rowLoadedInBlocks_ = apart ? row : 0;
  ReadOutcome end = ReadOutcome::GoOn;
  try {
    end = ReadDataFile(context_, row, true, settings_, session);
  } catch (...) {
    limits = runLimits;
    undoColumns();
    throw;
  }
  limits = runLimits;
  if (end == ReadOutcome::Abandon) undoColumns();
  return end == ReadOutcome::GoOn ? end : ended(end);
}

// Slots from `first` on read one after the other, without the workers.
ReadOutcome SideBySideReading::readInOrderFrom(size_t first, ReadingSession& session) {
  stopWorkers();
  rowLoadedInBlocks_ = 0;
  for (size_t i = first; i < slots_.size(); ++i) {
    const ReadOutcome end = ReadDataFile(context_, slots_[i].row, false, settings_, session);
    if (end != ReadOutcome::GoOn) return end;
  }
  return ReadOutcome::GoOn;
}

// The workers up to `count` started, those before it already running.
void SideBySideReading::startWorkers(size_t count) {
  for (; started_ < std::min(count, workers_.size()); ++started_)
    team_.add([this, worker = workers_[started_].get()] { work(*worker); });
}

ReadOutcome SideBySideReading::read(ReadingSession& session) {
  const bool columnsAhead = setUpColumnsAhead();
  if (!columnsAhead) {
    const ReadOutcome first = readFirstRow(session, false);
    if (first != ReadOutcome::GoOn) return first;
  }
  // While the run's thread reads the first row, one worker fewer when there
  // are as many as the cores: the threads of the run then fit them.
  const bool allCores = workers_.size() >= std::thread::hardware_concurrency();
  startWorkers(columnsAhead && allCores ? std::max<size_t>(1, workers_.size() - 1)
                                        : workers_.size());
  clock_.update();
  dispatchUpTo(1);
  if (columnsAhead) {
    const ReadOutcome first = readFirstRow(session, true);
    if (first != ReadOutcome::GoOn) return first;
    // Never seen: the first row set up other columns than the partial tables'.
    if (context_.results.table.sourceColumns != columnsAhead_) return readInOrderFrom(1, session);
    startWorkers(workers_.size());
  }

  std::optional<Counts> counts;
  for (size_t i = 1; i < slots_.size(); ++i) {
    clock_.update();
    dispatchUpTo(i + 1);
    std::optional<FileOutcome> outcome = waitFor(i);
    // A stop seen while waiting is the stop the file before checked for.
    if (!outcome) return ended(ReadOutcome::Stopped);
    logCounts(counts);
    const int row = slots_[i].row;
    if (mustReadAgain(*outcome, session)) {
      outcome.reset();
      rowLoadedInBlocks_ = 0;
      const ReadOutcome end = ReadDataFile(context_, row, false, settings_, session);
      if (end != ReadOutcome::GoOn) return end;
      continue;
    }
    apply(row, *outcome, session);
    context_.ports.pump.pump();
    if (context_.input.stopRequested) return ended(ReadOutcome::Stopped);
    counts = Counts{row, std::vector<std::string>(
                             outcome->logLines.begin() + static_cast<long>(outcome->countsFrom),
                             outcome->logLines.end())};
  }
  logCounts(counts);
  return ReadOutcome::GoOn;
}

void SideBySideReading::stopWorkers() {
  cancel_.store(true, std::memory_order_relaxed);
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  workToDo_.notify_all();
  team_.wait();
}

// The memory the workers freed (their partial tables, their buffers) goes
// back to the system when the run's table is large: the results to come
// from it need as much again. A small run leaves it to the program's end.
void releaseFreedMemory(const TResultTable& table) {
#if defined(__GLIBC__)
  if (table.heldBytes() >= kPartialBytesInFlight) malloc_trim(0);
#else
  static_cast<void>(table);
#endif
}

}  // namespace

int ReadingWorkerCount(int jobs) {
  if (jobs > 0) return jobs;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool FilesReadApart(const EngineContext& context) {
  return context.input.sourceKind == input::TSourceKind::DirectoryFiles &&
         !toolkit::TDateParser::ReadsByReference(MeasurementPattern(context.description));
}

ReadOutcome ReadRowsSideBySide(EngineContext& context, const std::vector<int>& rows,
                               const ValueSettings& settings, ReadingSession& session,
                               int workers) {
  if (rows.empty()) return ReadOutcome::GoOn;
  const int count = std::clamp(workers, 1, std::max(1, static_cast<int>(rows.size()) - 1));
  ReadOutcome end = ReadOutcome::GoOn;
  {
    SideBySideReading reading(context, rows, settings, count);
    end = reading.read(session);
  }
  releaseFreedMemory(context.results.table);
  return end;
}

}  // namespace varek::engine
