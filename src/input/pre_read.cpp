#include "input/pre_read.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "description/data_description.h"
#include "description/options.h"
#include "input/pre_read_texts.h"
#include "platform/question_box.h"
#include "toolkit/errors.h"
#include "toolkit/line_blocks.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using platform::QuestionId;
using toolkit::Text;
namespace texts = pre_read_texts;

constexpr int kPreviewLines = 21;
// The blocks read to fetch one line of a large file from its checkpoint.
constexpr size_t kLineBlockBytes = 64 << 10;

// Fills the buffer with the lines of a file. The working copies always exist
// once written, so a file that cannot be read here is an unexpected failure.
void LoadBuffer(InputContext& context, std::string_view path) {
  std::string bytes;
  if (!toolkit::ReadWholeFile(path, bytes))
    throw toolkit::FileError(Text(texts::kCannotRead, path));
  context.input.preReadBuffer = toolkit::TextLines(std::move(bytes));
}

// Every byte `from` of the text becomes `to`. Data files rarely hold the
// byte looked for (a NUL), so it is searched for, not tested byte by byte.
void ReplaceByte(std::string& bytes, char from, char to) {
  char* next = bytes.data();
  char* const end = bytes.data() + bytes.size();
  while (next < end) {
    next = static_cast<char*>(std::memchr(next, from, static_cast<size_t>(end - next)));
    if (!next) return;
    *next++ = to;
  }
}

// One byte substitution of a loading: every `from` becomes `to`, through the
// working file `copy` when the copies are written.
struct Substitution {
  char from, to;
  std::string copy;
};

// Loads a data file through its substitutions: copy after copy, as files or
// in memory; the buffer gets the last one's lines.
void LoadSubstituted(InputContext& context, std::string_view path,
                     const std::vector<Substitution>& substitutions, WorkingCopies copies) {
  if (copies == WorkingCopies::Write) {
    std::string source(path);
    for (const Substitution& step : substitutions) {
      CopyWithByteSubstitution(context, source, step.from, step.copy, step.to);
      source = step.copy;
    }
    LoadBuffer(context, source);
    return;
  }
  // The NUL's replacement, when it comes first and no later step reads
  // what it writes, is left to the cut into lines: it ends the same.
  const bool nulFirst =
      !substitutions.empty() && substitutions[0].from == '\0' && substitutions[0].to != '\0' &&
      std::none_of(substitutions.begin() + 1, substitutions.end(), [&](const Substitution& step) {
        return step.from == substitutions[0].to || step.from == '\0' || step.to == '\0';
      });
  // With nothing else to replace the bytes are only read: the file is
  // mapped, not copied (the copy was a sixth of a one-core run).
  toolkit::MappedFile mapped;
  if (nulFirst && substitutions.size() == 1 && mapped.map(path)) {
    if (copies == WorkingCopies::Deferred)
      context.input.deferredCopies[substitutions[0].copy] =
          DeferredCopy{std::string(path), {{substitutions[0].from, substitutions[0].to}}};
    context.input.preReadBuffer.assignMapped(std::move(mapped), substitutions[0].to);
    return;
  }
  // The file's bytes go where the last file's were.
  std::string bytes = context.input.preReadBuffer.takeBytes();
  if (!toolkit::ReadWholeFile(path, bytes)) {
    platform::showMessage(context.ports.questions, QuestionId::DataFileUnreadable,
                          "fichier inexistant\n" + std::string(path));
    bytes.clear();
  } else if (bytes.empty()) {
    context.log.AddTrackingLine("fichier VIDE => " + std::string(path));
  }
  DeferredCopy made{std::string(path), {}};
  for (size_t k = 0; k < substitutions.size(); ++k) {
    const Substitution& step = substitutions[k];
    if (k > 0 || !nulFirst) ReplaceByte(bytes, step.from, step.to);
    if (copies != WorkingCopies::Deferred) continue;
    made.substitutions.push_back({step.from, step.to});
    context.input.deferredCopies[step.copy] = made;
    // The next copy is made from this one: read back, it would be empty.
    if (k + 1 < substitutions.size() && bytes.empty())
      context.log.AddTrackingLine("fichier VIDE => " + step.copy);
  }
  if (nulFirst)
    context.input.preReadBuffer.assignReplacingNul(std::move(bytes), substitutions[0].to);
  else
    context.input.preReadBuffer.assign(std::move(bytes));
}

// The substitutions of a loading: NUL to `nulTo`, then for the tab setting
// every tab to ";" (through the intermediate copy `tabbedVia`).
std::vector<Substitution> SubstitutionsFor(InputContext& context, bool tabSeparator, char nulTo,
                                           std::string_view tabbedVia) {
  const std::string workingCopy = WorkingFilePath(context.ports, "~tmp.txt");
  if (!tabSeparator) return {{'\0', nulTo, workingCopy}};
  return {{'\0', nulTo, WorkingFilePath(context.ports, tabbedVia)}, {'\t', ';', workingCopy}};
}

void FirstLoading(InputContext& context, std::string_view path, bool tabSeparator,
                  WorkingCopies copies) {
  const TSourceKind kind = context.input.sourceKind;
  if (!tabSeparator && kind == TSourceKind::ExcelSheet) {
    LoadBuffer(context, WorkingFilePath(context.ports, "~tmp_xls.csv"));
  } else if (!tabSeparator && kind == TSourceKind::Clipboard) {
    LoadBuffer(context, WorkingFilePath(context.ports, "~presse-papier.ppp"));
  } else {
    LoadSubstituted(context, path,
                    SubstitutionsFor(context, tabSeparator, kNulStandIn, "~tmp0.txt"), copies);
  }
  ShowFilePreview(context);
}

// The substitutions of a loading, without its working copies.
std::vector<toolkit::ByteSubstitution> ByteSubstitutions(bool tabSeparator, char nulTo) {
  if (!tabSeparator) return {{'\0', nulTo}};
  return {{'\0', nulTo}, {'\t', ';'}};
}

// A file too large to load whole: surveyed with the substitutions of the
// loadings (the second gives the same lines as the first), its first lines
// in the buffer, no working copy written. False when it cannot be read (the plain loading then
// reports it).
bool PreReadLargeFile(InputContext& context, std::string_view path, bool tabSeparator) {
  InputState& input = context.input;
  const description::TDataDescription& description = context.description;
  const ReadingLimits& limits = input.readingLimits;
  LargeFile& large = input.largeFile;
  large = LargeFile{};
  large.path = std::string(path);
  large.tagsSurveyed = description::dataLinesBy(description) == description::DataLinesBy::Tags;
  if (large.tagsSurveyed) {
    large.startTag = description.value(fields::Edit_balise_deb);
    large.endTag = description.value(fields::Edit_balise_fin);
  }
  const auto survey = [&] {
    large.survey.checkpointLines = limits.checkpointLines;
    return toolkit::SurveyLines(path, large.substitutions,
                                {large.tagsSurveyed, large.startTag, large.endTag},
                                limits.blockBytes, large.survey);
  };
  large.substitutions = ByteSubstitutions(tabSeparator, kNulStandIn);
  if (!survey()) return false;

  input.preReadBuffer = toolkit::TextLines();
  toolkit::LineBlockReader head(path, large.substitutions, limits.headBytes, 0,
                                large.survey.textBytes);
  head.next(input.preReadBuffer);
  large.active = true;
  ShowFilePreview(context);
  return true;
}

int ClampedIndex(long long index) {
  return index > INT_MAX ? INT_MAX : static_cast<int>(index);
}

// A new survey of the large file, for tags other than those it was
// surveyed for.
toolkit::LineSurvey SurveyFor(const InputState& input, std::string_view startTag,
                              std::string_view endTag) {
  const LargeFile& large = input.largeFile;
  toolkit::LineSurvey survey;
  toolkit::SurveyLines(large.path, large.substitutions, {true, startTag, endTag},
                       input.readingLimits.blockBytes, survey);
  return survey;
}

// The clipboard text is shorter than the first data line needs.
void WarnShortClipboard(InputContext& context) {
  const auto& buffer = context.input.preReadBuffer;
  const std::string rule = "==============================\n";
  std::string text = Text(texts::kShortClipboard, context.input.clipboardSize, rule);
  for (size_t i = 0; i < std::min<size_t>(3, buffer.size()); ++i)
    text += std::string(buffer[i]) + "\n";
  text += rule + Text(texts::kShortClipboardEnd);
  context.ports.questions.ask({QuestionId::ClipboardTooShort,
                               platform::QuestionKind::Warning,
                               text,
                               {platform::Answer::Annuler}});
}

}  // namespace

std::string DataFilePath(const description::TDataDescription& description, const TFileTable& table,
                         int row) {
  return description.value(fields::dossier_choisi) +
         toolkit::TrimSpaces(table.cell(row, kColSubDirectory)) + table.cell(row, kColFile);
}

long long FileBytes(std::string_view path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(toolkit::NativePath(path), error);
  return error ? 0 : static_cast<long long>(size);
}

bool PreReadFile(InputContext& context, std::string_view path, long long /*size*/,
                 WorkingCopies copies) {
  InputState& input = context.input;
  const description::TDataDescription& description = context.description;
  const bool clipboard = input.sourceKind == TSourceKind::Clipboard;

  std::error_code error;
  if (clipboard && !std::filesystem::exists(toolkit::NativePath(path), error)) {
    platform::showMessage(context.ports.questions, QuestionId::ClipboardFileMissing,
                          Text(texts::kClipboardFileMissing, path));
    return false;
  }

  const bool tabSeparator =
      description::columnSeparator(description) == description::ColumnSeparator::Tab;
  input.largeFile.active = false;
  if (input.sourceKind == TSourceKind::DirectoryFiles &&
      FileBytes(path) > input.readingLimits.wholeFileBytes &&
      PreReadLargeFile(context, path, tabSeparator))
    return true;
  FirstLoading(context, path, tabSeparator, copies);

  const long long neededLines =
      static_cast<long long>(description.number(fields::Edit_num_ligne_donnee)) + 2;
  const bool longEnough = static_cast<long long>(input.preReadBuffer.size()) >= neededLines;
  if (longEnough && !description.flag(fields::CheckBox_car_null)) return true;

  // The second loading.
  if (clipboard) {
    if (longEnough) return true;
    WarnShortClipboard(context);
    return false;
  }
  // The NUL keeps its stand-in, so that the run still rejects the lines
  // it damaged. A file the first loading already substituted so would load
  // the same lines again: only the listing's working copies are written.
  const bool sameAsFirst = tabSeparator || input.sourceKind == TSourceKind::DirectoryFiles;
  if (sameAsFirst && copies == WorkingCopies::InMemory) return true;
  LoadSubstituted(context, path, SubstitutionsFor(context, tabSeparator, kNulStandIn, "~tmp1.txt"),
                  copies);
  ShowFilePreview(context);
  return true;
}

void CopyWithByteSubstitution(InputContext& context, std::string_view source, char a,
                              std::string_view destination, char b) {
  std::string bytes;
  if (!toolkit::ReadWholeFile(source, bytes)) {
    platform::showMessage(context.ports.questions, QuestionId::DataFileUnreadable,
                          "fichier inexistant\n" + std::string(source));
    bytes.clear();
  } else if (bytes.empty()) {
    context.log.AddTrackingLine("fichier VIDE => " + std::string(source));
  } else {
    ReplaceByte(bytes, a, b);
  }
  // Written now, it no longer waits for the end of a listing.
  context.input.deferredCopies.erase(std::string(destination));
  if (!toolkit::WriteWholeFile(destination, bytes))
    throw toolkit::FileError(Text(texts::kCannotWrite, destination));
}

void WriteDeferredCopies(InputContext& context) {
  std::map<std::string, DeferredCopy> copies;
  copies.swap(context.input.deferredCopies);
  if (!context.hooks.keepsWorkingCopies()) return;
  for (auto& [destination, copy] : copies) {
    std::string bytes;
    if (!toolkit::ReadWholeFile(copy.source, bytes)) bytes.clear();
    toolkit::SubstituteBytes(bytes.data(), bytes.size(), copy.substitutions);
    if (!toolkit::WriteWholeFile(destination, bytes))
      throw toolkit::FileError(Text(texts::kCannotWrite, destination));
  }
}

void ShowFilePreview(InputContext& context) {
  InputState& input = context.input;
  input.previewLines.clear();
  const size_t count = std::min<size_t>(kPreviewLines, input.preReadBuffer.size());
  for (size_t i = 0; i < count; ++i) {
    std::string line = toolkit::ReplaceChar(input.preReadBuffer[i], ';', '\t');
    line = toolkit::ReplaceChar(line, '\0', '\t');
    input.previewLines.push_back(toolkit::RepairAccents(line));
  }
  input.previewLines.push_back(std::string(49, '='));
  input.previewLines.push_back("cet affichage n'est qu'une partie du fichier...");
  input.previewLines.push_back("    double click pour affichage complet");
}

int PreReadLineCount(const InputState& input) {
  return input.largeFile.active ? ClampedIndex(input.largeFile.survey.lineCount)
                                : static_cast<int>(input.preReadBuffer.size());
}

std::string PreReadLine(const InputState& input, int index) {
  const toolkit::TextLines& buffer = input.preReadBuffer;
  if (index < 0) return {};
  if (static_cast<size_t>(index) < buffer.size())
    return std::string(buffer[static_cast<size_t>(index)]);
  const LargeFile& large = input.largeFile;
  if (!large.active) return {};
  return toolkit::ReadLineAt(large.path, large.substitutions, large.survey, index, kLineBlockBytes);
}

int FirstLineHolding(const InputState& input, std::string_view text) {
  const LargeFile& large = input.largeFile;
  if (large.active)
    return ClampedIndex(large.tagsSurveyed && text == large.startTag
                            ? large.survey.firstStartTagLine
                            : SurveyFor(input, text, text).firstStartTagLine);
  const toolkit::TextLines& buffer = input.preReadBuffer;
  for (size_t i = 0; i < buffer.size(); ++i)
    if (buffer[i].find(text) != std::string_view::npos) return static_cast<int>(i);
  return -1;
}

int LastLineHolding(const InputState& input, std::string_view text) {
  const LargeFile& large = input.largeFile;
  if (large.active)
    return ClampedIndex(large.tagsSurveyed && text == large.endTag
                            ? large.survey.lastEndTagLine
                            : SurveyFor(input, text, text).lastEndTagLine);
  const toolkit::TextLines& buffer = input.preReadBuffer;
  for (size_t i = buffer.size(); i-- > 1;)
    if (buffer[i].find(text) != std::string_view::npos) return static_cast<int>(i);
  return -1;
}

int LastNonEmptyLine(const InputState& input) {
  if (input.largeFile.active) return ClampedIndex(input.largeFile.survey.lastNonEmptyLine);
  const toolkit::TextLines& buffer = input.preReadBuffer;
  for (size_t i = buffer.size(); i-- > 1;)
    if (!toolkit::TrimSpacesView(buffer[i]).empty()) return static_cast<int>(i);
  return 0;
}

}  // namespace varek::input
