/*
 * Sets how the main window's controls look, from the description, the source kind and the program
 * colours, by writing captions, colours and visibility into the model. FieldEdited is the way in
 * for a user's edit: it cleans the text, stores it in the description, then calls the function
 * that shows that field's effect. The Show and Apply functions read the stored state, so the
 * description or the model must be changed before they are called. The program colours are painted
 * from the model's copy, which the palette choice refills and WriteColours puts into the
 * program-settings file.
 */
#include "app/looks.h"

#include <initializer_list>
#include <optional>

#include "app/colour_settings.h"
#include "app/looks_texts.h"
#include "app/program_files.h"
#include "description/description_texts.h"
#include "description/options.h"
#include "input/columns.h"
#include "toolkit/errors.h"
#include "toolkit/line_files.h"
#include "toolkit/pattern_fields.h"

namespace varek::app {

using toolkit::Colour;
using toolkit::ControlName;
using toolkit::Controls;
using toolkit::Text;
namespace fields = description::fields;

namespace {

// The background of the offset and drift controls while they are off.
constexpr Colour kInactiveBackground = 0xF0F0E6;  // RGB(240, 240, 230)

void ShowAll(MainWindowModel& model, std::initializer_list<ControlName> names, bool visible) {
  for (const ControlName name : names) model.controls.show(name, visible);
}

void SetBackground(MainWindowModel& model, std::initializer_list<ControlName> names,
                   Colour colour) {
  // Controls left out of the list keep the colour they had, so when two lists share a control the
  // later call decides.
  for (const ControlName name : names) model.controls[name].background = colour;
}

void SetTextColour(MainWindowModel& model, std::initializer_list<ControlName> names,
                   Colour colour) {
  for (const ControlName name : names) model.controls[name].textColour = colour;
}

// A directory label shows a directory once it holds neither its placeholder
// nor nothing (its text before the window first fills it).
bool ShowsDirectory(const MainWindowModel& model, ControlName label,
                    const std::string& placeholder) {
  const std::string& caption = model.controls.caption(label);
  return !caption.empty() && caption != placeholder;
}

// The command buttons drawn in a frame of the buttons' colour, but for the
// tracking window's two, framed in the background colour.
constexpr std::initializer_list<ControlName> kFramedButtons = {
    Controls::kExitButton,
    Controls::kListingButton,
    Controls::kProcessButton,
    Controls::kGridButton,
    Controls::kDataDirectoryButton,
    Controls::kDescriptionDirectoryButton,
    Controls::kOutputDirectoryButton,
    Controls::kClipboardButton,
    Controls::kExampleFileButton,
    Controls::kChooseDescriptionButton,
    Controls::kNewDescriptionButton,
    Controls::kSaveButton,
    Controls::kSaveAsButton,
    Controls::kFileDateRuleButton,
    Controls::kDatePatternButton,
    Controls::kTimePatternButton,
    Controls::kDateTimePatternButton,
    Controls::kHelpButton,
    Controls::kHelpScreenButton,
    Controls::kColoursButton,
    Controls::kEraseUpButton,
    Controls::kEraseDownButton,
    Controls::kRemoveOutsideButton,
    Controls::kWholeTableButton,
    Controls::kStopButton,
    Controls::kSavePartialButton,
    Controls::kZeroStartTimeButton,
    Controls::kZeroEndTimeButton,
    Controls::kZeroStepButton,
    Controls::kChartsButton,
    Controls::kValuesOnlyButton,
    Controls::kTrackingFileButton,
    Controls::kEditResultButton,
    Controls::kDriveChangeButton,
    Controls::kHelpFramesButton,
    Controls::kEraseSelectionButton,
    Controls::kUpdateButton,
};

// The pattern field a description field is, if any.
std::optional<toolkit::PatternField> PatternOf(description::Field field) {
  // Only these four fields hold patterns. An empty result tells FieldEdited to skip the pattern
  // cleaning and leave the pick lists alone.
  if (field == fields::Edit_format_datetime_mesure) return toolkit::PatternField::DateTime;
  if (field == fields::Edit_format_date_mesure_seule) return toolkit::PatternField::DateOnly;
  if (field == fields::Edit_format_time_mesure_seul) return toolkit::PatternField::TimeOnly;
  if (field == fields::Edit_f_date_fichier) return toolkit::PatternField::FileDate;
  return std::nullopt;
}

// Hides all four lists whichever pattern field was edited, so none stays open over a field that
// has just been left.
void HidePickLists(MainWindowModel& model) {
  ShowAll(model,
          {Controls::kDateTimePickList, Controls::kDatePickList, Controls::kTimePickList,
           Controls::kFileDatePickList},
          false);
}

}  // namespace

// Repaints from model.colours, so a changed colour must be stored there first. It does not mark
// the description modified; callers that change the colours for the user do that themselves.
void ApplyColours(MainWindowModel& model) {
  const ProgramColours& c = model.colours;
  SetBackground(model, {Controls::kMainWindow}, c.background);
  SetBackground(model,
                {Controls::kChartsWindow,
                 Controls::kGridListControl,
                 Controls::kFileTableControl,
                 Controls::kTrackingMemo,
                 Controls::kPreReadMemo,
                 Controls::kPreviewMemo,
                 Controls::kResultListControl,
                 Controls::kMaskField,
                 Controls::kOutputNameField,
                 Controls::kStationRuleField,
                 Controls::kFileDateRuleField,
                 Controls::kAlternativeHeadingsField,
                 Controls::kColumnsToExtractField,
                 Controls::kHeadingsField,
                 Controls::kDecimalsField,
                 Controls::kNaEquivalencesField,
                 Controls::kNaTextField,
                 Controls::kDateTimePatternField,
                 Controls::kDatePatternField,
                 Controls::kTimePatternField,
                 Controls::kMeasureZoneField,
                 Controls::kOutputZoneField,
                 Controls::kEditorNameField,
                 Controls::kStartTagField,
                 Controls::kEndTagField,
                 Controls::kSheetNumberField,
                 Controls::kMinNaField,
                 Controls::kMaxNaField,
                 Controls::kStepCountSpinBox,
                 Controls::kStepTimePicker,
                 Controls::kStartDatePicker,
                 Controls::kStartTimePicker,
                 Controls::kEndDatePicker,
                 Controls::kEndTimePicker},
                c.lightGreen);
  // After the light green: the output name ends in aqua.
  SetBackground(model,
                {Controls::kMessageMemo, Controls::kDateColumnField, Controls::kHeadingLineField,
                 Controls::kTimeColumnField, Controls::kDateTimeColumnField,
                 Controls::kFirstDataLineField, Controls::kOutputNameField},
                c.aqua);
  // These panels, pickers and labels are not command buttons but share the buttons' colour, so
  // changing that colour changes them too.
  SetBackground(
      model,
      {Controls::kTrackingPanel, Controls::kDirectoryChooserPanel, Controls::kStationPanel,
       Controls::kTrackingPanelButton, Controls::kListColumnsButton, Controls::kOffsetTimePicker,
       Controls::kDriftWrongTimePicker, Controls::kDriftTrueTimePicker, Controls::kDriftFoundPicker,
       Controls::kDriftStartPicker, Controls::kOffsetDaysSpin, Controls::kSmallestDateLabel,
       Controls::kLargestDateLabel, Controls::kFirstDateTimeLabel, Controls::kLastDateTimeLabel,
       Controls::kLastStartLabel, Controls::kLastEndLabel, Controls::kLastStepLabel},
      c.buttons);
  // The tracking window's close and clear buttons are not in this list; they get the background
  // colour just below.
  SetBackground(model, kFramedButtons, c.buttons);
  SetBackground(model, {Controls::kTrackingCloseButton, Controls::kTrackingClearButton},
                c.background);

  // The help text and the progress label use fixed colours, so neither the chooser nor the grey
  // palette alters them.
  SetBackground(model, {Controls::kHelpMemo}, toolkit::kWhite);
  SetTextColour(model, {Controls::kHelpMemo}, toolkit::kBlack);
  SetTextColour(model, {Controls::kProgressLabel}, toolkit::kRed);
  // Every repaint also puts the tracking window back to its small size.
  model.trackingWindowSize = TrackingWindowSize::Small;
}

void ApplyPalette(MainWindowModel& model) {
  // Grey is a fixed set, while the colour palette is read again from the settings file, not from
  // the colours in memory. A line that does not hold a valid colour gives that colour's default.
  model.colours = model.greyPalette ? kGreyColours : ReadProgramColours(model);
  ApplyColours(model);
  model.description.markModified();
}

// Writes the settings file line by line: the description's path, the four colours when the colour
// palette is in use, then the palette.
void WriteColours(MainWindowModel& model) {
  const std::string path = ProgramSettingsPath(model);
  auto write = [&](int line, const std::string& text) {
    // The first line that cannot be written ends the whole save with an exception; the lines
    // before it stay written and those after it are not tried.
    if (!toolkit::WriteFileLine(text, path, line, model.ports.questions))
      throw toolkit::FileError(Text(description::description_texts::kCannotWrite, path));
  };
  const auto& description = model.description;
  // The two parts are joined without a separator, so the directory must already end in one, as it
  // does when SaveDescriptionAs sets it.
  write(kLastDescriptionLine, description.descriptionDirectory() + description.descriptionName());
  if (!model.greyPalette) {
    // Only the "couleurs" palette is stored: colours chosen before a period
    // in grey come back with it.
    write(kBackgroundColourLine, ColourLine(model.colours.background));
    write(kButtonsColourLine, ColourLine(model.colours.buttons));
    write(kLightGreenColourLine, ColourLine(model.colours.lightGreen));
    write(kAquaColourLine, ColourLine(model.colours.aqua));
  }
  // Written for both palettes, in the form ReadGreyPalette expects: "1" is read as grey and "0" as
  // colours.
  write(kPaletteLine, model.greyPalette ? "1" : "0");
}

// At most one button turns red. With unsaved changes it is the save button when both directories
// are shown, and "save as" when either is lacking; without changes neither is red. The directories
// are judged by their labels' captions, so the labels must be filled before this is called.
void RefreshSaveButtons(MainWindowModel& model) {
  const bool directoriesChosen =
      ShowsDirectory(model, Controls::kDescriptionDirectoryLabel,
                     description::noDescriptionDirectoryLabel()) &&
      ShowsDirectory(model, Controls::kOutputDirectoryLabel, description::noOutputDirectoryLabel());
  const bool modified = model.description.descriptionModified();
  model.controls[Controls::kSaveButton].textColour =
      directoriesChosen && modified ? toolkit::kRed : toolkit::kDefaultColour;
  model.controls[Controls::kSaveAsButton].textColour =
      !directoriesChosen && modified ? toolkit::kRed : toolkit::kDefaultColour;
}

void ShowDescriptionName(MainWindowModel& model) {
  const description::TDataDescription& description = model.description;
  // The stored name is shown only once a description has been chosen; until then the label carries
  // the placeholder.
  model.controls.setCaption(Controls::kDescriptionNameLabel,
                            description.descriptionChosen() ? description.descriptionName()
                                                            : description::noDescriptionName());
}

// Fits the window to the kind of source. Directory files show the mask and the file-name rules, a
// workbook shows the mask and the sheet controls, and the clipboard shows none of these.
void ShowSourceKind(MainWindowModel& model) {
  auto& controls = model.controls;
  // The figures of an earlier listing or run would not apply to the source now shown, so
  // durations, sizes, progress and counts go back to their empty texts.
  for (const ControlName label :
       {Controls::kDurationsLabel, Controls::kTotalSizeLabel, Controls::kProgressLabel})
    controls.setCaption(label, Text(looks_texts::kNoDuration));
  for (const ControlName label : {Controls::kMeasureCountLabel, Controls::kMeasureColumnsLabel})
    controls.setCaption(label, Text(looks_texts::kNoCount));

  const input::TSourceKind kind = model.input.sourceKind;
  // The mask and the clipboard button go together: once the clipboard is the source, both are
  // hidden.
  ShowAll(model,
          {Controls::kMaskLabel, Controls::kMaskField, Controls::kDirectoryCountLabel,
           Controls::kClipboardButton},
          kind != input::TSourceKind::Clipboard);
  ShowAll(model,
          {Controls::kWorkbookLabel, Controls::kWorkbookNameLabel, Controls::kSheetNumberLabel,
           Controls::kSheetNumberField, Controls::kSheetNameLabel},
          kind == input::TSourceKind::ExcelSheet);
  ShowAll(model,
          {Controls::kStationRuleLabel, Controls::kStationRuleField, Controls::kFileDateRuleLabel,
           Controls::kFileDateRuleField, Controls::kFileDateRuleButton,
           Controls::kFileNameOptionalLabel, Controls::kFileNameLabel},
          kind == input::TSourceKind::DirectoryFiles);
  // A reference to the button's own hint, so each case below changes the control directly.
  std::string& hint = controls[Controls::kListingButton].hint;
  switch (kind) {
    case input::TSourceKind::DirectoryFiles:
      hint = Text(looks_texts::kDirectoryListingHint);
      break;
    case input::TSourceKind::ExcelSheet:
      hint = Text(looks_texts::kWorkbookListingHint);
      break;
    case input::TSourceKind::Clipboard:
      hint = Text(looks_texts::kClipboardListingHint);
      break;
  }
  RefreshSaveButtons(model);
}

void ShowDateColumns(MainWindowModel& model) {
  // One answer drives both groups with opposite values, so exactly one is visible: the combined
  // date-time column with its pattern, or the separate date and time columns with theirs.
  const bool oneColumn =
      description::dateColumns(model.description) == description::DateColumns::One;
  ShowAll(model,
          {Controls::kDateTimeColumnLabel, Controls::kDateTimeColumnField,
           Controls::kDateTimePatternLabel, Controls::kDateTimePatternField,
           Controls::kDateTimePatternButton},
          oneColumn);
  ShowAll(model,
          {Controls::kDateColumnLabel, Controls::kDateColumnField, Controls::kTimeColumnLabel,
           Controls::kTimeColumnField, Controls::kDatePatternLabel, Controls::kDatePatternField,
           Controls::kTimePatternLabel, Controls::kTimePatternField, Controls::kDatePatternButton,
           Controls::kTimePatternButton},
          !oneColumn);
}

void ShowDataPosition(MainWindowModel& model) {
  const bool tags = description::dataLinesBy(model.description) == description::DataLinesBy::Tags;
  ShowAll(model,
          {Controls::kStartTagLabel, Controls::kStartTagField, Controls::kEndTagLabel,
           Controls::kEndTagField},
          tags);
  // The first data line stays visible in both modes, since it is used with tags as well; only its
  // place in the window changes, through the flag below.
  ShowAll(model, {Controls::kFirstDataLineLabel, Controls::kFirstDataLineField}, true);
  model.firstDataLineBesideStartTag = tags;
}

void ShowHeadingLine(MainWindowModel& model) {
  const bool with = description::headings(model.description) == description::Headings::With;
  ShowAll(model, {Controls::kHeadingLineLabel, Controls::kHeadingLineField}, with);
}

// Brings the fields that depend on the description's choices up to date in one call. The offset
// and drift looks are not part of it and have their own functions.
void ShowDescriptionFields(MainWindowModel& model) {
  ShowDateColumns(model);
  ShowDataPosition(model);
  ShowHeadingLine(model);
  RefreshSaveButtons(model);
}

void ApplyOffsetLook(MainWindowModel& model) {
  // The switch is read from the description, so a click must be stored there before this runs;
  // FieldEdited does so.
  const bool active = model.description.flag(fields::CheckBox_decalage_actif);
  SetBackground(model, {Controls::kOffsetTimePicker, Controls::kOffsetDaysSpin},
                active ? model.colours.buttons : kInactiveBackground);
  SetTextColour(
      model,
      {Controls::kOffsetDaysLabel, Controls::kOffsetTimeLabel, Controls::kOffsetNegativeRadio,
       Controls::kOffsetPositiveRadio, Controls::kOffsetDaysSpin, Controls::kOffsetTimePicker},
      active ? toolkit::kMaroon : toolkit::kGrey);
  // Bold is set or cleared on each call, so switching the offset off also undoes the emphasis.
  model.controls[Controls::kOffsetTimePicker].bold = active;
}

void ApplyDriftLook(MainWindowModel& model) {
  const bool active = model.description.flag(fields::CheckBox_derive_active);
  for (const ControlName picker : {Controls::kDriftWrongTimePicker, Controls::kDriftTrueTimePicker,
                                   Controls::kDriftStartPicker, Controls::kDriftFoundPicker}) {
    // All four pickers follow the single drift switch: the buttons' colour and bold when it is on,
    // the inactive background and plain type when it is off.
    model.controls[picker].background = active ? model.colours.buttons : kInactiveBackground;
    model.controls[picker].bold = active;
  }
  SetTextColour(model,
                {Controls::kDriftWrongTimeLabel, Controls::kDriftRealTimeLabel,
                 Controls::kDriftStartLabel, Controls::kDriftFindingLabel},
                active ? toolkit::kMaroon : toolkit::kGrey);
  model.controls[Controls::kOffsetTimePicker].textColour = toolkit::kAqua;
}

void RefreshHeadingsPreview(MainWindowModel& model) {
  // The context is made anew for each preview, from the model as it stands after the edit.
  auto context = model.inputContext();
  input::ShowSelectedColumnNames(context);
}

void FieldEdited(MainWindowModel& model, description::Field field, std::string text) {
  // A text field's edit arrives as the field is left or on Enter, when the
  // pattern and NA-equivalence fields are cleaned.
  const auto pattern = PatternOf(field);
  if (pattern) {
    // Cleaned before it is stored, so the description receives the cleaned pattern and not what
    // was typed. The cleaning is given the question port.
    text = toolkit::CleanFormatField(*pattern, text, model.ports.questions);
    HidePickLists(model);
  } else if (field == fields::Edit_equiv_na) {
    text = description::cleanNaEquivalences(text, model.ports.questions);
  }
  // The text is moved away here and must not be used below. The branches that follow read the new
  // value back from the description, which is why the change is applied before them.
  const description::UserChangeEffects effects =
      description::applyUserChange(model.description, field, std::move(text));
  if (field == fields::RadioGroup_datetime_nb_col) {
    model.controls.show(Controls::kDatePickList, false);  // the date pick list only
    ShowDateColumns(model);
  } else if (field == fields::RadioGroup_numlig_balise) {
    // The fields tested in this chain are different, so one edit runs at most one branch; a field
    // with no branch relies on the effects below alone.
    ShowDataPosition(model);
  } else if (field == fields::RadioGroup_avec_sans_intitule) {
    ShowHeadingLine(model);
  } else if (field == fields::CheckBox_decalage_actif) {
    ApplyOffsetLook(model);
  } else if (field == fields::CheckBox_derive_active) {
    ApplyDriftLook(model);
  } else if (field == fields::RadioGroup_coul_nb) {
    // Set before ApplyPalette, which picks the colours by this flag. Index 1 is grey; any other
    // index gives the colours from the settings file.
    model.greyPalette = model.description.index(field) == 1;
    ApplyPalette(model);
  }
  // Kept after the branches because ApplyPalette marks the description modified, and the save
  // buttons take their colour from that mark.
  if (effects.refreshesSaveButtons) RefreshSaveButtons(model);
  // The preview is rebuilt only for fields whose change affects it, as applyUserChange reports,
  // and by then the new value is already stored.
  if (effects.refreshesHeadingsPreview) RefreshHeadingsPreview(model);
}

}  // namespace varek::app
