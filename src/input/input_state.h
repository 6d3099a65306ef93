#pragma once
// What the input side of the main window owns: the source kind, the listing
// list, the file table with the layout facts of the last pre-read file, the
// marks, the pre-read buffer and the working-file sizes; and the context a
// workflow of this layer runs in.

#include <map>
#include <string>
#include <vector>

#include "input/file_table.h"
#include "input/listing_verdict.h"
#include "input/progress.h"
#include "platform/ports.h"
#include "toolkit/line_blocks.h"
#include "toolkit/text_lines.h"

namespace varek::description {
class TDataDescription;
}
namespace varek::toolkit {
class ControlStates;
class TDateParser;
class TTrackingLog;
}  // namespace varek::toolkit

namespace varek::input {

enum class TSourceKind { DirectoryFiles, ExcelSheet, Clipboard };

// The layout facts found by the last pre-read. Indices count from 0.
struct TFileLayout {
  int firstDataLine = -1;
  int lastDataLine = -1;
  int headingLine = -1;
  int startTagLine = 0;
  int measureColumnCount = -1;
  // The stamp's columns: 1, 2 for a date and a time, or as many as the
  // list of a stamp spread over several columns.
  int dateColumnCount = 1;
  std::string columnHeadings;  // tab-separated
  char effectiveSeparator = ';';
  // The heading-shape counts of the last file: number characters, and the
  // headings' length less their separators.
  int shapeNumberChars = 0;
  int shapeLength = 0;
  // The description's layout settings the last listing laid its files out with
  // (LayoutSettings): a run lists again when they changed since.
  std::string layoutSettings;
};

// A file that a listing or a run left out, and why (both Windows-1252).
// The batch run names them and does not report a whole result.
struct SkippedFile {
  std::string name;
  std::string reason;
};

// Totals of a listing. Date-time values in days since 30/12/1899.
struct ListingTotals {
  long long volumeKb = 0;
  double smallestFileNameDate = 0;
  double largestFileNameDate = 0;
  double smallestFirstDate = 0;
  double largestLastDate = 0;
};

// How data files are read. A file larger than wholeFileBytes is never
// loaded whole nor copied: it is read in blocks of blockBytes, the pre-read
// buffer holds its first lines (about headBytes), and one survey pass finds
// what the listing and the run need from the whole file. Side by side, the
// files in flight, one per worker, stay whole in the cores' shared cache up
// to cacheBytes; beyond, the workers read those the run loads whole in
// small blocks. Tests lower them.
struct ReadingLimits {
  long long wholeFileBytes = 64LL << 20;
  size_t blockBytes = 4 << 20;
  size_t headBytes = 1 << 20;
  long long checkpointLines = 4096;
  long long cacheBytes = 32LL << 20;
};

// A working copy not written yet: the file it is made from and the
// substitutions that make it, in order.
struct DeferredCopy {
  std::string source;
  std::vector<toolkit::ByteSubstitution> substitutions;
};

// The file of the last pre-read when it was too large to load whole: what
// its blocks are read with and what its survey found.
struct LargeFile {
  bool active = false;
  std::string path;
  std::vector<toolkit::ByteSubstitution> substitutions;
  bool tagsSurveyed = false;
  std::string startTag, endTag;
  toolkit::LineSurvey survey;
};

struct InputState {
  TSourceKind sourceKind = TSourceKind::DirectoryFiles;
  // "sub-directory  \tname  \tsize" lines, in listing order.
  std::vector<std::string> listingList;
  std::string firstFileName;
  // The number of files of the last ListDataFiles; -1 while none is known.
  int fileCount = -1;

  TFileTable fileTable;
  TFileLayout layout;
  // The files the last listing could not lay out or read, in listing order.
  std::vector<SkippedFile> skippedFiles;
  SkipNotes skipNotes;  // the checks' notes of the listing under way
  std::vector<std::string> markedFiles;
  int preReadRow = 1;
  bool partialList = false;
  bool sortAscending = false;

  // The buffer box: the lines of the file pre-read last, or its first lines
  // when it was too large (largeFile.active).
  toolkit::TextLines preReadBuffer;
  LargeFile largeFile;
  ReadingLimits readingLimits;
  // The working copies a listing loaded in memory, by working file: each is
  // written once, when the listing ends, as the last loading made it.
  std::map<std::string, DeferredCopy> deferredCopies;
  std::vector<std::string> previewLines;  // the preview box over it
  bool previewVisible = true;

  // The workbook source's working file: empty until a sheet has been read.
  std::string workbookCsvPath;
  long long workbookSourceSize = 0;
  long long clipboardSize = 0;

  ListingTotals totals;
  double listingStartTime = 0;
  bool stopRequested = false;

  TProgressDisplay progress;
};

// What this layer asks of the window above it. The defaults do nothing.
class InputHooks {
 public:
  virtual ~InputHooks() = default;
  // "Enregistrer": saves the current description (with its questions).
  virtual void saveDescription() {}
  // "Enregistrer sous ...": saves the description under a new name.
  virtual void saveDescriptionAs() {}
  // Opens a file (internal path) in the user's text editor.
  virtual void openInTextEditor(const std::string& /*path*/) {}
  // The fields of the description changed under the window: show them again
  // (option buttons, visibility rules, modified-state colouring).
  virtual void showDescriptionFields() {}
  // The source kind changed: apply its visibility rules.
  virtual void showSourceKind() {}
  // Whether the pre-read's working copies are written for the user to open
  // beside the program: a run without a window opens none of them.
  virtual bool keepsWorkingCopies() const { return true; }
};

// The context a workflow of this layer runs in: the state it reads and
// writes, the ports, and the hooks into the window.
struct InputContext {
  description::TDataDescription& description;
  InputState& input;
  toolkit::TTrackingLog& log;
  toolkit::TDateParser& dateParser;
  toolkit::ControlStates& controls;
  platform::Ports ports;
  InputHooks& hooks;
};

// A working file beside the program ("~tmp.txt" ...), as an internal path.
std::string WorkingFilePath(const platform::Ports& ports, std::string_view name);

}  // namespace varek::input
