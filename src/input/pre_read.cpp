#include "input/pre_read.h"

#include <algorithm>
#include <filesystem>
#include <string>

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

// The tab setting: NUL to byte 1 into `intermediate`, then every tab to ";".
void CopyTabbedFile(InputContext& context, std::string_view path, std::string_view intermediate,
                    std::string_view workingCopy) {
  CopyWithByteSubstitution(context, path, '\0', intermediate, kNulStandIn);
  CopyWithByteSubstitution(context, intermediate, '\t', workingCopy, ';');
}

void FirstLoading(InputContext& context, std::string_view path, bool tabSeparator,
                  std::string_view workingCopy) {
  const TSourceKind kind = context.input.sourceKind;
  if (tabSeparator) {
    CopyTabbedFile(context, path, WorkingFilePath(context.ports, "~tmp0.txt"), workingCopy);
    LoadBuffer(context, workingCopy);
  } else if (kind == TSourceKind::ExcelSheet) {
    LoadBuffer(context, WorkingFilePath(context.ports, "~tmp_xls.csv"));
  } else if (kind == TSourceKind::Clipboard) {
    LoadBuffer(context, WorkingFilePath(context.ports, "~presse-papier.ppp"));
  } else {
    CopyWithByteSubstitution(context, path, '\0', workingCopy, kNulStandIn);
    LoadBuffer(context, workingCopy);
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

int DescriptionNumber(const description::TDataDescription& description, std::string_view key) {
  const std::string& text = description.value(key);
  int value = 0;
  if (!toolkit::ReadWholeNumber(toolkit::TrimSpaces(text), value))
    throw toolkit::ConversionError("<" + text + fromUtf8("> n'est pas un nombre entier valide (") +
                                   std::string(key) + ")");
  return value;
}

bool PreReadFile(InputContext& context, std::string_view path, long long /*size*/) {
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
  const std::string workingCopy = WorkingFilePath(context.ports, "~tmp.txt");
  FirstLoading(context, path, tabSeparator, workingCopy);

  const long long neededLines =
      static_cast<long long>(DescriptionNumber(description, "Edit_num_ligne_donnee.text")) + 2;
  const bool longEnough = static_cast<long long>(input.preReadBuffer.size()) >= neededLines;
  if (longEnough && !description.flag("CheckBox_car_null.Checked")) return true;

  // The second loading.
  if (clipboard) {
    if (longEnough) return true;
    WarnShortClipboard(context);
    return false;
  }
  if (tabSeparator)
    CopyTabbedFile(context, path, WorkingFilePath(context.ports, "~tmp1.txt"), workingCopy);
  else
    CopyWithByteSubstitution(context, path, '\0', workingCopy, '_');
  LoadBuffer(context, workingCopy);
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
    std::replace(bytes.begin(), bytes.end(), a, b);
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
