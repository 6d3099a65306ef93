#pragma once
// The description file: one TDataDescription as Windows-1252 text, one
// field per line ("key= value", CR LF), in the order of the field table.
// WriteDescriptionFile and ReadDescriptionFile are the only writer and
// reader; what they refresh in the windows and in the program's settings
// files they reach through DescriptionFileHooks, which the app layer fills.
// The file is the description directory followed by the description name
// with its extension replaced by ".DSC", found without regard to letter case.

#include <string>
#include <string_view>
#include <vector>

#include "description/data_description.h"

namespace varek::platform {
struct Ports;
}

namespace varek::toolkit {
class TTrackingLog;
}

namespace varek::description {

// What writing and reading a description refresh outside the record. Every
// hook does nothing by default; a hook may throw (a settings file that
// cannot be written), which ends the operation there.
class DescriptionFileHooks {
 public:
  virtual ~DescriptionFileHooks() = default;

  // Writer, step 3: the period file is written when the period changed.
  virtual bool periodModified() const { return false; }
  virtual void writePeriodFile() {}
  // Writer, step 4, only while the description is modified: line 1 of the
  // program-settings file, the colours and the palette (WriteColours).
  virtual void writeProgramSettings(const TDataDescription&) {}
  // Writer step 5 and reader step 5: the save buttons' colouring.
  virtual void refreshSaveButtons() {}
  // Writer step 5 and reader step 8: the caption of the listing button.
  virtual void refreshListingCaption() {}

  // Reader, step 4: the controls show the fields (option buttons, heading
  // line with "avec", floating help), the step unit is applied again (time
  // grid emptied, periodModified set), offset and drift looks.
  virtual void showFields(const TDataDescription&) {}
  // Reader, step 6: the headings line of the first file is emptied, the
  // date-time and tag fields shown or hidden, the headings preview redrawn,
  // the source kind derived from the mask.
  virtual void refreshAfterRead(const TDataDescription&) {}
  // Reader, step 7: by source kind, import the clipboard again or list the
  // matching files of the data directory.
  virtual void refreshSource(const TDataDescription&) {}
};

enum class DescriptionFileOutcome {
  NotChosen,    // no description is chosen: nothing was done
  FileMissing,  // reading only: the file was not found, the message was shown
  Done,
};

// The value stored for a key in the lines of a description file: the first
// line holding "=" whose text before its first "=" equals the key (any
// letter case, not trimmed) gives ListItem(line, 2, "="); else the default.
std::string DescriptionValue(const std::vector<std::string>& lines, std::string_view key,
                             std::string_view fallback);

// The lines the writer puts in the file, without line ends: the 62 fields,
// then each optional field that differs from its default.
std::vector<std::string> DescriptionFileLines(const TDataDescription& description);

// The file's name as the messages show it: the description name with its
// extension replaced by ".DSC" (sonde.dsc gives sonde.DSC).
std::string DescriptionFileName(std::string_view descriptionName);
// The file of the description: the directory's entry matching the name
// without regard to letter case. When there is none, the file to create:
// the description name itself when its extension is ".dsc" in any case
// (so the program-settings file, which keeps the name as shown, names it
// exactly), else the name with ".DSC".
std::string DescriptionFilePath(const TDataDescription& description);

// Writes the lines (CR LF) to the description's file, then the period
// file when it changed and the program-settings file when the description
// is modified; clears descriptionModified. Throws toolkit::FileError naming
// the file when it cannot be written (nothing after that is done).
DescriptionFileOutcome WriteDescriptionFile(TDataDescription& description,
                                            DescriptionFileHooks& hooks);

// Reads the description's file into every field (missing keys take their
// defaults), then refreshes what depends on the fields and clears
// descriptionModified. A missing file shows " Fichier de description <name>
// introuvable dans le dossier\n\n<directory>" and changes nothing. A choice
// value that is not a whole number throws toolkit::ConversionError: the
// fields read before it keep their new values, nothing is refreshed and
// descriptionModified keeps its value. Rejected times and dates are logged.
DescriptionFileOutcome ReadDescriptionFile(TDataDescription& description,
                                           const platform::Ports& ports, toolkit::TTrackingLog& log,
                                           DescriptionFileHooks& hooks);

}  // namespace varek::description
