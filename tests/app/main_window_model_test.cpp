/*
 * Drives the main window model through fake ports and checks the tracking log heading, the
 * reporting of failures, the save question and the files written by the results writer. Answers
 * are queued before the call that asks for them; afterwards the fakes hold the question texts, and
 * the written files are read back from the fake home directory. The results tests extend the basic
 * fixture with an output directory, an output name and an active run.
 */
#include "app/main_window_model.h"

#include <gtest/gtest.h>

#include "description/description_file.h"
#include "engine/results_output.h"
#include "support/fake_ports.h"
#include "toolkit/cp1252.h"
#include "toolkit/errors.h"
#include "toolkit/native_files.h"

namespace varek::app {

namespace fields = description::fields;
namespace {

using platform::Answer;
using toolkit::fromUtf8;

// The fakes are declared before the model because members are built in declaration order and the
// model takes its ports from them.
struct ModelTest : ::testing::Test {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  // Plain concatenation, so the home text has to end with a separator for the path to fall inside
  // the directory.
  std::string descriptionFile() const { return fakes.home.text() + "sonde.dsc"; }
  void chooseDescription() {
    model.description.setValue(fields::dossier_description, fakes.home.text());
    model.description.setDescriptionName("sonde.dsc");
  }
};

TEST_F(ModelTest, TheTrackingLogOpensWithTheTitleAndTheDecimalSeparator) {
  for (const char separator : {',', '.'}) {
    fakes.decimalSeparator = separator;
    MainWindowModel fresh(fakes.ports(), "/opt/varek/varek");
    // This line must be gone afterwards: the expected list begins with the title, so starting the
    // log drops earlier lines.
    fresh.log.AddTrackingLine("before");
    fresh.StartTrackingLog();
    const std::string name = separator == ',' ? " virgule" : " point";
    EXPECT_EQ(fresh.log.lines(),
              (std::vector<std::string>{
                  fromUtf8("V a r e k  -  séries temporelles régulières de mesures  v7.4"), "",
                  std::string("ORDINATEUR  DecimalSeparator  ") + separator + "  " + name}));
  }
}

TEST_F(ModelTest, AFailureNoOperationExpectsIsReportedAndTheProgramGoesOn) {
  EXPECT_FALSE(model.runHandler([] { throw toolkit::FileError("impossible"); }));
  EXPECT_TRUE(model.runHandler([] {}));
  // Stops the test here if nothing was asked, since the next line reads the first element.
  ASSERT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{"impossible"});
  EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Error);
}

TEST_F(ModelTest, EnregistrerAsksThenWritesTheModifiedDescription) {
  chooseDescription();
  model.description.setValue(fields::RadioGroup_avec_sans_intitule, "1");
  model.description.markModified();
  fakes.questions.queue(Answer::Oui);
  model.SaveDescription();
  EXPECT_EQ(
      fakes.questions.askedTexts(),
      std::vector<std::string>{" Enregistrer les modifications de la description de données  \n\n"
                               "  dans le répertoire <" +
                               toolkit::toUtf8(fakes.home.text()) + ">   ?   \n\nsonde.dsc\n\n "});
  std::string written;
  ASSERT_TRUE(toolkit::ReadWholeFile(descriptionFile(), written));
  // Including the line ending makes the match cover the whole value, so a number that merely
  // starts with 0 fails.
  EXPECT_NE(written.find("Edit_num_ligne_intitule_col.text= 0\r\n"), std::string::npos)
      << "\"sans\" stores heading line 0";
  EXPECT_FALSE(model.description.descriptionModified());
}

TEST_F(ModelTest, EnregistrerAnsweredNonWritesNothingAndClearsTheModifiedState) {
  chooseDescription();
  model.description.markModified();
  fakes.questions.queue(Answer::Non);
  model.SaveDescription();
  // Non drops the modified state as well, although no file was created.
  EXPECT_FALSE(model.description.descriptionModified());
  std::string written;
  EXPECT_FALSE(toolkit::ReadWholeFile(descriptionFile(), written));
}

// The results writer of a run: the result and tracking files in the
// description's output directory.
struct ResultsWriterTest : ModelTest {
  ResultsWriterTest() {
    chooseDescription();
    model.description.setValue(fields::dossier_choisi_sortie, fakes.home.text());
    model.description.setValue(fields::Edit_nom_fic_sortie, "R");
    model.run.processingActive = true;
    model.run.runStartTime = fakes.clock.now();
  }
  // Running inside the handler turns a write failure into false plus a recorded error question,
  // instead of an exception that ends the test.
  bool writeResults() {
    return model.runHandler([this] {
      auto context = model.engineContext();
      engine::WriteResults(context);
    });
  }
};

TEST_F(ResultsWriterTest, ARunWritesTheModifiedDescriptionWithoutAskingEnregistrer) {
  model.description.markModified();
  ASSERT_TRUE(writeResults());
  // The final message only: no "Enregistrer" question in the middle of writing.
  ASSERT_EQ(fakes.questions.askedTexts().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(fakes.questions.askedTexts()[0].rfind("3- TRAITEMENT EFFECTUÉ", 0), 0u);
  std::string written;
  EXPECT_TRUE(toolkit::ReadWholeFile(descriptionFile(), written));
  EXPECT_NE(written.find("Edit_nom_fic_sortie.text= R\r\n"), std::string::npos);
  EXPECT_FALSE(model.description.descriptionModified());
}

TEST_F(ResultsWriterTest, OutsideARunTheDescriptionIsWrittenWithoutAskingEnregistrer) {
  // Undoes the fixture's active run: the description is still written, but the final message no
  // longer appears.
  model.run.processingActive = false;
  ASSERT_TRUE(writeResults());
  EXPECT_TRUE(fakes.questions.askedTexts().empty());
  std::string written;
  EXPECT_TRUE(toolkit::ReadWholeFile(descriptionFile(), written));
}

TEST_F(ResultsWriterTest, AResultThatCannotBeWrittenIsReportedWithTheSystemsReason) {
  // 300 characters exceed the 255 that common file systems accept for a name, so creating the file
  // fails although the directory exists.
  const std::string name(300, 'R');
  model.description.setValue(fields::Edit_nom_fic_sortie, name);
  EXPECT_FALSE(writeResults());
  // Built with the toolkit's own function, so the expected text follows the system's wording.
  const std::string reason =
      toolkit::toUtf8(toolkit::SystemReason(std::make_error_code(std::errc::filename_too_long)));
  EXPECT_EQ(
      fakes.questions.askedTexts(),
      std::vector<std::string>{"Impossible de créer ou d'écrire le fichier <" +
                               toolkit::toUtf8(fakes.home.text()) + name + ".txt> : " + reason});
  EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Error);
  EXPECT_TRUE(model.results.resultPath.empty());
}

}  // namespace
}  // namespace varek::app
