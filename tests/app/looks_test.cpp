/*
 * Checks that the window's controls follow the description: which are shown, their colours and
 * captions, and when the description counts as modified. Many tests enter through FieldEdited,
 * which stores the text and then refreshes what that field touches; others call a look function or
 * one of the model's hooks, as reading a file does. They meet in the model, where the handlers
 * write control state and the modified flag and the tests read them back. Several tests put a
 * control in the opposite state first, so that the expected one has to come from the call.
 */
#include "app/looks.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "description/description_file.h"
#include "input/sources.h"
#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"

namespace varek::app {
namespace {

namespace fields = description::fields;
using toolkit::Colour;
using toolkit::ControlName;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::kDefaultColour;
using toolkit::kRed;

struct LooksWorld {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  // Not the opposite of noneVisible: a group that is half shown fails both, so the tests check the
  // pair to prove that a whole group moved together. An empty list passes both.
  bool allVisible(std::initializer_list<ControlName> names) const {
    for (const ControlName name : names)
      if (!model.controls.visible(name)) return false;
    return true;
  }
  bool noneVisible(std::initializer_list<ControlName> names) const {
    for (const ControlName name : names)
      if (model.controls.visible(name)) return false;
    return true;
  }
  // RefreshSaveButtons judges by these two captions, so setting them is enough to count both
  // directories as chosen.
  void chooseDirectories() {
    model.controls.setCaption(Controls::kDescriptionDirectoryLabel, "/donnees/descriptions/");
    model.controls.setCaption(Controls::kOutputDirectoryLabel, "/donnees/sorties/");
  }
};

struct LooksTest : ::testing::Test, LooksWorld {};

// The lists are constexpr at namespace scope, so their backing arrays last for the whole run;
// copying an initializer_list copies no elements.
constexpr std::initializer_list<ControlName> kMaskControls = {
    Controls::kMaskLabel, Controls::kMaskField, Controls::kDirectoryCountLabel,
    Controls::kClipboardButton};
constexpr std::initializer_list<ControlName> kWorkbookControls = {
    Controls::kWorkbookLabel, Controls::kWorkbookNameLabel, Controls::kSheetNumberLabel,
    Controls::kSheetNumberField, Controls::kSheetNameLabel};
constexpr std::initializer_list<ControlName> kDecodingControls = {
    Controls::kStationRuleLabel,  Controls::kStationRuleField,   Controls::kFileDateRuleLabel,
    Controls::kFileDateRuleField, Controls::kFileDateRuleButton, Controls::kFileNameOptionalLabel,
    Controls::kFileNameLabel};

// --- Source kind

struct SourceRow {
  const char* name;
  const char* mask;
  // Whether each group of controls is shown; the underscore keeps the first flag apart from the
  // mask text.
  bool mask_, workbook, decoding;
  const char* hint;  // UTF-8
};

class SourceKindRows : public ::testing::TestWithParam<SourceRow>, public LooksWorld {};

// Every group starts in the state opposite to mask_. The "ppp" row therefore begins with
// everything shown and must hide all three groups, while the other two rows begin with everything
// hidden and must show theirs.
TEST_P(SourceKindRows, ShowTheControlsOfTheSourceAndResetTheCounters) {
  const SourceRow& row = GetParam();
  // Controls left over from another source.
  for (const auto group : {kMaskControls, kWorkbookControls, kDecodingControls})
    for (const ControlName name : group) model.controls.show(name, !row.mask_);
  model.description.setValue(fields::Edit_masque, row.mask);
  // With nothing modified both save buttons keep the default colour, so the flag is raised to make
  // their refresh visible below.
  model.description.markModified();
  auto context = model.inputContext();
  input::DeriveSourceKind(context);  // reaches ShowSourceKind through the window's hook

  EXPECT_EQ(allVisible(kMaskControls), row.mask_);
  EXPECT_EQ(noneVisible(kMaskControls), !row.mask_);
  EXPECT_EQ(allVisible(kWorkbookControls), row.workbook);
  EXPECT_EQ(noneVisible(kWorkbookControls), !row.workbook);
  EXPECT_EQ(allVisible(kDecodingControls), row.decoding);
  EXPECT_EQ(noneVisible(kDecodingControls), !row.decoding);
  EXPECT_EQ(model.controls.get(Controls::kListingButton).hint, fromUtf8(row.hint));
  for (const ControlName label :
       {Controls::kDurationsLabel, Controls::kTotalSizeLabel, Controls::kProgressLabel})
    EXPECT_EQ(model.controls.caption(label), "---") << label.text();
  // These two are reset to two dashes, the three labels above to three.
  EXPECT_EQ(model.controls.caption(Controls::kMeasureCountLabel), "--");
  EXPECT_EQ(model.controls.caption(Controls::kMeasureColumnsLabel), "--");
  EXPECT_EQ(model.controls.get(Controls::kSaveAsButton).textColour, kRed)
      << "the save buttons are refreshed";
}

// "xlsx" keeps the mask controls beside the workbook ones, and only "*.csv" shows the decoding
// group. The spaces at both ends of the hints belong to the expected text.
INSTANTIATE_TEST_SUITE_P(
    Looks, SourceKindRows,
    ::testing::Values(SourceRow{"directory_files", "*.csv", true, false, true,
                                " lister ci-dessous les fichiers du répertoire de données "},
                      SourceRow{"workbook_sheet", "xlsx", true, true, false,
                                " ci-dessous le fichier XLS ciblé du répertoire de données "},
                      SourceRow{"clipboard_hides_the_mask_field_itself", "ppp", false, false, false,
                                " ci-dessous le fichier temporaire issu du presse-papier "}),
    test::RowName{});

// --- One or two date columns

constexpr std::initializer_list<ControlName> kOneColumnControls = {
    Controls::kDateTimeColumnLabel, Controls::kDateTimeColumnField, Controls::kDateTimePatternLabel,
    Controls::kDateTimePatternField, Controls::kDateTimePatternButton};
// Shares no control with the one-column set, so exactly one of the two sets is on screen after a
// choice.
constexpr std::initializer_list<ControlName> kTwoColumnControls = {
    Controls::kDateColumnLabel,  Controls::kDateColumnField,  Controls::kTimeColumnLabel,
    Controls::kTimeColumnField,  Controls::kDatePatternLabel, Controls::kDatePatternField,
    Controls::kTimePatternLabel, Controls::kTimePatternField, Controls::kDatePatternButton,
    Controls::kTimePatternButton};

struct ColumnsRow {
  const char* name;
  // Radio index as text, the form in which the field is stored: "0" is one column, "1" two.
  const char* index;
  bool oneColumn;
};

class DateColumnRows : public ::testing::TestWithParam<ColumnsRow>, public LooksWorld {};

TEST_P(DateColumnRows, ShowOneSetAndMarkTheDescriptionModified) {
  const ColumnsRow& row = GetParam();
  // Opened first, so that finding it hidden shows that the change of columns closes it.
  model.controls.show(Controls::kDatePickList, true);
  FieldEdited(model, fields::RadioGroup_datetime_nb_col, row.index);
  EXPECT_EQ(allVisible(kOneColumnControls), row.oneColumn);
  EXPECT_EQ(noneVisible(kOneColumnControls), !row.oneColumn);
  EXPECT_EQ(allVisible(kTwoColumnControls), !row.oneColumn);
  EXPECT_EQ(noneVisible(kTwoColumnControls), row.oneColumn);
  EXPECT_FALSE(model.controls.visible(Controls::kDatePickList));
  EXPECT_TRUE(model.description.descriptionModified());
  EXPECT_EQ(model.controls.get(Controls::kSaveAsButton).textColour, kRed);
}

INSTANTIATE_TEST_SUITE_P(Looks, DateColumnRows,
                         ::testing::Values(ColumnsRow{"one_column", "0", true},
                                           ColumnsRow{"two_columns", "1", false}),
                         test::RowName{});

TEST_F(LooksTest, TwoColumnsThenOneShowsTheOneColumnSetAgainAndMarksModifiedEachTime) {
  FieldEdited(model, fields::RadioGroup_datetime_nb_col, "1");
  EXPECT_TRUE(model.description.descriptionModified());
  // Lowered between the edits; otherwise the flag left by the first would hide a second edit that
  // marks nothing.
  model.description.clearModified();
  FieldEdited(model, fields::RadioGroup_datetime_nb_col, "0");
  EXPECT_TRUE(model.description.descriptionModified());
  EXPECT_TRUE(allVisible(kOneColumnControls));
  EXPECT_TRUE(noneVisible(kTwoColumnControls));
}

// --- Tags or line number

struct PositionRow {
  const char* name;
  const char* index;
  // Also the expected firstDataLineBesideStartTag: the field sits beside the start tag when tags
  // are used.
  bool tags;
};

class DataPositionRows : public ::testing::TestWithParam<PositionRow>, public LooksWorld {};

TEST_P(DataPositionRows, ShowTheTagsAndPlaceTheFirstDataLine) {
  const PositionRow& row = GetParam();
  // Both starting states are the reverse of the expected ones: the first-data-line field is hidden
  // though either choice needs it, and the placement flag is inverted.
  model.controls.show(Controls::kFirstDataLineField, false);
  model.firstDataLineBesideStartTag = !row.tags;
  FieldEdited(model, fields::RadioGroup_numlig_balise, row.index);
  const auto tagControls = {Controls::kStartTagLabel, Controls::kStartTagField,
                            Controls::kEndTagLabel, Controls::kEndTagField};
  for (const ControlName name : tagControls)
    EXPECT_EQ(model.controls.visible(name), row.tags) << name.text();
  EXPECT_TRUE(allVisible({Controls::kFirstDataLineLabel, Controls::kFirstDataLineField}));
  EXPECT_EQ(model.firstDataLineBesideStartTag, row.tags);
  EXPECT_TRUE(model.description.descriptionModified());
}

INSTANTIATE_TEST_SUITE_P(Looks, DataPositionRows,
                         ::testing::Values(PositionRow{"line_number", "0", false},
                                           PositionRow{"tags_beside_the_start_tag", "1", true}),
                         test::RowName{});

// --- Headings

struct HeadingsRow {
  const char* name;
  const char* index;
  bool headingLineShown;
};

class HeadingRows : public ::testing::TestWithParam<HeadingsRow>, public LooksWorld {};

// Index "0" is "avec" here, so the first choice shows the heading line, whereas index "0" of the
// tags choice hides its controls.
TEST_P(HeadingRows, ShowTheHeadingLineOnlyWithAvec) {
  const HeadingsRow& row = GetParam();
  FieldEdited(model, fields::RadioGroup_avec_sans_intitule, row.index);
  EXPECT_EQ(model.controls.visible(Controls::kHeadingLineLabel), row.headingLineShown);
  EXPECT_EQ(model.controls.visible(Controls::kHeadingLineField), row.headingLineShown);
  EXPECT_TRUE(model.description.descriptionModified());
}

INSTANTIATE_TEST_SUITE_P(Looks, HeadingRows,
                         ::testing::Values(HeadingsRow{"avec", "0", true},
                                           HeadingsRow{"sans", "1", false}),
                         test::RowName{});

TEST_F(LooksTest, ShowDescriptionFieldsAppliesTheThreeRulesOfTheFields) {
  model.description.setValue(fields::RadioGroup_datetime_nb_col, "1");
  model.description.setValue(fields::RadioGroup_numlig_balise, "1");
  model.description.setValue(fields::RadioGroup_avec_sans_intitule, "1");
  // setValue leaves the modified flag alone, so it is raised by hand to let the hook's refresh
  // turn the button red.
  model.description.markModified();
  model.showDescriptionFields();  // the hook the input layer calls
  EXPECT_TRUE(noneVisible(kOneColumnControls));
  EXPECT_TRUE(allVisible(kTwoColumnControls));
  EXPECT_TRUE(model.firstDataLineBesideStartTag);
  EXPECT_FALSE(model.controls.visible(Controls::kHeadingLineField));
  EXPECT_EQ(model.controls.get(Controls::kSaveAsButton).textColour, kRed);
}

// Writes the description, then reads it into the same object. The values would be there without
// the read, so the proof lies in the looks that follow it: columns, tags, headings, offset in
// bold, drift in grey.
TEST_F(LooksTest, ReadingADescriptionShowsItsFieldsAndLooks) {
  model.description.setValue(fields::dossier_description, fakes.home.text());
  model.description.setDescriptionName("sonde.dsc");
  model.description.setValue(fields::RadioGroup_datetime_nb_col, "1");
  model.description.setValue(fields::RadioGroup_numlig_balise, "1");
  model.description.setValue(fields::RadioGroup_avec_sans_intitule, "1");
  model.description.setValue(fields::CheckBox_decalage_actif, "true");
  ASSERT_EQ(description::WriteDescriptionFile(model.description, model),
            description::DescriptionFileOutcome::Done);
  // Stale text, replaced by "---" when the read redraws the headings preview.
  model.controls.setCaption(Controls::kSelectedNamesLabel, "=> avant");

  ASSERT_EQ(description::ReadDescriptionFile(model.description, model.ports, model.log, model),
            description::DescriptionFileOutcome::Done);
  EXPECT_TRUE(noneVisible(kOneColumnControls));
  EXPECT_TRUE(allVisible(kTwoColumnControls));
  EXPECT_TRUE(model.firstDataLineBesideStartTag);
  EXPECT_FALSE(model.controls.visible(Controls::kHeadingLineField));
  EXPECT_TRUE(model.controls.get(Controls::kOffsetTimePicker).bold);
  EXPECT_EQ(model.controls.get(Controls::kDriftStartLabel).textColour, toolkit::kGrey);
  EXPECT_EQ(model.controls.caption(Controls::kSelectedNamesLabel), "---");
  EXPECT_EQ(model.controls.get(Controls::kListingButton).hint,
            fromUtf8(" lister ci-dessous les fichiers du répertoire de données "));
  // Applying the looks on a read must not count as an edit, though the same choices made through
  // FieldEdited do.
  EXPECT_FALSE(model.description.descriptionModified());
}

// --- Offset and drift looks

constexpr Colour kOff = 0xF0F0E6;

struct CorrectionRow {
  const char* name;
  bool checked;
  Colour background;  // of the fields
  Colour text;        // of the labels
};

class OffsetLookRows : public ::testing::TestWithParam<CorrectionRow>, public LooksWorld {};

// The buttons' colour gets a value of its own, so a checked box is seen to take the program's
// current colour and not a constant. Unchecked, the fields go to kOff and the labels to grey.
TEST_P(OffsetLookRows, ColourTheOffsetControls) {
  const CorrectionRow& row = GetParam();
  model.colours.buttons = 0x123456;
  FieldEdited(model, fields::CheckBox_decalage_actif, row.checked ? "true" : "false");
  const auto& time = model.controls.get(Controls::kOffsetTimePicker);
  EXPECT_EQ(time.background, row.background);
  EXPECT_EQ(time.bold, row.checked);
  EXPECT_EQ(model.controls.get(Controls::kOffsetDaysSpin).background, row.background);
  // Only the time picker turns bold; the days field shares its colours but keeps the normal
  // weight.
  EXPECT_FALSE(model.controls.get(Controls::kOffsetDaysSpin).bold);
  for (const ControlName name :
       {Controls::kOffsetDaysLabel, Controls::kOffsetTimeLabel, Controls::kOffsetNegativeRadio,
        Controls::kOffsetPositiveRadio, Controls::kOffsetDaysSpin, Controls::kOffsetTimePicker})
    EXPECT_EQ(model.controls.get(name).textColour, row.text) << name.text();
  EXPECT_EQ(model.description.value(fields::CheckBox_decalage_actif),
            row.checked ? "true" : "false");
  EXPECT_TRUE(model.description.descriptionModified());
  EXPECT_EQ(model.controls.get(Controls::kSaveAsButton).textColour, kRed);
  EXPECT_EQ(model.controls.caption(Controls::kSelectedNamesLabel), "---")
      << "the headings preview is redrawn";
}

class DriftLookRows : public ::testing::TestWithParam<CorrectionRow>, public LooksWorld {};

// Unlike the offset, where one picker alone goes bold, all four drift pickers change weight with
// the box.
TEST_P(DriftLookRows, ColourTheDriftControlsAndTheOffsetTimeText) {
  const CorrectionRow& row = GetParam();
  model.colours.buttons = 0x123456;
  FieldEdited(model, fields::CheckBox_derive_active, row.checked ? "true" : "false");
  for (const ControlName name : {Controls::kDriftWrongTimePicker, Controls::kDriftTrueTimePicker,
                                 Controls::kDriftStartPicker, Controls::kDriftFoundPicker}) {
    EXPECT_EQ(model.controls.get(name).background, row.background) << name.text();
    EXPECT_EQ(model.controls.get(name).bold, row.checked) << name.text();
  }
  for (const ControlName name : {Controls::kDriftWrongTimeLabel, Controls::kDriftRealTimeLabel,
                                 Controls::kDriftStartLabel, Controls::kDriftFindingLabel})
    EXPECT_EQ(model.controls.get(name).textColour, row.text) << name.text();
  // Aqua in both rows, while the offset tests expect maroon or grey on this same control. Both
  // edits write its text colour, so the one made last decides, and changing the order of the two
  // looks changes the result.
  EXPECT_EQ(model.controls.get(Controls::kOffsetTimePicker).textColour, toolkit::kAqua);
  EXPECT_TRUE(model.description.descriptionModified());
  EXPECT_EQ(model.controls.get(Controls::kSaveAsButton).textColour, kRed);
  EXPECT_EQ(model.controls.caption(Controls::kSelectedNamesLabel), "---");
}

// One list for both suites, because a checked box means the same colours for offset and drift.
const auto kCorrectionRows =
    ::testing::Values(CorrectionRow{"checked", true, 0x123456, toolkit::kMaroon},
                      CorrectionRow{"unchecked", false, kOff, toolkit::kGrey});
INSTANTIATE_TEST_SUITE_P(Looks, OffsetLookRows, kCorrectionRows, test::RowName{});
INSTANTIATE_TEST_SUITE_P(Looks, DriftLookRows, kCorrectionRows, test::RowName{});

// Calls the looks directly: marking the description as modified belongs to FieldEdited, not to
// them. The comparison with "true" is exact, so "True" leaves the drift controls in their
// unchecked look.
TEST_F(LooksTest, TheLooksFollowTheFlagsAsReadWithoutMarkingModified) {
  model.description.setValue(fields::CheckBox_decalage_actif, "true");
  model.description.setValue(fields::CheckBox_derive_active, "True");  // only "true" is true
  ApplyOffsetLook(model);
  ApplyDriftLook(model);
  EXPECT_TRUE(model.controls.get(Controls::kOffsetTimePicker).bold);
  EXPECT_FALSE(model.controls.get(Controls::kDriftStartPicker).bold);
  EXPECT_FALSE(model.description.descriptionModified());
}

// --- The shared change handler

struct ChangeRow {
  const char* name;
  description::Field field;
  const char* text;
  bool modified;
  // Seen through the red text of "save as", which takes a modified description too, so a refresh
  // without a change would look like none.
  bool saveButtonsRefreshed;
  bool previewRefreshed;
};

class ChangeRows : public ::testing::TestWithParam<ChangeRow>, public LooksWorld {};

TEST_P(ChangeRows, StoreAndRefreshWhatTheFieldCallsFor) {
  const ChangeRow& row = GetParam();
  // A marker caption: it is replaced by "---" if the preview is redrawn and survives otherwise.
  model.controls.setCaption(Controls::kSelectedNamesLabel, "=> avant");
  FieldEdited(model, row.field, row.text);
  EXPECT_EQ(model.description.value(row.field), row.text);
  EXPECT_EQ(model.description.descriptionModified(), row.modified);
  // No directory chosen yet: "Enregistrer sous ..." shows the change.
  EXPECT_EQ(model.controls.get(Controls::kSaveAsButton).textColour,
            row.saveButtonsRefreshed ? kRed : kDefaultColour);
  // Stays at the default in every row, because without both directories the red goes to the other
  // button.
  EXPECT_EQ(model.controls.get(Controls::kSaveButton).textColour, kDefaultColour);
  EXPECT_EQ(model.controls.caption(Controls::kSelectedNamesLabel),
            row.previewRefreshed ? "---" : "=> avant");
}

// The three effects do not always go together. "txt" and "ppp" go through the same field, yet
// "ppp" redraws the preview without marking a change. A station rule marks the change but leaves
// the button colours to a later refresh. Floating help is stored and has none of the three.
INSTANTIATE_TEST_SUITE_P(
    Looks, ChangeRows,
    ::testing::Values(
        ChangeRow{"unreadable_characters", fields::CheckBox_car_null, "true", true, true, true},
        ChangeRow{"recursion", fields::CheckBox_recursif, "true", true, true, true},
        ChangeRow{"editor_name", fields::Edit_name_prog_blocnote, "kate", true, true, true},
        ChangeRow{"first_data_line", fields::Edit_num_ligne_donnee, "3", true, true, true},
        ChangeRow{"gap_length", fields::Edit_nmax_lacune, "4", true, true, true},
        ChangeRow{"drift_start", fields::DateTimePicker_debut_derive, "01/02/2024", true, true,
                  true},
        ChangeRow{"sheet_number", fields::Edit_num_feuille_excel, "2", true, true, true},
        ChangeRow{"mask", fields::Edit_masque, "txt", true, true, true},
        ChangeRow{"mask_ppp_is_not_a_change", fields::Edit_masque, "ppp", false, false, true},
        ChangeRow{"station_rule_leaves_the_save_buttons", fields::Edit_f_station, "2", true, false,
                  false},
        ChangeRow{"na_equivalences", fields::Edit_equiv_na, "NA;-9", true, true, false},
        ChangeRow{"offset_time", fields::TimePicker_decalage, "01:00:00", true, true, false},
        ChangeRow{"method", fields::RadioGroup_methode, "2", true, true, false},
        ChangeRow{"floating_help_is_no_change", fields::CheckBox_aide_flottante, "true", false,
                  false, false}),
    test::RowName{});

// The first comma becomes a semicolon when it separates items: "NA,x;-1" turns into "NA;x;-1". In
// "-1,5" it is part of a number and is kept. At most three items come out, so no warning is asked.
TEST_F(LooksTest, LeavingTheNaEquivalencesCleansTheFirstComma) {
  FieldEdited(model, fields::Edit_equiv_na, "NA,x;-1");
  EXPECT_EQ(model.description.value(fields::Edit_equiv_na), "NA;x;-1");
  EXPECT_TRUE(model.description.descriptionModified());
  FieldEdited(model, fields::Edit_equiv_na, "-1,5");
  EXPECT_EQ(model.description.value(fields::Edit_equiv_na), "-1,5") << "a decimal comma stays";
  FieldEdited(model, fields::Edit_equiv_na, "NA,y");
  EXPECT_EQ(model.description.value(fields::Edit_equiv_na), "NA;y");
  EXPECT_TRUE(fakes.questions.asked().empty());
}

// Eight items are one over the limit of seven: a single question is raised, and the text is stored
// whole, nothing being cut to fit.
TEST_F(LooksTest, LeavingMoreThanSevenEquivalencesWarnsAndKeepsThem) {
  FieldEdited(model, fields::Edit_equiv_na, "a;b;c;d;e;f;g;h");
  EXPECT_EQ(model.description.value(fields::Edit_equiv_na), "a;b;c;d;e;f;g;h");
  EXPECT_EQ(fakes.questions.askedIds(),
            std::vector<platform::QuestionId>{platform::QuestionId::TooManyNaEquivalences});
}

struct PatternRow {
  const char* name;
  description::Field field;
  const char* typed;
  const char* stored;
};

class PatternFieldRows : public ::testing::TestWithParam<PatternRow>, public LooksWorld {};

TEST_P(PatternFieldRows, AreCleanedAsTheyAreLeftAndClosePickLists) {
  const PatternRow& row = GetParam();
  const auto lists = {Controls::kDateTimePickList, Controls::kDatePickList, Controls::kTimePickList,
                      Controls::kFileDatePickList};
  // One list is opened beforehand, and leaving a pattern field must close it even when the list
  // belongs to another pattern.
  model.controls.show(Controls::kDatePickList, true);
  FieldEdited(model, row.field, row.typed);
  EXPECT_EQ(model.description.value(row.field), row.stored);
  EXPECT_TRUE(model.description.descriptionModified());
  for (const ControlName list : lists) EXPECT_FALSE(model.controls.visible(list)) << list.text();
}

// In the first row the space goes and the "mm" after "hh" becomes "mn", since "mm" already stands
// for the month; the date's own "mm" stays. A date-only field drops everything from the time on, a
// time-only field keeps its space, and the points of a file date become commas.
INSTANTIATE_TEST_SUITE_P(
    Looks, PatternFieldRows,
    ::testing::Values(
        PatternRow{"date_time_spaces_and_minutes", fields::Edit_format_datetime_mesure,
                   "aaaa-mm-jj hh:mm:ss", "aaaa-mm-jjhh:mn:ss"},
        PatternRow{"date_only_loses_its_time", fields::Edit_format_date_mesure_seule,
                   "aaaa-mm-jj hh:mn", "aaaa-mm-jj"},
        PatternRow{"time_only_as_typed", fields::Edit_format_time_mesure_seul, "hh mn", "hh mn"},
        PatternRow{"file_date_points", fields::Edit_f_date_fichier, "aaaa.mm.jj", "aaaa,mm,jj"}),
    test::RowName{});

// --- The save buttons

struct SaveRow {
  const char* name;
  bool descriptionDirectory, outputDirectory, modified;
  Colour save, saveAs;
};

class SaveButtonRows : public ::testing::TestWithParam<SaveRow>, public LooksWorld {};

TEST_P(SaveButtonRows, TurnTheRightButtonRed) {
  const SaveRow& row = GetParam();
  // A directory not yet chosen is recognised by the placeholder text in its label, so the test
  // sets exactly that text.
  model.controls.setCaption(Controls::kDescriptionDirectoryLabel,
                            row.descriptionDirectory ? "/donnees/descriptions/"
                                                     : description::noDescriptionDirectoryLabel());
  model.controls.setCaption(
      Controls::kOutputDirectoryLabel,
      row.outputDirectory ? "/donnees/sorties/" : description::noOutputDirectoryLabel());
  if (row.modified) model.description.markModified();
  RefreshSaveButtons(model);
  EXPECT_EQ(model.controls.get(Controls::kSaveButton).textColour, row.save);
  EXPECT_EQ(model.controls.get(Controls::kSaveAsButton).textColour, row.saveAs);
}

// Red shows where a pending change can go: to "save" when both directories are known, to "save as"
// when either is missing, and nowhere when nothing is modified.
INSTANTIATE_TEST_SUITE_P(
    Looks, SaveButtonRows,
    ::testing::Values(
        SaveRow{"both_directories_modified", true, true, true, kRed, kDefaultColour},
        SaveRow{"both_directories_saved", true, true, false, kDefaultColour, kDefaultColour},
        SaveRow{"output_directory_missing", true, false, true, kDefaultColour, kRed},
        SaveRow{"description_directory_missing", false, true, true, kDefaultColour, kRed},
        SaveRow{"no_directory_saved", false, false, false, kDefaultColour, kDefaultColour}),
    test::RowName{});

// Neither caption has been set here. Were an unfilled label taken for a chosen directory, the
// plain save button would turn red instead.
TEST_F(LooksTest, ALabelTheWindowNeverFilledCountsAsItsPlaceholder) {
  model.description.markModified();
  RefreshSaveButtons(model);
  EXPECT_EQ(model.controls.get(Controls::kSaveAsButton).textColour, kRed);
  EXPECT_EQ(model.controls.get(Controls::kSaveButton).textColour, kDefaultColour);
}

TEST_F(LooksTest, SavedOrReadTheButtonsGoBackToTheWindowTextColour) {
  chooseDirectories();
  FieldEdited(model, fields::Edit_nb_decimale, "4");
  EXPECT_EQ(model.controls.get(Controls::kSaveButton).textColour, kRed);
  // The flag goes down before the hook runs, because the hook colours the buttons by the flag it
  // finds.
  model.description.clearModified();
  model.refreshSaveButtons();  // the description file's hook, after a read or a write
  EXPECT_EQ(model.controls.get(Controls::kSaveButton).textColour, kDefaultColour);
}

// --- Colours

TEST_F(LooksTest, ApplyColoursGivesEachControlItsProgramColour) {
  // Four different values in the order background, buttons, light green, aqua, so each background
  // found tells which program colour the control was given.
  model.colours = ProgramColours{0x010101, 0x020202, 0x030303, 0x040404};
  // Set to Large so that Small at the end comes from ApplyColours.
  model.trackingWindowSize = TrackingWindowSize::Large;
  ApplyColours(model);
  struct Expected {
    ControlName name;
    Colour background;
  };
  // The offset and drift pickers get the buttons' colour here too, so the look of an unchecked box
  // shows only if it is applied afterwards.
  for (const Expected& e : {
           Expected{Controls::kMainWindow, 0x010101},
           Expected{Controls::kTrackingCloseButton, 0x010101},
           Expected{Controls::kTrackingClearButton, 0x010101},
           Expected{Controls::kExitButton, 0x020202},
           Expected{Controls::kListingButton, 0x020202},
           Expected{Controls::kUpdateButton, 0x020202},
           Expected{Controls::kTrackingPanel, 0x020202},
           Expected{Controls::kTrackingPanelButton, 0x020202},
           Expected{Controls::kOffsetTimePicker, 0x020202},
           Expected{Controls::kDriftFoundPicker, 0x020202},
           Expected{Controls::kSmallestDateLabel, 0x020202},
           Expected{Controls::kLastStepLabel, 0x020202},
           Expected{Controls::kChartsWindow, 0x030303},
           Expected{Controls::kFileTableControl, 0x030303},
           Expected{Controls::kTrackingMemo, 0x030303},
           Expected{Controls::kMaskField, 0x030303},
           Expected{Controls::kMaxNaField, 0x030303},
           Expected{Controls::kEndTimePicker, 0x030303},
           Expected{Controls::kMessageMemo, 0x040404},
           Expected{Controls::kFirstDataLineField, 0x040404},
           Expected{Controls::kOutputNameField, 0x040404},  // light green, then aqua
           Expected{Controls::kHelpMemo, toolkit::kWhite},
       })
    EXPECT_EQ(model.controls.get(e.name).background, e.background) << e.name.text();
  // These colours do not come from model.colours: the help memo is black on white and the progress
  // label red.
  EXPECT_EQ(model.controls.get(Controls::kHelpMemo).textColour, toolkit::kBlack);
  EXPECT_EQ(model.controls.get(Controls::kProgressLabel).textColour, kRed);
  EXPECT_EQ(model.trackingWindowSize, TrackingWindowSize::Small);
  EXPECT_FALSE(model.description.descriptionModified());
}

// The greys are written out instead of taken from kGreyColours, so a changed constant is noticed;
// the four controls stand for background, buttons, light green and aqua in that order.
TEST_F(LooksTest, ChoosingTheGreyPaletteColoursTheWindowGreyAndMarksModified) {
  FieldEdited(model, fields::RadioGroup_coul_nb, "1");
  EXPECT_TRUE(model.greyPalette);
  EXPECT_EQ(model.controls.get(Controls::kMainWindow).background, 0xF0F0F0);
  EXPECT_EQ(model.controls.get(Controls::kExitButton).background, 0xD7D7D7);
  EXPECT_EQ(model.controls.get(Controls::kMaskField).background, 0xE6E6E6);
  EXPECT_EQ(model.controls.get(Controls::kMessageMemo).background, 0xDCDCDC);
  EXPECT_TRUE(model.description.descriptionModified());
}

}  // namespace
}  // namespace varek::app
