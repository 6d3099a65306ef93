/*
 * Runs the window's commands on a model with fake ports and checks what leaves it: programs
 * started, questions asked, files written, clipboard text and the state of the controls. The first
 * tests start the editor, the manual and the update page through the recording launcher. The later
 * ones write three small files, list them, lay a grid over them and run the processing through the
 * window's button, after which the viewers have a result to open. Answers are queued before the
 * click that needs them, and the recorded questions are cleared after the preparation so that a
 * test sees those of its own step.
 */
#include "app/window_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/processing_run.h"
#include "input/listing.h"
#include "input/pre_read.h"
#include "support/dates.h"
#include "support/fake_ports.h"
#include "support/row_name.h"
#include "support/small_run.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/native_files.h"

namespace varek::app {

namespace fields = description::fields;
namespace {

using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;

// Dates are counted in days here, so a minute is one part in 24 * 60 = 1440.
constexpr double kMinute = 1.0 / 1440.0;

struct WindowCommandsTest : ::testing::Test {
  // The model is built from these ports, so they must come first in the declaration order and are
  // destroyed after it.
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  const std::vector<test::RecordingLauncher::Start>& started() const {
    return fakes.launcher.started;
  }
  // Converted to UTF-8 so that the stored text compares directly with the literals of this file.
  std::string field(description::Field key) const { return toUtf8(model.description.value(key)); }
};

// ---------------------------------------------------------------- the editor

struct EditorCase {
  // Handed to GoogleTest through the suite's name generator, so it must be unique within the suite
  // and hold just letters, digits and underscores.
  const char* name;
  std::string field;
  std::string directory;
  std::string fileName;
  std::string program;
  // In the order the program receives them: the file's path first, then the parameters.
  std::vector<std::string> arguments;
};

class OpenInEditorTest : public WindowCommandsTest,
                         public ::testing::WithParamInterface<EditorCase> {};

TEST_P(OpenInEditorTest, StartsTheProgramWithThePathAsOneArgument) {
  const EditorCase& row = GetParam();
  // Odd sizes show that the halves are cut, not rounded: 1367 gives 683 + 100 = 783 and 769 gives
  // 384 + 100 = 484, the -x and -y values of the rows below.
  fakes.screen.screenSize = {1367, 769};  // placed at 1367 div 2 + 100, 769 div 2 + 100
  model.description.setValue(fields::Edit_name_prog_blocnote, fromUtf8(row.field));
  OpenInEditor(model, fromUtf8(row.directory), fromUtf8(row.fileName));

  // Fatal, because the lines below index the first start.
  ASSERT_EQ(started().size(), 1u);
  EXPECT_EQ(toUtf8(started()[0].program), row.program);
  std::vector<std::string> arguments;
  for (const std::string& argument : started()[0].arguments) arguments.push_back(toUtf8(argument));
  EXPECT_EQ(arguments, row.arguments);
  EXPECT_TRUE(fakes.questions.asked().empty());
  EXPECT_EQ(field(fields::Edit_name_prog_blocnote), row.field) << "the field is never rewritten";
}

// The path stays one argument even with a space in it, and it comes before the parameters typed in
// the field. The place and -alwaysOnTop are added for notepad++.exe when the field gives no
// parameter, but not when -alwaysOnTop is already typed. In the last row the parameter text is cut
// at 255 characters: the space after "ed", the dash and 253 of the 300 letters, which leaves an
// argument of 254.
INSTANTIATE_TEST_SUITE_P(
    App, OpenInEditorTest,
    ::testing::Values(EditorCase{"notepad_plus_plus_is_placed_and_kept_on_top",
                                 "notepad++.exe ",
                                 "/données/",
                                 "a b.txt",
                                 "notepad++.exe",
                                 {"/données/a b.txt", "-x783", "-y484", "-alwaysOnTop"}},
                      EditorCase{"notepad_takes_the_path_alone",
                                 "notepad.exe",
                                 "/data/",
                                 "a b.txt",
                                 "notepad.exe",
                                 {"/data/a b.txt"}},
                      EditorCase{"always_on_top_given_adds_no_place",
                                 "notepad++.exe -alwaysOnTop",
                                 "/data/",
                                 "a.txt",
                                 "notepad++.exe",
                                 {"/data/a.txt", "-alwaysOnTop"}},
                      EditorCase{"a_folder_before_notepad_plus_plus_is_dropped",
                                 "/opt/npp/notepad++.exe",
                                 "/data/",
                                 "a.txt",
                                 "notepad++.exe",
                                 {"/data/a.txt", "-x783", "-y484", "-alwaysOnTop"}},
                      EditorCase{"the_default_opener_with_a_full_path",
                                 "xdg-open",
                                 "",
                                 "/out/R 1.txt",
                                 "xdg-open",
                                 {"/out/R 1.txt"}},
                      EditorCase{"spaces_around_the_program_are_not_its_name",
                                 " kate ",
                                 "/data/",
                                 "a.txt",
                                 "kate",
                                 {"/data/a.txt"}},
                      EditorCase{"parameters_split_at_spaces_a_quoted_one_kept_whole",
                                 "gedit --new-window  -t \"mes notes\"",
                                 "/data/",
                                 "a.txt",
                                 "gedit",
                                 {"/data/a.txt", "--new-window", "-t", "mes notes"}},
                      EditorCase{"parameters_end_after_255_characters",
                                 "ed -" + std::string(300, 'p'),
                                 "/data/",
                                 "a.txt",
                                 "ed",
                                 {"/data/a.txt", "-" + std::string(253, 'p')}}),
    test::RowName());

// One failed opening: what the field holds, whether the launcher works, the user's answer, and the
// starts and field text expected afterwards.
struct FailureCase {
  const char* name;
  std::string field;
  bool launcherSucceeds;
  Answer answer;
  // Counts attempts, since the fake launcher records a start even when it is told to fail.
  int starts;
  std::string fieldAfter;
};

class EditorFailureTest : public WindowCommandsTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EditorFailureTest, AsksOnceWhetherTheDefaultEditorShouldBeNamed) {
  const FailureCase& row = GetParam();
  // Setting the value does not by itself mark the description as modified: the row answered Non
  // expects it unmodified at the end.
  model.description.setValue(fields::Edit_name_prog_blocnote, row.field);
  fakes.launcher.succeeds = row.launcherSucceeds;
  fakes.questions.queue(row.answer);
  OpenInEditor(model, "/data/", "a.txt");

  EXPECT_EQ(static_cast<int>(started().size()), row.starts) << "the file is opened once at most";
  // Accepting the default editor changes the field but does not open the file again, so the count
  // stays at one after Oui.
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{"  Erreur de lecture: vérifier le nom du [blocnote] \n\n"
                                     "  remplacer " +
                                     row.field + "\n\n  par xdg-open  => (Oui)\n\n"});
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::EditorNotStarted});
  EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Error);
  EXPECT_EQ(field(fields::Edit_name_prog_blocnote), row.fieldAfter);
  // Oui rewrites the field and so leaves a description to save, while Non changes nothing.
  EXPECT_EQ(model.description.descriptionModified(), row.answer == Answer::Oui);
}

// The last row has a working launcher and still expects no start: a field of blanks names no
// program, so the question comes without any attempt. Its two blanks appear unchanged in the
// message.
INSTANTIATE_TEST_SUITE_P(App, EditorFailureTest,
                         ::testing::Values(FailureCase{"oui_names_the_default_editor",
                                                       "editeur_absent", false, Answer::Oui, 1,
                                                       "xdg-open"},
                                           FailureCase{"non_keeps_the_field", "editeur_absent",
                                                       false, Answer::Non, 1, "editeur_absent"},
                                           FailureCase{"an_empty_field_starts_nothing", "  ", true,
                                                       Answer::Oui, 0, "xdg-open"}),
                         test::RowName());

TEST_F(WindowCommandsTest, TheListingsAndColumnsOpenFilesInTheEditorOfTheField) {
  model.description.setValue(fields::Edit_name_prog_blocnote, "kate");
  // Called through the hooks interface that the model implements, which is how the input code
  // reaches the editor without knowing the window.
  input::InputHooks& hooks = model;
  hooks.openInTextEditor("/data/a b.csv");
  ASSERT_EQ(started().size(), 1u);
  EXPECT_EQ(started()[0].program, "kate");
  // The hook receives a full path, so nothing is put before it, and the space does not split it.
  EXPECT_EQ(started()[0].arguments, std::vector<std::string>{"/data/a b.csv"});
}

// ------------------------------------------------- the manual and the update page

struct ManualCase {
  const char* name;
  bool present;
  bool openerStarts;
  // A failed start counts too, so the row without an opener expects one.
  int starts;
  std::vector<std::string> messages;  // "<home>" stands for the program's folder
};

class OpenManualTest : public WindowCommandsTest,
                       public ::testing::WithParamInterface<ManualCase> {};

TEST_P(OpenManualTest, OpensTheManualBesideTheProgramWithTheDesktopOpener) {
  const ManualCase& row = GetParam();
  // The manual is sought in the fake home, not in the folder of the executable path given to the
  // model. The home's text already ends with a separator, so the name is simply appended.
  const std::string manual = fakes.home.text() + "Quenta_manuel.pdf";
  if (row.present) fakes.home.writeFile("Quenta_manuel.pdf", "%PDF-1.4\n");
  fakes.launcher.succeeds = row.openerStarts;
  OpenManual(model);

  ASSERT_EQ(static_cast<int>(started().size()), row.starts);
  if (row.starts > 0) {
    EXPECT_EQ(started()[0].program, "xdg-open");
    EXPECT_EQ(started()[0].arguments, std::vector<std::string>{manual});
  }
  std::vector<std::string> expected;
  for (std::string message : row.messages) {
    // The home folder differs from run to run, so the rows hold a marker of 6 characters that is
    // replaced here. In "<<home>Quenta_manuel.pdf>" it is found at index 1, which leaves the outer
    // angle brackets of the message in place.
    if (const size_t at = message.find("<home>"); at != std::string::npos)
      message.replace(at, 6, toUtf8(fakes.home.text()));
    expected.push_back(message);
  }
  EXPECT_EQ(fakes.questions.askedTexts(), expected);
}

// A missing manual is reported without trying the opener. When the manual exists but the opener
// fails, the attempt is recorded and the message speaks of the programs instead of the file.
INSTANTIATE_TEST_SUITE_P(
    App, OpenManualTest,
    ::testing::Values(ManualCase{"present", true, true, 1, {}},
                      ManualCase{
                          "missing", false, true, 0, {"<<home>Quenta_manuel.pdf> introuvable"}},
                      ManualCase{"no_opener", true, false, 1, {"Firefox et Acrobat introuvables"}}),
    test::RowName());

// Unlike the manual, this page asks no question when the start fails; the attempt itself is still
// recorded.
TEST_F(WindowCommandsTest, TheUpdatePageOpensWithTheDesktopOpenerAndAFailureSaysNothing) {
  fakes.launcher.succeeds = false;
  OpenUpdatePage(model);
  ASSERT_EQ(started().size(), 1u);
  EXPECT_EQ(started()[0].program, "xdg-open");
  EXPECT_EQ(started()[0].arguments, std::vector<std::string>{kUpdatePageAddress});
  EXPECT_TRUE(fakes.questions.asked().empty());
}

// ------------------------------------------------------------ a run in the window

// Three listed files of three records each, a grid over them, results
// written to the home; the run goes through the window's button.
struct WindowRunTest : WindowCommandsTest {
  std::string output;

  // The files start at 10:00, 10:30 and 11:00 with three ten-minute records each, so they follow
  // one another without gap or overlap up to 11:20. The tests' counts of extracted lines rest on
  // this.
  WindowRunTest() {
    output = fakes.home.text();
    test::DescribeTenMinuteFiles(model.description, output);
    model.description.setValue(fields::RadioGroup_separateur_sortie, "3");
    model.description.setValue(fields::Edit_nb_decimale, "1");
    model.description.setValue(fields::Edit_NA, "V");
    model.description.setValue(fields::Edit_name_prog_blocnote, "xdg-open");
    fakes.home.writeFile("data/a.csv", test::TenMinuteRecords(test::DateAt(1, 1, 2022, 10), 3, 1));
    fakes.home.writeFile("data/b.csv",
                         test::TenMinuteRecords(test::DateAt(1, 1, 2022, 10, 30), 3, 4));
    fakes.home.writeFile("data/c.csv", test::TenMinuteRecords(test::DateAt(1, 1, 2022, 11), 3, 7));
  }

  // Leaves the model ready for ProcessClicked. The eleven stamps run from 09:50 to 11:30, one step
  // before the first record and one after the last, so the grid is wider than the data at both
  // ends.
  void listAndMakeGrid() {
    input::InputContext context = model.inputContext();
    input::RunListing(context);
    // ASSERT macros need a function that returns void, and a failure here leaves this helper, not
    // the test that called it.
    ASSERT_EQ(model.input.fileTable.fileRowCount(), 3);
    for (int i = 0; i < 11; ++i)
      model.grid.grid.addStamp(
          toolkit::DateTimeText(test::DateAt(1, 1, 2022, 9, 50) + i * 10 * kMinute));
    // The listing may have asked and logged things of its own; both records are emptied so that
    // the tests count what the run adds.
    fakes.questions.clear();
    model.log.ClearTrackingLog();
  }
  void runOnce() {
    listAndMakeGrid();
    model.ProcessClicked();
    ASSERT_FALSE(model.results.resultPath.empty());
    // Drops the message that ends a run, so that a test using this helper sees the questions of
    // its own clicks.
    fakes.questions.clear();
  }
  // Counts whole-line matches, leading blanks included.
  int logCount(const std::string& line) const {
    int n = 0;
    for (const std::string& logged : model.log.lines()) n += logged == line ? 1 : 0;
    return n;
  }
  // Keeps the order of asking and drops the closing message, which comes after a stopped run as
  // well as a complete one.
  std::vector<QuestionId> idsBesidesTheFinalMessage() const {
    std::vector<QuestionId> ids;
    for (const QuestionId id : fakes.questions.askedIds())
      if (id != QuestionId::RunFinished) ids.push_back(id);
    return ids;
  }
};

TEST_F(WindowRunTest, TheViewersDoNothingBeforeAResultIsWritten) {
  EXPECT_EQ(model.controls.caption(Controls::kResultNameLabel), "*.txt");
  EditResultClicked(model);
  TrackingFileClicked(model);
  // A known text makes a silent overwrite visible: with no result yet, the click must leave the
  // clipboard as it was and create no working file.
  fakes.clipboard.setText("mine");
  ValuesOnlyClicked(model);
  EXPECT_TRUE(started().empty());
  EXPECT_TRUE(fakes.questions.asked().empty());
  EXPECT_EQ(fakes.clipboard.text(), "mine");
  EXPECT_FALSE(toolkit::EntryExists(output + "~tmp.txt"));
}

// Checks the chain from the run to the viewers: the run stores both paths in the model's results,
// and the two clicks open those stored paths instead of building names again.
TEST_F(WindowRunTest, TheEndOfARunNamesTheResultAndTheViewersOpenItsFiles) {
  listAndMakeGrid();
  model.ProcessClicked();
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::RunFinished});
  EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Information);
  EXPECT_EQ(model.controls.caption(Controls::kResultNameLabel), "R.txt");
  EXPECT_EQ(model.results.resultPath, output + "R.txt");
  EXPECT_EQ(model.controls.get(Controls::kProcessButton).textColour, engine::kPurple);
  EXPECT_EQ(model.controls.get(Controls::kGridButton).textColour, toolkit::kBlue);
  EXPECT_EQ(model.controls.get(Controls::kStopButton).textColour, toolkit::kGrey);
  EXPECT_EQ(model.controls.caption(Controls::kRemainingTimeLabel), "reste 00:00:00    0 Mo");
  fakes.questions.clear();

  EditResultClicked(model);
  TrackingFileClicked(model);
  // The order matters below: the result was opened first and the tracking file second.
  ASSERT_EQ(started().size(), 2u);
  EXPECT_EQ(started()[0].arguments, std::vector<std::string>{model.results.resultPath});
  // The tracking file under the very name the results writer gave it.
  EXPECT_EQ(started()[1].arguments, std::vector<std::string>{model.results.trackingPath});
  EXPECT_TRUE(toolkit::EntryExists(started()[1].arguments[0]));
  EXPECT_TRUE(fakes.questions.asked().empty());
}

// A listing under way writes its pre-read copy when it ends: the values
// written meanwhile must not give way to it.
TEST_F(WindowRunTest, ValuesOnlyDuringAListingKeepTheWorkingFile) {
  runOnce();
  // Its text differs from the values of the run, so the final comparison tells which of the two
  // ended up in the working file.
  const std::string data = output + "donnees.csv";
  ASSERT_TRUE(toolkit::WriteWholeFile(data, "Date;V\r\n1;2\r\n"));
  // Puts the model in the state of a listing that has not ended, with a copy of donnees.csv
  // waiting for ~tmp.txt. If the click left this entry in place, WriteDeferredCopies would put
  // that file's text over the values.
  model.input.deferredCopies[input::WorkingFilePath(model.ports, "~tmp.txt")] = {data, {}};

  ValuesOnlyClicked(model);
  input::InputContext context = model.inputContext();
  input::WriteDeferredCopies(context);

  std::string written;
  ASSERT_TRUE(toolkit::ReadWholeFile(output + "~tmp.txt", written));
  EXPECT_EQ(written, toolkit::JoinLinesCrLf(model.results.lines.valueLines()));
}

TEST_F(WindowRunTest, ValuesOnlyGoToTheWorkingFileTheValuesViewAndTheClipboard) {
  runOnce();
  ValuesOnlyClicked(model);

  std::string written;
  ASSERT_TRUE(toolkit::ReadWholeFile(output + "~tmp.txt", written));
  EXPECT_EQ(written, toolkit::JoinLinesCrLf(model.results.lines.valueLines()));
  // Seven characters cover the heading T;H, its CR LF and the start of the next line, enough to
  // show that no date column comes first.
  EXPECT_EQ(written.substr(0, 7), "T;H\r\n  ");
  // The file, the view and the clipboard must hold the same text, line ends included.
  EXPECT_EQ(model.controls.caption(Controls::kValuesViewControl), written);
  EXPECT_EQ(fakes.clipboard.text(), written);
  EXPECT_TRUE(model.controls.visible(Controls::kValuesViewControl));
  EXPECT_FALSE(model.controls.visible(Controls::kResultViewControl));
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" les colonnes sans la date ni le nombre de lignes extraites"
                                     "\n\n sont copiées dans le presse-papier"});
  EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Information);

  // The next run starts with the values view empty and hidden.
  model.ProcessClicked();
  // The click swapped the two views, so the run has to swap them back as well as empty the text.
  EXPECT_FALSE(model.controls.visible(Controls::kValuesViewControl));
  EXPECT_EQ(model.controls.caption(Controls::kValuesViewControl), "");
  EXPECT_TRUE(model.controls.visible(Controls::kResultViewControl));
}

TEST_F(WindowRunTest, ValuesOnlyLeaveAClipboardSourceUntouched) {
  runOnce();
  // Set after the run, which read files. From here the clipboard counts as the input, and copying
  // the values to it would destroy the user's data; the view is still filled and the message still
  // shown.
  model.input.sourceKind = input::TSourceKind::Clipboard;
  fakes.clipboard.setText("the data the user copied");
  ValuesOnlyClicked(model);
  EXPECT_EQ(fakes.clipboard.text(), "the data the user copied");
  EXPECT_EQ(model.controls.caption(Controls::kValuesViewControl),
            toolkit::JoinLinesCrLf(model.results.lines.valueLines()));
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::ValuesCopied});
}

TEST_F(WindowRunTest, StopAsksOnlyDuringARunAndThenStopsTheReading) {
  listAndMakeGrid();
  // Files read one after another, one pump per record: the fifth follows
  // the first record of b.csv.
  model.run.readingJobs = 1;
  int pumps = 0;
  // The stop is clicked from inside ProcessClicked, as a real click would arrive while messages
  // are pumped. The test for 5 lets it happen once, so one queued answer is enough.
  fakes.pump.onPump = [&] {
    if (++pumps != 5) return;
    fakes.questions.queue(Answer::Oui);
    StopClicked(model);
  };
  model.ProcessClicked();
  // The callback refers to the local counter, so it is removed before that goes out of scope.
  fakes.pump.onPump = nullptr;

  ASSERT_GE(fakes.questions.asked().size(), 1u);
  EXPECT_EQ(fakes.questions.askedTexts()[0], "Stopper le traitement  ?\n");
  EXPECT_EQ(idsBesidesTheFinalMessage(), std::vector<QuestionId>{QuestionId::RunStop});
  // Three records of a.csv and one of b.csv make 4. Stopping ends the reading, not the writing, so
  // the 11 grid lines are still written.
  EXPECT_EQ(model.run.extractedLineCount, 4) << "a.csv and the first record of b.csv";
  EXPECT_EQ(model.results.lines.lines().size(), 11u) << "the whole grid is written";
  EXPECT_FALSE(model.run.processingActive);

  fakes.questions.clear();
  // No answer is queued here, because an inactive button must return before it asks.
  StopClicked(model);  // grey again after the run
  EXPECT_TRUE(fakes.questions.asked().empty());
}

// Guards against a stop request that outlives the listing: if it were still set when the grid is
// built, the loop over the stamps would end early.
TEST_F(WindowRunTest, AStopAnsweredAfterAListingDoesNotCutTheNextGridShort) {
  input::InputContext context = model.inputContext();
  input::RunListing(context);
  fakes.questions.clear();
  fakes.questions.queue(Answer::Oui);
  StopClicked(model);  // "stop" is still active after the listing
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::RunStop});

  // From 10:00 to 11:00 by ten minutes gives 7 stamps, and the line at 09:50, one step before the
  // start, makes the 8 expected below.
  model.grid.period.startText = "01/01/2022 10:00:00";
  model.grid.period.endText = "01/01/2022 11:00:00";
  model.grid.period.stepTime = 10 * kMinute;
  fakes.questions.queue(Answer::Oui);
  model.BuildGridClicked();
  EXPECT_EQ(model.grid.grid.gridLineCount(), 8) << "09:50 to 11:00, every line";
}

TEST_F(WindowRunTest, ASecondProcessClickDuringARunDoesNothing) {
  listAndMakeGrid();
  int pumps = 0;
  fakes.pump.onPump = [&] {
    // Clicks from inside the running process, at the third pump alone. Since the counter moves on,
    // a nested run could not click again and recurse without end.
    if (++pumps == 3) model.ProcessClicked();
  };
  model.ProcessClicked();
  fakes.pump.onPump = nullptr;

  EXPECT_EQ(logCount("       --> TRAITEMENT des 3 fichiers"), 1);
  EXPECT_EQ(idsBesidesTheFinalMessage(), std::vector<QuestionId>{});
  // Three files of three records, each read once; a second run inside the first could change this
  // count, repeat the log line or leave R(1).txt.
  EXPECT_EQ(model.run.extractedLineCount, 9);
  EXPECT_TRUE(toolkit::EntryExists(output + "R.txt"));
  EXPECT_FALSE(toolkit::EntryExists(output + "R(1).txt")) << "one result file";
}

TEST_F(WindowRunTest, SavingWithoutAFileRowSaysThereIsNothingToSave) {
  // The constructor has written the data files, but nothing has listed them, so the file table has
  // no row.
  SavePartialClicked(model);
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" pas de données à enregistrer..."});
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::PartialNothingToSave});
}

TEST_F(WindowRunTest, SavingAfterARunWritesTheDescriptionAndNamesTheResultFile) {
  runOnce();
  // Marked by hand so that the unmodified state at the end proves that saving cleared it.
  model.description.markModified();
  SavePartialClicked(model);
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" Données extraites enregistrées dans \n" + toUtf8(output) +
                                     "R.txt"});
  EXPECT_FALSE(model.description.descriptionModified()) << "written without a question";
}

}  // namespace
}  // namespace varek::app
