/*
 * Turns a FileDialogRequest into a modal QFileDialog and the outcome into an optional path.
 * openFile and saveFile differ only in the kind they pass to run, which builds a new dialog for
 * each call, has configureFileDialog set it up and converts the first chosen path back. The
 * filters are rewritten on the way by qtFileFilter.
 */
#include "platform/qt/qt_file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace varek::platform {
namespace {

// "Tous les fichiers (*.*)" less its bracketed patterns: "Tous les fichiers".
QString descriptionWithoutPatterns(QString description) {
  description = description.trimmed();
  if (description.endsWith(QLatin1Char(')'))) {
    // The last bracket is the one cut at, so earlier ones survive: "Images (web) (*.png)" gives
    // "Images (web)".
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open >= 0) description = description.left(open).trimmed();
  }
  return description;
}

// "*.txt;*.csv" as Qt writes it: "*.txt *.csv"; "*.*" is "*".
QString qtPatterns(const QString& windowsPatterns) {
  QStringList patterns;
  for (const QString& pattern : windowsPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    if (trimmed.isEmpty()) continue;
    patterns.append(trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
  }
  // No usable pattern, as in an empty text or ";", means every file.
  if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
  return patterns.join(QLatin1Char(' '));
}

}  // namespace

QString qtFileFilter(std::string_view windowsFilter) {
  const QStringList parts = toQString(windowsFilter).split(QLatin1Char('|'));
  QStringList filters;
  // Even parts are descriptions and odd parts their patterns, hence the step of two. "A|*.a|B"
  // gives "A (*.a);;B (*)", the last description having no partner.
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString patterns = qtPatterns(i + 1 < parts.size() ? parts[i + 1] : QString());
    const QString description = descriptionWithoutPatterns(parts[i]);
    // Drops the empty piece left by a trailing "|" or by an empty filter. An empty description
    // that does have a pattern part is kept, as its patterns alone.
    if (description.isEmpty() && i + 1 >= parts.size()) continue;
    filters.append(description.isEmpty()
                       ? patterns
                       : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return filters.join(QStringLiteral(";;"));
}

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request,
                         FileDialogKind kind) {
  dialog.setWindowTitle(toQString(request.title));
  if (!request.directory.empty()) dialog.setDirectory(toQString(request.directory));
  const QString filter = qtFileFilter(request.filter);
  // Without filters Qt's default stays in place, rather than a list holding one empty filter.
  if (!filter.isEmpty()) dialog.setNameFilters(filter.split(QStringLiteral(";;")));
  if (kind == FileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative of the request's flag, hence the "!".
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  if (!request.proposedName.empty()) dialog.selectFile(toQString(request.proposedName));
}

std::optional<std::string> QtFileDialogs::openFile(const FileDialogRequest& request) {
  return run(request, FileDialogKind::Open);
}

std::optional<std::string> QtFileDialogs::saveFile(const FileDialogRequest& request) {
  return run(request, FileDialogKind::Save);
}

std::optional<std::string> QtFileDialogs::run(const FileDialogRequest& request,
                                              FileDialogKind kind) {
  // parent_ is a QPointer, so it reads as null once the window is destroyed and the dialog then
  // opens without a parent.
  QFileDialog dialog(parent_);
  configureFileDialog(dialog, request, kind);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // An accepted dialog that yields no name counts as cancelled, so the caller gets no empty path.
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  return fromQString(chosen.front());
}

}  // namespace varek::platform
