#pragma once
// The main window's commands that show or open things: the result viewers,
// the outside programs (text editor, manual, update page), and the run's
// "stop" and "sauver ->".

#include <string>

#include "app/main_window_model.h"

namespace varek::app {

// Starts the text editor of the description on a file: `directory` ends
// with "/" or is empty when `name` is a full path.
void OpenInEditor(MainWindowModel& model, const std::string& directory, const std::string& name);
void OpenManual(MainWindowModel& model);      // "help"
void OpenUpdatePage(MainWindowModel& model);  // "mise à jour"

void EditResultClicked(MainWindowModel& model);    // "éditer =>"
void TrackingFileClicked(MainWindowModel& model);  // "fichier de suivi"
void ValuesOnlyClicked(MainWindowModel& model);    // "sans col DateTime"

void StopClicked(MainWindowModel& model);         // "stop"
void SavePartialClicked(MainWindowModel& model);  // "sauver ->"

}  // namespace varek::app
