#pragma once
// The main window's commands that show or open things: the result viewers,
// the outside programs (text editor, manual, update page), and the run's
// "stop" and "sauver ->".
//
// Outside programs go through the launcher, which passes each argument as
// it is, never through a shell. The editor field holds a program and,
// after its first " -", its own parameters; the file is always the first
// argument, whole, whatever spaces its path holds:
//
//   field                       program         arguments
//   "xdg-open"                  xdg-open        <path>
//   "notepad++.exe "            notepad++.exe   <path> -x<w/2+100> -y<h/2+100> -alwaysOnTop
//   "notepad++.exe -alwaysOnTop" notepad++.exe  <path> -alwaysOnTop
//
// (w, h: the screen's size). The manual and the update page open with the
// desktop's opener, xdg-open.

#include <string>
#include <string_view>

#include "app/main_window_model.h"

namespace varek::app {

// The desktop's opener of documents and web pages.
inline constexpr std::string_view kDesktopOpener = "xdg-open";
// What Label21 shows before a result file is written.
inline constexpr std::string_view kNoResultName = "*.txt";
// The user manual, in the program's folder.
inline constexpr std::string_view kManualName = "Quenta_manuel.pdf";

// Starts the text editor of the description on a file: `directory` ends
// with "/" or is empty when `name` is a full path. When the editor cannot
// be started, asks whether the field should name the default editor
// instead; the file is not opened a second time.
void OpenInEditor(MainWindowModel& model, const std::string& directory, const std::string& name);
void OpenManual(MainWindowModel& model);      // "help"
void OpenUpdatePage(MainWindowModel& model);  // "mise à jour"

// The three viewers of the last result, each nothing while Label21 shows no
// result file name ("*.txt"):
void EditResultClicked(MainWindowModel& model);    // "éditer =>": the result file
void TrackingFileClicked(MainWindowModel& model);  // "fichier de suivi": its tracking file
// "sans col DateTime": the values-only lines into "~tmp.txt" and the values
// view (RichEdit_valeurs, shown where the result list is, the result view
// hidden), and onto the clipboard unless the clipboard is the source.
void ValuesOnlyClicked(MainWindowModel& model);

// "stop" and "sauver ->": they work during a run, between two records.
void StopClicked(MainWindowModel& model);
void SavePartialClicked(MainWindowModel& model);

}  // namespace varek::app
