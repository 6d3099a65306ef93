#pragma once
// The data description: every parameter of one family of measurement files,
// the 62 fields that the description file stores one per line under their
// keys (the names of the main window's controls that show them). Every field
// is kept as text, in the form the file writes it; its kind says how that
// text is written and read. Besides its fields the current description has
// an identity (its name and its directory) and the descriptionModified flag.
// The checks made while the user types (NA-equivalence clean-up, mask key
// filter, offset sign pair) and the heading-line rule of "Enregistrer" live
// here too, as they only touch the record.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "description/fields.h"

namespace varek::platform {
class Clock;
class ProgramFolders;
class QuestionBox;
}  // namespace varek::platform

namespace varek::description {

// The 62 fields every description file holds, then the optional ones, whose
// lines are written only when they differ from their defaults.
inline constexpr int kAlwaysWrittenFieldCount = 62;
inline constexpr int kFieldCount = 66;
inline constexpr bool alwaysWritten(Field field) {
  return field.number <= kAlwaysWrittenFieldCount;
}

// How a field's text is written and read.
enum class FieldKind {
  Flag,        // "true" or "false"; only "true" is true
  Index,       // the chosen option from 0, a strict whole number
  Text,        // as shown, spaces trimmed when read
  NumberText,  // a whole number kept as text, converted by its users
  Path,        // a directory ending with the path separator
  Time,        // hh:mm:ss, the time of day only
  DateTime,    // dd/mm/yyyy hh:mm:ss, or dd/mm/yyyy at midnight
  LabelText,   // a date-time or time text kept as it stands
};

// Where a field's default comes from when it is not a fixed text.
enum class DefaultSource { Text, ProgramDirectory, CurrentDateTime };

struct FieldSpec {
  Field field;  // its line in the description file and its key
  FieldKind kind;
  DefaultSource defaultSource;
  std::string_view defaultText;  // when defaultSource is Text; ASCII
  std::string_view startUpText;  // before any description is read
  bool hasStartUpText;           // false: the start-up value is the default
  bool userChangeMarksModified;  // a change through the window sets descriptionModified
};

// The fields in file order (fieldTable()[n - 1] is field n).
std::span<const FieldSpec, kFieldCount> fieldTable();
// The largest magnitude of a choice or number-text field: a line or column
// number plus a line index (a start tag's), or minus 1, stays an int.
inline constexpr int kLargestWholeNumber = 99'999'999;
// A choice text as a whole number from -kLargestWholeNumber to
// kLargestWholeNumber; a text that is not one throws toolkit::ConversionError
// naming the value and the key.
int indexValue(std::string_view text, std::string_view key);

// The field of a key compared without regard to letter case; nullptr when unknown.
const FieldSpec* findField(std::string_view key);
// The table's row of a field; a field made by hand outside 1 to 62 is a
// programming error: std::invalid_argument.
const FieldSpec& fieldSpec(Field field);

// What the defaults that are not fixed texts are made of.
struct DefaultContext {
  std::string programDirectory;  // internal path ending with "/"
  double now = 0;                // the current date-time
};
DefaultContext makeDefaultContext(const platform::ProgramFolders& folders,
                                  const platform::Clock& clock);

// The value a field takes when a description file lacks its key. Times and
// date-times are given in their written form ("02/01/1900" for 02/01/1900
// 00:00:00), which reads back as the same value.
std::string defaultValue(const FieldSpec& field, const DefaultContext& context);
// The value the main window shows at start-up, before any description is read.
std::string startUpValue(const FieldSpec& field, const DefaultContext& context);

// The written forms of the time and date-time kinds (days since 30/12/1899).
std::string timeFieldText(double value);      // hh:mm:ss of the time of day
std::string dateTimeFieldText(double value);  // dd/mm/yyyy hh:mm:ss, or dd/mm/yyyy at midnight

// The name shown in Label_description_bd while no description is chosen,
// and the placeholders of the three directory labels (Windows-1252).
const std::string& noDescriptionName();
const std::string& noDescriptionDirectoryLabel();  // Label_rep_description
const std::string& noOutputDirectoryLabel();       // Label_rep_sortie
const std::string& noDataDirectoryLabel();         // Label_repertoire

class TDataDescription {
 public:
  // Every field at its start-up value, no description chosen, not modified.
  explicit TDataDescription(const DefaultContext& context);

  // Every field at its default, as a description file without keys gives.
  void resetToDefaults(const DefaultContext& context);

  // The text of a field.
  const std::string& value(Field field) const { return values_[slot(field)]; }
  // Stores the text as it is; does not touch descriptionModified.
  void setValue(Field field, std::string text) { values_[slot(field)] = std::move(text); }

  // A flag field read as the kinds say: true exactly for "true".
  bool flag(Field field) const;
  // A choice field as a whole number (indexValue).
  int index(Field field) const;
  // A number-text field (line and column numbers ...) as a whole number,
  // spaces trimmed, within the range of indexValue; a text that is not one
  // throws toolkit::ConversionError.
  int number(Field field) const;

  bool descriptionModified() const { return modified_; }
  void markModified() { modified_ = true; }
  void clearModified() { modified_ = false; }

  // The identity: the name shown in Label_description_bd (a file name with
  // its extension) and the description directory, field 15.
  const std::string& descriptionName() const { return name_; }
  void setDescriptionName(std::string name) { name_ = std::move(name); }
  const std::string& descriptionDirectory() const { return value(fields::dossier_description); }
  // False while the name is empty, all spaces or the placeholder (with or
  // without a path separator before it).
  bool descriptionChosen() const;

 private:
  static size_t slot(Field field);

  std::array<std::string, kFieldCount> values_;
  std::string name_;
  bool modified_ = false;
};

// What a user change of a field through the window calls for besides
// storing the text.
struct UserChangeEffects {
  bool marksModified = false;             // descriptionModified was set
  bool refreshesSaveButtons = false;      // the save buttons' colouring
  bool refreshesHeadingsPreview = false;  // the headings preview
};

// Stores a user's change of a field and marks the description modified as
// the field calls for: not for fields 1, 13 to 15, 40, 41, 53, 54 and 60 to
// 62, nor for a mask (field 25) that becomes exactly "ppp". Checking one of
// the offset sign buttons (42, 43) unchecks the other.
UserChangeEffects applyUserChange(TDataDescription& description, Field field, std::string text);

// Leaving the NA-equivalence field (field 19) or Enter in it: the first ","
// becomes ";" unless it is the last character or is followed by "+", "-", a
// digit or "E"; more than 6 ";" then shows a warning. Returns the text to
// store.
std::string cleanNaEquivalences(std::string_view text, platform::QuestionBox& messages);

// Keys typed in the mask field (field 25): "*" and "." are refused.
bool maskKeyAccepted(char key);

// Before "Enregistrer" saves: with "sans" (field 44 = 1) the heading line
// (field 38) becomes "0"; with "avec" and a heading line of 0 it becomes "1".
// Throws toolkit::ConversionError when field 44, or field 38 with "avec",
// is not a whole number.
void applyHeadingLineRule(TDataDescription& description);

}  // namespace varek::description
