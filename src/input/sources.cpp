#include "input/sources.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "description/data_description.h"
#include "input/file_table_texts.h"
#include "input/listing.h"
#include "input/pre_read.h"
#include "input/sources_texts.h"
#include "platform/question_box.h"
#include "toolkit/control_states.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/file_name_rules.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using platform::Answer;
using platform::QuestionId;
using platform::QuestionKind;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::Text;
namespace texts = sources_texts;

constexpr std::string_view kWorkbookCopy = "~tmp.xls";
constexpr std::string_view kWorkbookCsv = "~tmp_xls.csv";
constexpr std::string_view kClipboardFile = "~presse-papier.ppp";
constexpr std::string_view kScratchFile = "~tmp.txt";

// The extension with its dot as the original file system gives it: from the
// last "." of the name to its end, so ".csv" has the extension ".csv" and a
// name without a dot has none.
std::string_view Extension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// The mask as the scan compares it: upper-cased, one leading "*" removed,
// a "." put in front when it holds none. csv, *.csv and .csv give .CSV.
std::string NormaliseMask(std::string_view mask) {
  std::string normalised = toolkit::UpperCase(mask);
  if (!normalised.empty() && normalised.front() == '*') normalised.erase(0, 1);
  if (normalised.find('.') == std::string::npos) normalised.insert(0, ".");
  return normalised;
}

struct ScanEntry {
  std::string name;  // Windows-1252
  std::string sortKey;
  bool directory = false;
  bool hidden = false;
  long long size = 0;
  // Why the entry cannot be read as a data file (a FIFO, a device, a
  // dangling link, a name that does not come back from Windows-1252);
  // empty when it can.
  std::string fault;
};

// The kind of a file system entry, links followed, as a reason for leaving
// it out; empty for a regular file (or a link to one) and for a folder.
std::string KindFault(const std::filesystem::file_status& status, const std::error_code& error) {
  using std::filesystem::file_type;
  switch (status.type()) {
    case file_type::regular:
    case file_type::directory:
      return std::string();
    case file_type::not_found:
      return "lien symbolique sans cible";
    case file_type::fifo:
      return Text(texts::kFifo);
    case file_type::socket:
      return "socket : pas un fichier ordinaire";
    case file_type::block:
    case file_type::character:
      return Text(texts::kDevice);
    default:
      break;
  }
  if (error) return Text(texts::kUnreadableStatus, fromUtf8(error.message()));
  return "pas un fichier ordinaire";
}

// Every entry of a directory (none when it cannot be read), in ascending
// order of name without regard to case. Sizes come from the entries
// themselves; no file is opened.
std::vector<ScanEntry> DirectoryEntries(const std::string& directory) {
  std::vector<ScanEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator it(toolkit::NativePath(directory), error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    ScanEntry entry;
    const std::filesystem::path native = it->path().filename();
    entry.name = toolkit::InternalPath(native);
    entry.sortKey = toolkit::UpperCase(entry.name);
    // Hidden entries are those the platform hides: names starting with ".".
    entry.hidden = !entry.name.empty() && entry.name.front() == '.';
    std::error_code kindError;
    const std::filesystem::file_status status = it->status(kindError);
    entry.directory = status.type() == std::filesystem::file_type::directory;
    entry.fault = KindFault(status, kindError);
    // A name with characters Windows-1252 does not hold comes back as
    // another name, which opens nothing.
    if (toolkit::NativePath(entry.name) != native) entry.fault = Text(texts::kNameNotKept);
    if (!entry.directory && entry.fault.empty()) {
      std::error_code sizeError;
      const auto size = it->file_size(sizeError);
      entry.size = sizeError ? 0 : static_cast<long long>(size);
    }
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const ScanEntry& a, const ScanEntry& b) {
    return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.name < b.name;
  });
  return entries;
}

// The folder's device and inode, links followed; false when it has none.
bool FolderIdentityOf(const std::string& directory, FolderIdentity& identity) {
  struct stat status {};
  if (::stat(toolkit::NativePath(directory).c_str(), &status) != 0) return false;
  identity = {static_cast<unsigned long long>(status.st_dev),
              static_cast<unsigned long long>(status.st_ino)};
  return true;
}

std::string DataDirectory(const InputContext& context) {
  return context.description.value(fields::dossier_choisi);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind(toolkit::kPathSeparator);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

long long FileSize(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(toolkit::NativePath(path), error);
  return error ? 0 : static_cast<long long>(size);
}

// Writes the lines to the scratch file, then copies it to `destination`
// with every tab turned into ";".
void WriteSemicolonCopy(InputContext& context, const toolkit::TextLines& lines,
                        const std::string& destination) {
  const std::string scratch = WorkingFilePath(context.ports, kScratchFile);
  context.input.deferredCopies.erase(scratch);  // overwritten now
  if (!toolkit::WriteWholeFile(scratch, toolkit::JoinLinesCrLf(lines.toVector())))
    throw toolkit::FileError(Text(texts::kCannotWrite, scratch));
  CopyWithByteSubstitution(context, scratch, '\t', destination, ';');
}

void SetStopButtonActive(InputContext& context, bool active) {
  context.controls[Controls::kStopButton].textColour = active ? toolkit::kBlack : toolkit::kGrey;
}

// The end of a sheet reading on every path: stop button inactive, cursor back.
void EndSheetReading(InputContext& context) {
  SetStopButtonActive(context, false);
  context.controls.busyCursor = false;
}

// A reading that ended before any working file was written leaves no sheet
// read: the next listing must try again rather than list a missing file.
void EndFailedSheetReading(InputContext& context) {
  std::error_code error;
  if (!std::filesystem::exists(toolkit::NativePath(context.input.workbookCsvPath), error))
    context.input.workbookCsvPath.clear();
  EndSheetReading(context);
}

// The sheet number of the description: a whole number, 1 when below 1.
// False, with the message shown, when the text is not a whole number.
bool ReadSheetNumber(InputContext& context, int& sheet) {
  const std::string text =
      toolkit::TrimSpaces(context.description.value(fields::Edit_num_feuille_excel));
  if (!toolkit::ReadWholeNumber(text, sheet)) {
    platform::showMessage(context.ports.questions, QuestionId::SheetNumberNotWhole,
                          Text(texts::kSheetNumberNotWhole, text), QuestionKind::Error);
    return false;
  }
  sheet = std::max(sheet, 1);
  return true;
}

// The byte copy of the workbook that the reader opens. False, with the
// message shown, when the workbook cannot be read: reading the copy of a
// previous workbook would show the wrong data.
bool CopyWorkbook(InputContext& context, std::string_view workbookPath,
                  const std::string& copyPath) {
  std::string bytes;
  if (!toolkit::ReadWholeFile(workbookPath, bytes)) {
    platform::showMessage(context.ports.questions, QuestionId::WorkbookUnreadable,
                          Text(texts::kNoWorkbook, workbookPath), QuestionKind::Error);
    return false;
  }
  if (!toolkit::WriteWholeFile(copyPath, bytes))
    throw toolkit::FileError(Text(texts::kCannotWrite, copyPath));
  return true;
}

// Empties every mark cell, then marks, for each remembered name in order,
// the first row whose "fichier" cell is exactly that name.
void ReapplyMarks(InputState& input) {
  TFileTable& table = input.fileTable;
  for (int row = 1; row < table.rowCount(); ++row) table.setCell(row, kColMark, "");
  for (const std::string& name : input.markedFiles) {
    for (int row = 1; row < table.rowCount(); ++row) {
      if (table.cell(row, kColFile) == name) {
        table.setCell(row, kColMark, "x");
        break;
      }
    }
  }
}

// Steps 1 to 4 of the listing button for the directory source: the
// tracking line of the kind. False when no file count is known yet.
bool AnnounceDirectoryListing(InputContext& context) {
  const int count = context.input.fileCount;
  if (count < 0) return false;
  if (count < 2)
    context.log.AddTrackingLine("       --> Lire le fichier");
  else
    context.log.AddTrackingLine("       --> Lister les " + std::to_string(count) +
                                " fichiers et lire le 1er");
  return true;
}

}  // namespace

TSourceKind SourceKindFromMask(std::string_view mask) {
  const std::string upper = toolkit::UpperCase(mask);
  if (upper.find("XLS") != std::string::npos) return TSourceKind::ExcelSheet;
  if (upper.find("PPP") != std::string::npos) return TSourceKind::Clipboard;
  return TSourceKind::DirectoryFiles;
}

std::string ListingButtonCaption(TSourceKind kind, std::string_view mask) {
  switch (kind) {
    case TSourceKind::ExcelSheet:
      return "1- Valider le fichier " + std::string(mask);
    case TSourceKind::Clipboard:
      return "1- Valider le presse-papier";
    case TSourceKind::DirectoryFiles:
      break;
  }
  return "1- Valider et Lister les fichiers   " + std::string(mask);
}

void DeriveSourceKind(InputContext& context) {
  const std::string& mask = context.description.value(fields::Edit_masque);
  context.input.sourceKind = SourceKindFromMask(mask);
  context.controls.setCaption(Controls::kListingButton,
                              ListingButtonCaption(context.input.sourceKind, mask));
  context.hooks.showSourceKind();
}

std::string MakeListingLine(std::string_view subDirectory, std::string_view name, long long size) {
  return std::string(subDirectory) + "  \t" + std::string(name) + "  \t" + std::to_string(size);
}

std::string NormalisedMask(std::string_view mask) {
  return NormaliseMask(mask);
}

DirectoryListing ListDataFiles(InputContext& context, std::string_view directory,
                               std::string_view mask) {
  InputState& input = context.input;
  DirectoryListing listing;
  if (input.sourceKind == TSourceKind::ExcelSheet) {
    const std::string csvPath = WorkingFilePath(context.ports, kWorkbookCsv);
    input.listingList.assign(
        1, MakeListingLine(FolderOf(csvPath), kWorkbookCsv, input.workbookSourceSize));
    listing.count = 1;
    listing.firstFileName = input.firstFileName;
  } else {
    input.listingList.clear();
    const std::string base = toolkit::WithTrailingBackslash(directory);
    FolderIdentity identity;
    if (FolderIdentityOf(base, identity)) listing.enteredFolders.insert(identity);
    listing.count = ScanDirectory(context, "", NormaliseMask(mask), base, listing);
  }
  input.fileCount = listing.count;
  input.firstFileName = listing.firstFileName;
  return listing;
}

int ScanDirectory(InputContext& context, std::string_view relative, std::string_view normalisedMask,
                  std::string_view base, DirectoryListing& listing) {
  const bool everyFile = normalisedMask == ".*";
  const bool recursive = context.description.flag(fields::CheckBox_recursif);
  const std::string relativeText = toolkit::TrimSpaces(relative);
  const auto leaveOut = [&](const std::string& name, std::string reason) {
    listing.skipped.push_back({std::string(relative) + name, std::move(reason)});
  };
  int count = 0;
  for (const ScanEntry& entry : DirectoryEntries(std::string(base) + relativeText)) {
    if (!entry.directory || entry.hidden) {
      if (!everyFile && toolkit::UpperCase(Extension(entry.name)) != normalisedMask) continue;
      // The program's own working files begin with "~".
      if (entry.name.find('~') != std::string::npos) continue;
      // Only regular files are read: a FIFO would hold the listing forever.
      if (!entry.fault.empty()) {
        leaveOut(entry.name, entry.fault);
        continue;
      }
      if (entry.directory) {
        leaveOut(entry.name, Text(texts::kHiddenDirectory));
        continue;
      }
      if (listing.firstFileName.empty()) listing.firstFileName = entry.name;
      context.input.listingList.push_back(
          MakeListingLine(std::string(relative), entry.name, entry.size));
      ++count;
    } else if (recursive) {
      const std::string subDirectory = std::string(relative) + entry.name + toolkit::kPathSeparator;
      if (!entry.fault.empty()) {
        leaveOut(entry.name + toolkit::kPathSeparator, entry.fault);
        continue;
      }
      // A folder entered already, through a link or as a parent, is not
      // entered again: its files are counted once and a loop ends.
      FolderIdentity identity;
      if (!FolderIdentityOf(std::string(base) + toolkit::TrimSpaces(subDirectory), identity) ||
          !listing.enteredFolders.insert(identity).second)
        continue;
      count += ScanDirectory(context, subDirectory, normalisedMask, base, listing);
    }
  }
  return count;
}

std::string NotARegularFile(std::string_view path) {
  const std::filesystem::path native = toolkit::NativePath(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(native, error);
  switch (status.type()) {
    case std::filesystem::file_type::directory:
      return "dossier : pas un fichier ordinaire";
    case std::filesystem::file_type::not_found: {
      std::error_code linkError;
      if (!std::filesystem::is_symlink(native, linkError)) return std::string();
      break;
    }
    default:
      break;
  }
  return KindFault(status, error);
}

void ReadExcelSheet(InputContext& context, std::string_view workbookPath) {
  InputState& input = context.input;
  toolkit::ControlStates& controls = context.controls;
  const double start = context.ports.clock.now();

  controls.busyCursor = true;
  input.stopRequested = false;
  SetStopButtonActive(context, true);
  input.workbookCsvPath = WorkingFilePath(context.ports, kWorkbookCsv);
  controls.setCaption(Controls::kDurationsLabel, Text(file_table_texts::kDuration, "00:00:00"));
  controls.setCaption(Controls::kProgressLabel, " patienter, lecture Excel...");

  const std::string copyPath = WorkingFilePath(context.ports, kWorkbookCopy);
  if (!CopyWorkbook(context, workbookPath, copyPath)) return EndFailedSheetReading(context);

  input.preReadBuffer.clear();
  input.previewLines.clear();
  input.previewVisible = false;

  int sheet = 1;
  if (!ReadSheetNumber(context, sheet)) return EndFailedSheetReading(context);
  const platform::SheetReading reading =
      context.ports.spreadsheets.readSheet(toolkit::NativePath(copyPath), sheet);
  if (!reading.ok) {
    platform::showMessage(context.ports.questions, QuestionId::SheetReadingFailed, reading.error,
                          QuestionKind::Error);
    return EndFailedSheetReading(context);
  }
  input.preReadBuffer = toolkit::TextLines(reading.text);
  input.largeFile.active = false;
  context.description.setValue(fields::Label_nom_feuille, reading.sheetName);
  controls.setCaption(Controls::kSheetNameLabel, reading.sheetName);
  controls.setCaption(
      Controls::kProgressLabel,
      Text(file_table_texts::kDuration, toolkit::TimeOfDayText(context.ports.clock.now() - start)));

  if (input.preReadBuffer.empty()) {
    platform::showMessage(context.ports.questions, QuestionId::SheetEmpty,
                          Text(texts::kSheetEmpty));
    return EndFailedSheetReading(context);
  }
  WriteSemicolonCopy(context, input.preReadBuffer, input.workbookCsvPath);
  std::string bytes;
  toolkit::ReadWholeFile(input.workbookCsvPath, bytes);
  input.preReadBuffer = toolkit::TextLines(std::move(bytes));
  if (!input.stopRequested) input.workbookSourceSize = FileSize(input.workbookCsvPath);

  EndSheetReading(context);
  const std::string total =
      Text(file_table_texts::kDuration, toolkit::TimeOfDayText(context.ports.clock.now() - start));
  controls.setCaption(Controls::kProgressLabel, total);
  controls.setCaption(Controls::kDurationsLabel, total);
}

void ImportClipboard(InputContext& context) {
  InputState& input = context.input;
  context.controls.setCaption(Controls::kProgressLabel, "patience lecture presse-papier...");
  const double start = context.ports.clock.now();

  input.preReadBuffer = toolkit::TextLines(context.ports.clipboard.text());
  input.largeFile.active = false;
  if (input.preReadBuffer.empty()) {
    platform::showMessage(context.ports.questions, QuestionId::ClipboardEmpty,
                          "le presse-papier est vide! ...");
    return;
  }
  const std::string clipboardPath = WorkingFilePath(context.ports, kClipboardFile);
  WriteSemicolonCopy(context, input.preReadBuffer, clipboardPath);
  input.clipboardSize = FileSize(clipboardPath);

  context.description.setValue(fields::RadioGroup_separateur_colonne, "2");
  if (context.description.value(fields::Edit_masque) != "ppp")
    context.description.setValue(fields::Edit_masque, "ppp");
  DeriveSourceKind(context);
  context.hooks.showDescriptionFields();

  const std::string elapsed = toolkit::TimeOfDayText(context.ports.clock.now() - start);
  context.controls.setCaption(Controls::kProgressLabel, "lecture en " + elapsed);
  context.controls.setCaption(Controls::kDurationsLabel, Text(texts::kClipboardDuration, elapsed));
}

void SpeedButton_presse_papierClick(InputContext& context) {
  InputState& input = context.input;
  description::TDataDescription& description = context.description;
  if (platform::askOuiAnnuler(context.ports.questions, QuestionId::ClipboardImport,
                              Text(texts::kImportClipboard),
                              QuestionKind::Confirmation) != Answer::Oui)
    return;

  const bool wasModified = description.descriptionModified();
  ResetFileTable(context);
  input.preReadBuffer.clear();
  input.previewLines.clear();
  const std::string previousMask = description.value(fields::Edit_masque);
  description.setValue(fields::Edit_masque, "ppp");

  ImportClipboard(context);

  // Line i is shown while it is not the buffer's last line.
  std::string firstLines;
  const int lineCount = static_cast<int>(input.preReadBuffer.size());
  for (int i = 0; i < 3; ++i)
    if (i < lineCount - 1) firstLines += "\n" + std::string(input.preReadBuffer[i]);

  const std::string summary = Text(texts::kClipboardImported, input.clipboardSize, firstLines);
  if (platform::askOuiAnnuler(context.ports.questions, QuestionId::ClipboardImported, summary,
                              QuestionKind::Information) == Answer::Oui) {
    context.hooks.saveDescriptionAs();
    return;
  }
  description.setValue(fields::Edit_masque, previousMask);
  DeriveSourceKind(context);
  if (wasModified)
    description.markModified();
  else
    description.clearModified();
  context.hooks.showDescriptionFields();
}

void ListFiles(InputContext& context) {
  InputState& input = context.input;
  description::TDataDescription& description = context.description;
  toolkit::ControlStates& controls = context.controls;
  context.log.AddTrackingLine("");

  // 2. A long pre-read is confirmed first.
  if (input.fileCount > 100 && description.flag(fields::CheckBox_prelire_tous)) {
    const std::string question = Text(texts::kManyFilesToPreRead, input.fileCount);
    if (platform::askOuiAnnuler(context.ports.questions, QuestionId::ManyFilesToPreRead, question,
                                QuestionKind::Confirmation) != Answer::Oui)
      return;
  }

  // 3. The durations line starts again.
  input.progress.resetDurations();
  ShowProgress(input.progress, controls, "1- listage, patienter ..", DurationKind::None,
               context.ports.clock.now());
  controls.setCaption(Controls::kTotalSizeLabel, "---");
  controls.setCaption(Controls::kProgressLabel, "---");

  // 4. The source.
  switch (input.sourceKind) {
    case TSourceKind::ExcelSheet:
      input.listingStartTime = context.ports.clock.now();
      context.log.AddTrackingLine("       --> Lire le fichier Excel");
      if (input.workbookCsvPath.empty() || description.descriptionModified())
        ReadExcelSheet(context,
                       DataDirectory(context) + description.value(fields::Label_nom_fic_excel));
      break;
    case TSourceKind::Clipboard:
      input.listingStartTime = context.ports.clock.now();
      context.log.AddTrackingLine("       --> Lire le presse-papier <" +
                                  WorkingFilePath(context.ports, kClipboardFile) + ">");
      controls.busyCursor = true;
      ResetFileTable(context);
      ImportClipboard(context);
      break;
    case TSourceKind::DirectoryFiles:
      if (!AnnounceDirectoryListing(context)) return;
      break;
  }

  // 5. The floating help box is emptied (the tracking window's size is the
  // window's own business).
  controls.setCaption(Controls::kHelpMemo, "");
  // 6. to 9.
  if (description.descriptionModified()) context.hooks.saveDescription();
  input.partialList = false;
  RunListing(context);
  ReapplyMarks(input);
}

void Edit_masqueKeyDown(InputContext& context) {
  if (!context.description.descriptionModified()) return;
  const std::string mask = context.description.value(fields::Edit_masque);
  const DirectoryListing listing = ListDataFiles(context, DataDirectory(context), mask);
  context.controls.setCaption(Controls::kDirectoryCountLabel, std::to_string(listing.count));
  context.controls.setCaption(Controls::kFileNameLabel,
                              toolkit::NameToSyllables(listing.firstFileName));
  if (listing.count > 0) {
    context.controls.setCaption(Controls::kListingButton,
                                ListingButtonCaption(context.input.sourceKind, mask));
    RunListing(context);
    return;
  }
  platform::showMessage(context.ports.questions, QuestionId::NoFileWithExtension,
                        " Aucun fichier ayant l'extension " + mask + "        \n",
                        QuestionKind::Information);
}

}  // namespace varek::input
