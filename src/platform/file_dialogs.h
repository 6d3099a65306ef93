#pragma once
// The file-open and file-save dialogs. Paths and texts are Windows-1252;
// an empty optional is a cancelled dialog.

#include <optional>
#include <string>

namespace varek::platform {

struct FileDialogRequest {
  std::string title;
  std::string directory;          // where the dialog opens
  std::string proposedName;       // the file name proposed
  std::string filter;             // "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"
  bool confirmOverwrite = false;  // save: ask before replacing a file
  bool mustExist = false;         // open: only an existing file
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
};

}  // namespace varek::platform
