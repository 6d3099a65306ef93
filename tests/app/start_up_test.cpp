/*
 * Runs the main window's life from creation to leaving against fake ports, with scripted answers
 * to its questions. Start-up applies the period file, then opens a description, either the one on
 * the command line or, after a question, the one remembered in the settings file. It stays pending
 * until a grid is built, so a later return to the window can ask again. Leaving goes through its
 * questions first, then writes what changed and deletes the working files. Tests queue their
 * answers before the call that asks, and afterwards compare the questions recorded with the ones
 * expected.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/period_controls.h"
#include "app/program_title.h"
#include "app/window_keys.h"
#include "description/description_file.h"
#include "support/fake_ports.h"
#include "toolkit/cp1252.h"
#include "toolkit/line_files.h"
#include "toolkit/native_files.h"

namespace varek::app {
namespace {

namespace fields = description::fields;
using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;

// Gives the exact text of the reopening question. Paths are held in the internal Windows-1252 form
// while question texts are compared as UTF-8, so both parts are converted; the spacing and line
// breaks are part of the comparison.
std::string reopenQuestion(const std::string& directory, const std::string& name) {
  return "____________________________________ V a r e k\n\ndans => " + toUtf8(directory) +
         "\n\n\nutiliser la dernière description utilisée ?                     \n\n" +
         toUtf8(name) + "\n";
}

// A question box that, like a real one, gives the activation back to the
// window when it closes, inside its own event loop (the window does not
// report the deactivation a message box causes).
class ActivatingQuestionBox final : public platform::QuestionBox {
 public:
  explicit ActivatingQuestionBox(test::ScriptedQuestionBox& answers) : answers_(answers) {}
  // Null until the fixture's constructor sets it, because the box has to exist before the model it
  // points to. While it is null, ask only forwards.
  MainWindowModel* window = nullptr;
  platform::Answer ask(const platform::Question& question) override {
    const platform::Answer answer = answers_.ask(question);
    // The activation arrives after the answer is known but before the caller receives it, so the
    // start-up code is re-entered in the middle of its own question. Without a guard there it
    // would ask a second time.
    if (window) MainWindowActivated(*window);
    return answer;
  }

 private:
  test::ScriptedQuestionBox& answers_;
};

// Fixture whose member order matters: the box wraps the scripted questions in fakes, ports refers
// to the box, and the model is built from ports. The constructor then closes the circle by giving
// the box its window. Questions the model asks go through the box, yet they are still queued and
// read back on fakes.questions.
struct StartUpTest : ::testing::Test {
  test::FakePorts fakes;
  ActivatingQuestionBox box{fakes.questions};
  platform::Ports ports{box,
                        fakes.clock,
                        fakes.pump,
                        fakes.folders,
                        fakes.clipboard,
                        fakes.spreadsheets,
                        fakes.launcher,
                        fakes.dialogs,
                        fakes.sound,
                        fakes.shutdown,
                        fakes.colours,
                        fakes.screen,
                        fakes.decimalSeparator};
  MainWindowModel model{ports, "/opt/varek/varek"};

  StartUpTest() { box.window = &model; }

  std::string home() const { return fakes.home.text(); }
  std::string settingsFile() const { return home() + "varek.prm"; }
  std::string periodFile() const { return home() + "varek.2dt"; }

  // A description file in a folder below the home, reading its data from
  // the home; returns its internal path.
  std::string writeDescription(const std::string& folderUtf8, const std::string& nameUtf8) const {
    std::filesystem::create_directories(fakes.home.path() / folderUtf8);
    description::TDataDescription written(
        description::makeDefaultContext(fakes.folders, fakes.clock));
    // The folder was created on disk from the UTF-8 name, whereas the description stores the
    // internal form of the same path, ending in a slash. The returned path is in the internal form
    // too.
    const std::string directory = home() + fromUtf8(folderUtf8) + "/";
    written.setValue(fields::dossier_description, directory);
    written.setValue(fields::dossier_choisi, home());
    written.setValue(fields::dossier_choisi_sortie, home());
    written.setValue(fields::Edit_min_na, "-50");
    // These three values have to reappear as the last start, end and step labels once the
    // description is opened, which is how the tests know the file was really read.
    written.setValue(fields::Label_min_dsc, "01/02/2022 03:04:05");
    written.setValue(fields::Label_max_dsc, "05/02/2022 00:00:00");
    written.setValue(fields::Label_pas_dsc, "00:10:00");
    written.setDescriptionName(fromUtf8(nameUtf8));
    description::DescriptionFileHooks hooks;
    description::WriteDescriptionFile(written, hooks);
    return directory + fromUtf8(nameUtf8);
  }
  void rememberDescription(const std::string& path) const {
    // The settings file holds just the path. A failed ASSERT leaves only this helper, not the test
    // that called it.
    ASSERT_TRUE(toolkit::WriteTextFile(path, settingsFile()));
  }
  // Creates the window and then activates it, in the order a real window goes through. An empty
  // command line leaves the choice to the settings file.
  void start(const std::string& commandLine = "") {
    CreateMainWindow(model, commandLine);
    MainWindowActivated(model);
  }
  // The deactivation has to come first: an activation without one does not restart the sequence,
  // as the test with the answer Non shows.
  void comeBack() {
    MainWindowDeactivated(model);
    MainWindowActivated(model);
  }
};

TEST_F(StartUpTest, WithoutSettingsFilesNothingIsAskedAndTheDefaultsStay) {
  start();
  EXPECT_TRUE(fakes.questions.asked().empty());
  EXPECT_FALSE(model.description.descriptionChosen());
  EXPECT_FALSE(model.greyPalette);
  EXPECT_EQ(model.colours.background, 0xFFF5DD);
  EXPECT_EQ(model.log.lines().front(), ProgramTitle());
  EXPECT_EQ(model.controls.caption(Controls::kStartTextLabel), "07/11/2021 00:00:00");
  EXPECT_EQ(model.controls.caption(Controls::kEndTextLabel), "08/11/2021 10:00:00");
  EXPECT_EQ(model.controls.caption(Controls::kStartWeekdayLabel), "dimanche");
  EXPECT_EQ(model.controls.caption(Controls::kLastStartLabel), "02/04/2023 07:29:32");
  EXPECT_EQ(model.controls.caption(Controls::kFirstDateTimeLabel), "date-heure");
  EXPECT_FALSE(model.controls.visible(Controls::kInputDecimalChoice));
  EXPECT_FALSE(model.description.descriptionModified());
  // Still pending, since start-up alone builds no grid; a description remembered later could still
  // be offered.
  EXPECT_TRUE(model.grid.startUpPending);
  EXPECT_EQ(test::NamesIn(fakes.home.path()), std::vector<std::string>{}) << "nothing written";
}

TEST_F(StartUpTest, TheLastDescriptionIsReopenedWhenTheUserSaysOui) {
  // The answer must be queued before start, because the question is asked and answered inside that
  // call.
  const std::string path = writeDescription("descriptions", "sonde.dsc");
  rememberDescription(path);
  fakes.questions.queue(Answer::Oui);
  start();

  EXPECT_EQ(fakes.questions.askedIds(),
            std::vector<QuestionId>{QuestionId::StartUpLastDescription});
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{reopenQuestion(home() + "descriptions/", "sonde.dsc")});
  EXPECT_EQ(model.description.descriptionName(), "sonde.dsc");
  EXPECT_EQ(model.description.descriptionDirectory(), home() + "descriptions/");
  EXPECT_EQ(model.description.value(fields::Edit_min_na), "-50");
  EXPECT_EQ(model.windowTitle, DescriptionWindowTitle("sonde.dsc"));
  EXPECT_EQ(model.controls.caption(Controls::kDescriptionNameLabel), "sonde.dsc");
  EXPECT_EQ(model.controls.caption(Controls::kLastStartLabel), "01/02/2022 03:04:05");
  EXPECT_EQ(model.controls.caption(Controls::kLastEndLabel), "05/02/2022 00:00:00");
  EXPECT_EQ(model.controls.caption(Controls::kLastStepLabel), "00:10:00");
  EXPECT_EQ(model.controls.caption(Controls::kDescriptionDirectoryLabel), home() + "descriptions/");
  EXPECT_EQ(model.controls.get(Controls::kDataDirectoryLabel).hint, home());
  // The minimum holds -50 and is highlighted in aqua; the maximum, which writeDescription does not
  // set, keeps the plain background.
  EXPECT_EQ(model.controls.get(Controls::kMinNaField).background, model.colours.aqua);
  EXPECT_EQ(model.controls.get(Controls::kMaxNaField).background, model.colours.background);
  // The waiting label and the busy cursor must be gone once the file is open, and loading must not
  // count as a change, or leaving would treat the description as modified.
  EXPECT_FALSE(model.controls.visible(Controls::kPleaseWaitLabel));
  EXPECT_FALSE(model.controls.busyCursor);
  EXPECT_FALSE(model.description.descriptionModified());
}

TEST_F(StartUpTest, NonStartsWithoutADescriptionAndAsksAgainAtTheNextActivation) {
  rememberDescription(writeDescription("descriptions", "sonde.dsc"));
  fakes.questions.queue(Answer::Non);
  start();  // the activation the closed box gives back does not ask again
  EXPECT_EQ(fakes.questions.askedIds(),
            std::vector<QuestionId>{QuestionId::StartUpLastDescription});
  EXPECT_FALSE(model.description.descriptionChosen());

  // No deactivation came before this activation, so it counts as the tail of the closed box and
  // the total stays at one question.
  MainWindowActivated(model);  // given back after the box's own loop ended
  EXPECT_EQ(fakes.questions.asked().size(), 1u);

  fakes.questions.queue(Answer::Oui);
  // A real return to the window does ask again, because Non left the start-up pending. The list of
  // questions is cumulative, hence the same id twice.
  comeBack();
  EXPECT_EQ(fakes.questions.askedIds(),
            (std::vector<QuestionId>{QuestionId::StartUpLastDescription,
                                     QuestionId::StartUpLastDescription}));
  EXPECT_EQ(model.description.descriptionName(), "sonde.dsc");
}

TEST_F(StartUpTest, OnceAGridIsBuiltActivationsDoNothing) {
  rememberDescription(writeDescription("descriptions", "sonde.dsc"));
  fakes.questions.queue(Answer::Non);
  start();
  // The remembered description is still there and comeBack would ask about it, as in the test
  // above; this flag alone prevents it.
  model.grid.startUpPending = false;  // what the first grid built does
  comeBack();
  EXPECT_EQ(fakes.questions.asked().size(), 1u);
}

TEST_F(StartUpTest, ACommandLinePathWithSpacesIsRebuiltAndOpenedWithoutTheQuestion) {
  // The settings file names another description on purpose: the command line has to win, and
  // without asking.
  rememberDescription(writeDescription("descriptions", "autre.dsc"));
  const std::string path = writeDescription("mes descriptions", "sonde été.dsc");
  // A path with spaces reaches the program as several arguments. Joining them with single spaces
  // and trimming both ends gives back the path, converted from UTF-8 to the internal form that
  // writeDescription returns.
  const std::string commandLine = CommandLinePath(
      {"  " + fakes.home.path().string() + "/mes", "descriptions/sonde", "été.dsc "});
  EXPECT_EQ(commandLine, path);
  start(commandLine);
  EXPECT_TRUE(fakes.questions.asked().empty());
  EXPECT_EQ(model.description.descriptionName(), fromUtf8("sonde été.dsc"));
  EXPECT_EQ(model.controls.caption(Controls::kDescriptionNameLabel), fromUtf8("sonde été.dsc"));
  EXPECT_EQ(model.description.descriptionDirectory(), home() + "mes descriptions/");
  EXPECT_EQ(model.controls.caption(Controls::kLastStartLabel), "01/02/2022 03:04:05");
}

TEST_F(StartUpTest, CommandLinePathJoinsItsArguments) {
  EXPECT_EQ(CommandLinePath({}), "");
  EXPECT_EQ(CommandLinePath({"sonde.dsc"}), "sonde.dsc");
  EXPECT_EQ(CommandLinePath({" a", "b", "c "}), "a b c");
}

TEST_F(StartUpTest, ARelativeCommandLinePathIsFoundFromTheCurrentFolder) {
  writeDescription("descriptions", "sonde.dsc");
  const std::filesystem::path before = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back right after start, ahead of
  // the checks. The directory checked is absolute although the path given was relative.
  std::filesystem::current_path(fakes.home.path());
  start("descriptions/sonde.dsc");
  std::filesystem::current_path(before);
  EXPECT_EQ(model.description.descriptionName(), "sonde.dsc");
  EXPECT_EQ(model.description.descriptionDirectory(), home() + "descriptions/");
}

TEST_F(StartUpTest, AMissingDescriptionIsSkippedSilently) {
  rememberDescription(home() + "parti.dsc");
  start();
  EXPECT_TRUE(fakes.questions.asked().empty());
  EXPECT_FALSE(model.description.descriptionChosen());
  // The second round gives a missing file on the command line instead of in the settings. Neither
  // case may raise a question, not even when the window is activated again.
  CreateMainWindow(model, home() + "absent.dsc");
  comeBack();
  EXPECT_TRUE(fakes.questions.asked().empty());
}

TEST_F(StartUpTest, ThePeriodFileIsAppliedAndItsStepUnitShown) {
  toolkit::WriteTextFile("15/06/2022 06:00:00", periodFile());
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{{2, "15/09/2022 00:00:00"},
                                                                        {3, "00:00:00"},
                                                                        {4, "3 => 92 jours"},
                                                                        {5, "1"},
                                                                        {6, "1"},
                                                                        {7, "2"}})
    toolkit::WriteFileLine(text, periodFile(), n, fakes.questions);
  start();
  EXPECT_EQ(model.grid.period.startText, "15/06/2022 06:00:00");
  EXPECT_EQ(model.controls.caption(Controls::kStartWeekdayLabel), "mercredi");
  EXPECT_EQ(model.controls.caption(Controls::kEndWeekdayLabel), "jeudi");
  EXPECT_EQ(model.controls.caption(Controls::kLineCountLabel), "3 => 92 jours");
  EXPECT_EQ(model.grid.period.stepUnit, grid::kUnitMonth);
  EXPECT_EQ(model.grid.period.strictDateTest, 1);
  // Unit 2 is the month, so the step is a count: the spin box appears with the label mois and the
  // time picker is hidden.
  EXPECT_TRUE(model.controls.visible(Controls::kStepCountSpinBox));
  EXPECT_EQ(model.controls.caption(Controls::kStepUnitLabel), "mois");
  EXPECT_FALSE(model.controls.visible(Controls::kStepTimePicker));
}

TEST_F(StartUpTest, ABadNumberInThePeriodFileStopsTheSequenceWithTheErrorReport) {
  rememberDescription(writeDescription("descriptions", "sonde.dsc"));
  toolkit::WriteTextFile("15/06/2022 06:00:00", periodFile());
  toolkit::WriteFileLine("un", periodFile(), 5, fakes.questions);
  start();
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::HandlerFailed});
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{"'un' n'est pas une valeur entière correcte (ligne 5 de " +
                                     toUtf8(periodFile()) + ")"});
  EXPECT_EQ(model.grid.period.startText, "15/06/2022 06:00:00");
  EXPECT_FALSE(model.description.descriptionChosen()) << "the sequence stopped before it";
  EXPECT_TRUE(model.grid.startUpPending);
}

// --- Leaving ----------------------------------------------------------------

struct LeaveTest : StartUpTest {
  // Opens the description as a user would, then clears the questions so that the tests see only
  // those asked on leaving. The home then holds five entries: the descriptions folder, varek.prm
  // and three working files.
  void openDescription() {
    rememberDescription(writeDescription("descriptions", "sonde.dsc"));
    fakes.questions.queue(Answer::Oui);
    start();
    fakes.questions.clear();
    for (const char* name : {"~tmp.txt", "~presse-papier.ppp", "~résultats.txt"})
      fakes.home.writeFile(name, "x");
  }
  std::string descriptionFile() const { return home() + "descriptions/sonde.dsc"; }
  std::string descriptionText() const {
    std::string bytes;
    toolkit::ReadWholeFile(descriptionFile(), bytes);
    return bytes;
  }
};

TEST_F(LeaveTest, OuiWritesTheDescriptionAndDeletesTheWorkingFiles) {
  openDescription();
  fakes.questions.queue(Answer::Oui);
  EXPECT_TRUE(LeaveProgram(model));
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{"Quitter  ?\n"});
  // The pointer is moved once, even though a single question is asked and nothing has changed.
  EXPECT_EQ(fakes.screen.pointerMoves, (std::vector<std::pair<int, int>>{{940, 540}}));
  EXPECT_NE(descriptionText().find("Edit_min_na.text= -50\r\n"), std::string::npos);
  EXPECT_EQ(test::NamesIn(fakes.home.path()),
            (std::vector<std::string>{"descriptions", "varek.prm"}))
      << "no period file without a change of the period";
}

TEST_F(LeaveTest, ChangesAreWrittenWithoutAQuestion) {
  openDescription();
  model.description.setValue(fields::Edit_max_na, "99");
  model.description.markModified();
  StepCountChanged(model, 4);
  fakes.questions.queue(Answer::Oui);
  EXPECT_TRUE(LeaveProgram(model));
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::LeaveConfirm});
  EXPECT_NE(descriptionText().find("Edit_max_na.text= 99\r\n"), std::string::npos);
  EXPECT_EQ(toolkit::ReadFileLine(periodFile(), 5), "4");
  // Both marks are cleared once their files are written, so the same changes do not count as
  // pending any more.
  EXPECT_FALSE(model.grid.periodModified);
  EXPECT_FALSE(model.description.descriptionModified());
  EXPECT_EQ(test::NamesIn(fakes.home.path()),
            (std::vector<std::string>{"descriptions", "varek.2dt", "varek.prm"}));
}

TEST_F(LeaveTest, NonKeepsTheProgramRunningAndWritesNothing) {
  openDescription();
  model.description.setValue(fields::Edit_max_na, "99");
  model.description.markModified();
  fakes.questions.queue(Answer::Non);
  EXPECT_FALSE(LeaveProgram(model));
  EXPECT_EQ(descriptionText().find("Edit_max_na.text= 99"), std::string::npos);
  // The change stays marked, so a later attempt to leave can still write it. All five entries from
  // openDescription remain, and no period file joins them.
  EXPECT_TRUE(model.description.descriptionModified());
  EXPECT_EQ(test::NamesIn(fakes.home.path()).size(), 5u) << "the working files stay";
}

struct ClipboardLeaveTest : LeaveTest {
  // Makes the clipboard the source while a description named for ordinary files is open, which
  // brings up the extra question on leaving. The proposed name adds the mask and the column
  // separator to the current one: sonde.dsc with ppp and separator 0 becomes sonde_(ppp Tab).dsc.
  void useClipboard() {
    openDescription();
    model.input.sourceKind = input::TSourceKind::Clipboard;
    model.description.setValue(fields::Edit_masque, "ppp");
    model.description.setValue(fields::RadioGroup_separateur_colonne, "0");
  }
  static std::string question() {
    return "avant de quitter, enregistrer une description propre au Presse-Papier ?\n\n"
           " (Non) actuelle : sonde.dsc\n\n (Oui) proposée : sonde_(ppp Tab).dsc\n\n"
           "  (Annuler)  = retour";
  }
};

TEST_F(ClipboardLeaveTest, AnnulerKeepsTheProgramRunningWithoutAskingToLeave) {
  useClipboard();
  fakes.questions.queue(Answer::Annuler);
  EXPECT_FALSE(LeaveProgram(model));
  // One question only: Annuler ends the attempt before the confirmation is reached, and the name
  // is unchanged.
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{question()});
  EXPECT_EQ(model.description.descriptionName(), "sonde.dsc");
}

TEST_F(ClipboardLeaveTest, OuiSavesUnderTheProposedName) {
  useClipboard();
  // Answers are used in the order queued: the first settles the description's name, the second
  // confirms leaving.
  fakes.questions.queue(Answer::Oui).queue(Answer::Oui);
  EXPECT_TRUE(LeaveProgram(model));
  EXPECT_EQ(
      fakes.questions.askedIds(),
      (std::vector<QuestionId>{QuestionId::LeaveClipboardDescription, QuestionId::LeaveConfirm}));
  EXPECT_EQ(fakes.questions.askedTexts()[0], question());
  // The new file goes into the folder of the current description, not into the home.
  EXPECT_TRUE(std::filesystem::exists(fakes.home.path() / "descriptions" / "sonde_(ppp Tab).dsc"));
}

TEST_F(ClipboardLeaveTest, NonKeepsTheNameAndWritesTheDescription) {
  useClipboard();
  fakes.questions.queue(Answer::Non).queue(Answer::Oui);
  EXPECT_TRUE(LeaveProgram(model));
  EXPECT_EQ(model.description.descriptionName(), "sonde.dsc");
  // Non refuses only the new name. The mask set by useClipboard is still written, into sonde.dsc.
  EXPECT_NE(descriptionText().find("Edit_masque.text= ppp\r\n"), std::string::npos);
}

TEST_F(ClipboardLeaveTest, ADescriptionOfTheClipboardIsNotAskedAbout) {
  useClipboard();
  // With a name that already carries the clipboard's ending there is nothing to propose, so the
  // confirmation is the only question.
  model.description.setDescriptionName("ppp_(ppp Tab).dsc");
  fakes.questions.queue(Answer::Non);
  EXPECT_FALSE(LeaveProgram(model));
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::LeaveConfirm});
}

// --- Keys -------------------------------------------------------------------

TEST_F(LeaveTest, EscapeLeavesAndAnyKeyIsNoted) {
  openDescription();
  KeyPressed(model);
  EXPECT_TRUE(model.run.keyPressed);
  // KeyReleased returns true only when the program is to end. These two keys return false without
  // a question.
  EXPECT_FALSE(KeyReleased(model, Key::Other));
  EXPECT_FALSE(KeyReleased(model, Key::Delete));
  EXPECT_TRUE(fakes.questions.asked().empty());
  fakes.questions.queue(Answer::Non).queue(Answer::Oui);
  // Escape takes the same path as leaving by the window: Non keeps the program running, and a
  // second press asks afresh and ends it with Oui.
  EXPECT_FALSE(KeyReleased(model, Key::Escape));
  EXPECT_TRUE(KeyReleased(model, Key::Escape));
  EXPECT_EQ(fakes.questions.askedIds(),
            (std::vector<QuestionId>{QuestionId::LeaveConfirm, QuestionId::LeaveConfirm}));
}

}  // namespace
}  // namespace varek::app
