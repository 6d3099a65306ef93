#pragma once
// The file dialogs on QFileDialog: the system's own dialog where the desktop
// offers one, Qt's dialog elsewhere (offscreen, a bare X server).
//
// The filters come in the Windows form, descriptions and patterns taking
// turns between "|", patterns of one filter separated by ";":
//   "Fichiers descriptifs (*.dsc)|*.dsc|Tous les fichiers (*.*)|*.*"
// and go to Qt as one "description (patterns)" per filter, joined by ";;":
//   "Fichiers descriptifs (*.dsc);;Tous les fichiers (*)"
// Qt filters by the patterns between the brackets, so the brackets are
// rewritten from the patterns; "*.*" becomes "*", which on Linux also shows
// the files without a dot, as "*.*" does on Windows.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string_view>

#include "platform/file_dialogs.h"

class QFileDialog;

namespace varek::platform {

// The Qt form of a Windows filter (Windows-1252). A description without its
// pattern gets "*"; an empty filter gives an empty text (every file).
QString qtFileFilter(std::string_view windowsFilter);

enum class FileDialogKind { Open, Save };

// Sets the dialog up for the request: title, folder, proposed name, filters
// (the first one chosen), open or save, an existing file only, the question
// before replacing a file.
void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request,
                         FileDialogKind kind);

class QtFileDialogs final : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  // The dialogs open over this window (none: over no window).
  void setParent(QWidget* parent) { parent_ = parent; }

  std::optional<std::string> openFile(const FileDialogRequest& request) override;
  std::optional<std::string> saveFile(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> run(const FileDialogRequest& request, FileDialogKind kind);
  QPointer<QWidget> parent_;
};

}  // namespace varek::platform
