#include "input/pre_read.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "description/data_description.h"
#include "platform/question_box.h"
#include "toolkit/cp1252.h"
#include "toolkit/errors.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::input {
namespace {

using toolkit::fromUtf8;

constexpr int kTabSeparator = 0;
constexpr int kPreviewLines = 21;

// Fills the buffer with the lines of a file. The working copies always exist
// once written, so a file that cannot be read here is an unexpected failure.
void LoadBuffer(InputContext& context, std::string_view path) {
  std::string bytes;
  if (!toolkit::ReadWholeFile(path, bytes))
    throw toolkit::FileError(fromUtf8("impossible de lire le fichier ") + std::string(path));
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
  // The file's bytes go where the last file's were.
  std::string bytes = context.input.preReadBuffer.takeBytes();
  if (!toolkit::ReadWholeFile(path, bytes)) {
    platform::showMessage(context.ports.questions, "fichier inexistant\n" + std::string(path));
    bytes.clear();
  } else if (bytes.empty()) {
    context.log.AddTrackingLine("fichier VIDE => " + std::string(path));
  }
  for (const Substitution& step : substitutions) ReplaceByte(bytes, step.from, step.to);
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

// The clipboard text is shorter than the first data line needs.
void WarnShortClipboard(InputContext& context) {
  const auto& buffer = context.input.preReadBuffer;
  const std::string rule = "==============================\n";
  std::string text = fromUtf8(" le presse papier ne contient que ") +
                     std::to_string(context.input.clipboardSize) + " octets\n\n" +
                     fromUtf8(" 3 premières lignes :\n") + rule;
  for (size_t i = 0; i < std::min<size_t>(3, buffer.size()); ++i)
    text += std::string(buffer[i]) + "\n";
  text += rule + "\n" + fromUtf8(" => Annuler pour   Recopier les données du fichier Excel");
  context.ports.questions.ask({platform::QuestionKind::Warning, text, {platform::Answer::Annuler}});
}

}  // namespace

bool PreReadFile(InputContext& context, std::string_view path, long long /*size*/,
                 WorkingCopies copies) {
  InputState& input = context.input;
  const description::TDataDescription& description = context.description;
  const bool clipboard = input.sourceKind == TSourceKind::Clipboard;

  std::error_code error;
  if (clipboard && !std::filesystem::exists(toolkit::NativePath(path), error)) {
    platform::showMessage(context.ports.questions,
                          std::string(path) + "\n\n" + fromUtf8("fichier introuvable "));
    return false;
  }

  const bool tabSeparator =
      description.index("RadioGroup_separateur_colonne_ItemIndex") == kTabSeparator;
  FirstLoading(context, path, tabSeparator, copies);

  const long long neededLines =
      static_cast<long long>(description.number("Edit_num_ligne_donnee.text")) + 2;
  const bool longEnough = static_cast<long long>(input.preReadBuffer.size()) >= neededLines;
  if (longEnough && !description.flag("CheckBox_car_null.Checked")) return true;

  // The second loading.
  if (clipboard) {
    if (longEnough) return true;
    WarnShortClipboard(context);
    return false;
  }
  // The NUL keeps its stand-in, so that the run still rejects the lines
  // it damaged.
  LoadSubstituted(context, path, SubstitutionsFor(context, tabSeparator, kNulStandIn, "~tmp1.txt"),
                  copies);
  ShowFilePreview(context);
  return true;
}

void CopyWithByteSubstitution(InputContext& context, std::string_view source, char a,
                              std::string_view destination, char b) {
  std::string bytes;
  if (!toolkit::ReadWholeFile(source, bytes)) {
    platform::showMessage(context.ports.questions, "fichier inexistant\n" + std::string(source));
    bytes.clear();
  } else if (bytes.empty()) {
    context.log.AddTrackingLine("fichier VIDE => " + std::string(source));
  } else {
    ReplaceByte(bytes, a, b);
  }
  if (!toolkit::WriteWholeFile(destination, bytes))
    throw toolkit::FileError(fromUtf8("impossible d'écrire le fichier ") +
                             std::string(destination));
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

}  // namespace varek::input
