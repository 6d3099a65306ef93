// The whole job through the real window, offscreen: the example description
// opened, the three numbered buttons pressed through their widgets, every
// question answered by the scripted box; the result file must be the one
// varek-batch writes for the same description and period, byte for byte.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <sstream>

#include "cli/batch_run.h"
#include "description/description_file.h"
#include "platform/decimal_separator.h"
#include "support/fake_ports.h"
#include "support/qt_application.h"
#include "toolkit/cp1252.h"
#include "toolkit/native_files.h"
#include "ui/main_window.h"

namespace varek::ui {
namespace {

namespace fs = std::filesystem;
namespace fields = description::fields;
using toolkit::Controls;

// A failed read is recorded as a test failure naming the file, and the bytes are still returned.
// Two unreadable files may therefore compare equal, but the test fails all the same.
std::string bytesOf(const fs::path& file) {
  std::string bytes;
  EXPECT_TRUE(toolkit::ReadWholeFile(toolkit::InternalPath(file), bytes)) << file;
  return bytes;
}

// The description's directory fields are filled with a closing slash, in the toolkit's internal
// path form.
std::string directoryText(const fs::path& folder) {
  return toolkit::InternalPath(folder) + "/";
}

struct WholeJobTest : ::testing::Test {
  // Member order matters: Qt widgets need the application object before they are built, so this
  // comes first and is destroyed last. `example` reads `fakes.home`, and `window` is built on
  // `*model`, so it must be destroyed before the model.
  test::QtFirst qtFirst;
  test::FakePorts fakes;
  fs::path example = fakes.home.path() / "exemple";
  std::unique_ptr<app::MainWindowModel> model;
  std::unique_ptr<MainWindow> window;

  WholeJobTest() {
    // The example family, copied: a run never writes beside the repository's files.
    fs::create_directories(example / "data");
    fs::copy_file(fs::path(VAREK_EXAMPLES) / "stations.dsc", example / "stations.dsc");
    // The iterator does not descend into subfolders and copy_file throws on a directory, so the
    // example's data folder has to stay flat.
    for (const auto& file : fs::directory_iterator(fs::path(VAREK_EXAMPLES) / "data"))
      fs::copy_file(file.path(), example / "data" / file.path().filename());
    // The two runs write into separate folders, so neither can overwrite the other's result and
    // the listing of "fenetre" shows the window's files alone.
    fs::create_directories(fakes.home.path() / "fenetre");
    fs::create_directories(fakes.home.path() / "batch");
    // RunBatch is not given these fakes, so the window's side takes the locale's separator to keep
    // the two results comparable byte for byte.
    fakes.decimalSeparator = platform::localeDecimalSeparator();
    model = std::make_unique<app::MainWindowModel>(fakes.ports(), fakes.home.text() + "varek");
    window = std::make_unique<MainWindow>(*model);
  }

  // The description as the window opens it, its directories made absolute
  // as varek-batch's --data-dir and --output-dir make them; the period of
  // its last run.
  void openExample() {
    auto& description = model->description;
    description.setDescriptionName("stations.dsc");
    description.setValue(fields::dossier_description, directoryText(example));
    ASSERT_EQ(description::ReadDescriptionFile(description, model->ports, model->log, *model),
              description::DescriptionFileOutcome::Done);
    // Set after the read, so that values coming from the file cannot replace these two
    // directories.
    description.setValue(fields::dossier_choisi, directoryText(example / "data"));
    description.setValue(fields::dossier_choisi_sortie,
                         directoryText(fakes.home.path() / "fenetre"));
    model->refreshSource(description);
    auto& period = model->grid.period;
    period.startText = description.value(fields::Label_min_dsc);
    period.endText = description.value(fields::Label_max_dsc);
    period.stepUnit = grid::kUnitTime;
    // The step is a fraction of a day: 1/24 is one hour, shown as 01:00:00 in the question, and
    // three days give 3 x 24 = 72 dates.
    period.stepTime = 1.0 / 24;
    // The model was changed directly, not through the widgets, so they are brought up to date
    // before any press.
    window->binder().render();
  }

  QPushButton* button(toolkit::ControlName name) {
    const QString objectName =
        QString::fromLatin1(name.text().data(), static_cast<qsizetype>(name.text().size()));
    // findChild searches the whole widget tree by type and object name and gives null when nothing
    // matches; the caller asserts on the pointers before clicking.
    auto* found = window->findChild<QPushButton*>(objectName);
    EXPECT_NE(found, nullptr) << name.text();
    return found;
  }

  // varek-batch on the same description, in this process: its result file.
  fs::path batchResult() {
    cli::BatchOptions options;
    options.descriptionPath = (example / "stations.dsc").string();
    options.dataDirectory = (example / "data").string();
    options.outputDirectory = (fakes.home.path() / "batch").string();
    options.quiet = true;
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunBatch(options, fakes.home.text() + "varek-batch", out, err),
              cli::kResultWritten)
        << err.str();
    // The path is the last line printed: "a\nb.txt\n" loses its final newline, then yields
    // "b.txt". With a single line, rfind returns npos, and npos + 1 wraps to 0, which keeps the
    // whole text.
    std::string path = out.str();
    while (!path.empty() && path.back() == '\n') path.pop_back();
    return fs::path(path.substr(path.rfind('\n') + 1));
  }
};

TEST_F(WholeJobTest, TheThreeButtonsWriteTheResultVarekBatchWrites) {
  openExample();
  QPushButton* listing = button(Controls::kListingButton);
  QPushButton* grid = button(Controls::kGridButton);
  QPushButton* process = button(Controls::kProcessButton);
  ASSERT_TRUE(listing && grid && process);

  QTest::mouseClick(listing, Qt::LeftButton);
  EXPECT_EQ(model->input.fileTable.fileRowCount(), 6);
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label_nb_fic"))->text(),
            QStringLiteral("6 fichiers"));
  // Queued before the click, because mouseClick returns only after the button's handler has run,
  // and the question is asked inside it.
  fakes.questions.queue(platform::Answer::Oui);
  QTest::mouseClick(grid, Qt::LeftButton);
  EXPECT_FALSE(model->grid.grid.empty());

  // During the run the window redraws (the file table fills in file by
  // file), and a second press of the button starts nothing.
  QAbstractItemModel* table =
      window->findChild<QTableView*>(QStringLiteral("StringGrid1"))->model();
  const QModelIndex extracted = table->index(0, input::kColExtracted);
  QString extractedDuringTheRun;
  bool pressedAgain = false;
  // Called from within the run started by the click below, so the second press arrives while the
  // first is still being handled. The flag is set before that press, so a nested pump cannot press
  // again. Each pump overwrites the cell's text, leaving the last value seen while processing was
  // active.
  fakes.pump.onPump = [&] {
    window->binder().render();
    if (!model->run.processingActive) return;
    extractedDuringTheRun = table->data(extracted).toString();
    if (!pressedAgain) {
      pressedAgain = true;
      QTest::mouseClick(process, Qt::LeftButton);
    }
  };
  QTest::mouseClick(process, Qt::LeftButton);
  // The lambda refers to locals of this test, while the fixture's fakes outlive them.
  fakes.pump.onPump = nullptr;
  EXPECT_TRUE(pressedAgain);
  // One file's share of the total reported below: 864 / 6 = 144.
  EXPECT_EQ(extractedDuringTheRun.trimmed(), QStringLiteral("144"));
  EXPECT_EQ(test::NamesIn(fakes.home.path() / "fenetre"),
            (std::vector<std::string>{"stations.txt", "stations.txt.TXT"}))
      << "one run: one result and its tracking file";

  // The whole sequence is compared, so an extra question, such as one from a second run, would
  // fail here too.
  EXPECT_EQ(
      fakes.questions.askedTexts(),
      (std::vector<std::string>{
          " Créer une nouvelle liste de dates régulières ? \n\n\n du 01/03/2024 00:00:00\n\n"
          " au 04/03/2024 00:00:00\n\n au pas de 01:00:00\n\n => 72 dates => 3 jours\n\n",
          "3- TRAITEMENT EFFECTUÉ  (méthode : moyenne des n mesures OK) station( Nord )\n\n"
          "     864 lignes extraites\n\n     73 lignes     x     5 colonnes attendues\n\n"
          " station( Nord )\n\nstations.txt <- Données horodatée régulières ( copiées dans le "
          "presse-papier )\n\nstations.txt.TXT <- fenêtre de suivi dans le répertoire : " +
              (fakes.home.path() / "fenetre").string() +
              "/\n\n    (le fichier de description est également enregistré), durée totale =  0 "
              "s"}));

  const fs::path windowResult = toolkit::NativePath(model->results.resultPath);
  EXPECT_EQ(bytesOf(windowResult), bytesOf(batchResult()));
}

}  // namespace
}  // namespace varek::ui
