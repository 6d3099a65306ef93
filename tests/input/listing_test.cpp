#include "input/listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "input/pre_read.h"
#include "support/input_world.h"
#include "support/row_name.h"
#include "support/test_data.h"
#include "support/world_test.h"
#include "toolkit/errors.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using platform::Answer;
using test::InputWorld;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;
using Row = std::vector<std::string>;

std::filesystem::path FixtureDirectory(const std::string& name) {
  return test::TestDataPath("input/listing") / name;
}

class ListingTest : public test::InputWorldTest {
 protected:
  test::ScriptedEventPump& pump = world.fakes.pump;
  InputContext& context = world.context;

  // The fixture's files become the data directory.
  std::string useFixture(const std::string& name) {
    const std::string directory = world.useDataDirectory();
    std::filesystem::copy(FixtureDirectory(name), toolkit::NativePath(directory),
                          std::filesystem::copy_options::recursive);
    return directory;
  }
  // The description of the semicolon fixture: headings on line 1, data from
  // line 2, one date-time column.
  void describeSemicolonFiles() {
    set(fields::Edit_masque, "csv");
    set(fields::RadioGroup_separateur_colonne, "2");
    set(fields::Edit_format_datetime_mesure, "aaaa_mm_jj_hh_mn_ss");
    set(fields::CheckBox_prelire_tous, "true");
  }
  Row row(int n) const {
    Row cells;
    for (const std::string& cell : world.input.fileTable.row(n)) cells.push_back(toUtf8(cell));
    return cells;
  }
  std::string caption(toolkit::ControlName name) const {
    return toUtf8(world.controls.caption(name));
  }
  std::string firstDate(int n) const {
    return toUtf8(world.input.fileTable.cell(n, kColFirstDate));
  }
  // Marks row n of a table of `rows` rows, as left by an earlier listing.
  void markRow(int rows, int n) {
    world.input.fileTable.resizeRows(rows + 1);
    world.input.fileTable.setCell(n, kColMark, "x");
  }
};

// --- A whole listing, cell for cell ---------------------------------------------

TEST_F(ListingTest, ListsTheMatchingFilesOfTheTreeCellForCell) {
  const std::string directory = useFixture("semicolon");
  describeSemicolonFiles();
  set(fields::CheckBox_recursif, "true");
  set(fields::Edit_f_station, "1");
  set(fields::Edit_f_date_fichier, "aaaammjj,2");

  RunListing(context);

  EXPECT_TRUE(world.fakes.questions.asked().empty());
  // The sub-directory's file comes where "2021" sorts; "~copie..." and the
  // ".txt" file are not listed.
  ASSERT_EQ(world.input.fileTable.rowCount(), 4);
  EXPECT_EQ(row(1),
            (Row{"1", "Est_20210310.csv", "2021/", "Est", "2021/03/10", " 0", "10/03/2021 12:00:00",
                 "12/03/2021 06:00:00", "3", " ---", " ---", "00:00:00", " ---", " 3", " -", ""}));
  EXPECT_EQ(row(2),
            (Row{"2", "Nord_20210301.csv", "", "Nord", "2021/03/01", " 0", "28/02/2021 23:40:00",
                 "01/03/2021 00:20:00", "3", " ---", " ---", "00:00:00", " ---", " 3", " -", ""}));
  // Trailing blank lines are not data lines.
  EXPECT_EQ(row(3),
            (Row{"3", "Sud_20210305.csv", "", "Sud", "2021/03/05", " 0", "05/03/2021 06:00:00",
                 "05/03/2021 06:30:00", "4", " ---", " ---", "00:00:00", " ---", " 3", " -", ""}));

  EXPECT_EQ(world.logLines(), (Row{"t0 = 12:00:00", "", "1  Est_20210310.csv -> 2021/",
                                   "2  Nord_20210301.csv -> ", "3  Sud_20210305.csv -> ", ""}));
  EXPECT_EQ(caption(Controls::kFileCountLabel), "3 fichiers");
  EXPECT_EQ(caption(Controls::kDirectoryCountLabel), "3");
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "taille totale 0 Mo");
  EXPECT_EQ(caption(Controls::kProgressLabel), "Total 0 Mo");
  EXPECT_EQ(caption(Controls::kCurrentFileLabel), "3  Sud_20210305.csv");
  EXPECT_EQ(caption(Controls::kFileNameLabel), "Sud_20210305");
  EXPECT_EQ(caption(Controls::kMeasureCountLabel), "6");
  EXPECT_EQ(caption(Controls::kMeasureColumnsLabel), "2 colonnes de données");
  // The file-name dates span 01/03 to 10/03 whatever the measurements say.
  EXPECT_EQ(caption(Controls::kSmallestDateLabel), "01/03/2021");
  EXPECT_EQ(caption(Controls::kLargestDateLabel), "10/03/2021");
  EXPECT_EQ(world.controls.get(Controls::kSmallestDateLabel).textColour, toolkit::kBlue);
  EXPECT_EQ(world.controls.get(Controls::kLargestDateLabel).textColour, toolkit::kBlue);
  EXPECT_EQ(caption(Controls::kFirstDateTimeLabel), "28/02/2021 23:40:00");
  EXPECT_EQ(caption(Controls::kLastDateTimeLabel), "12/03/2021 06:00:00");
  EXPECT_FALSE(world.controls.visible(Controls::kWaitLabel));
  EXPECT_FALSE(world.controls.busyCursor);
  EXPECT_EQ(world.controls.get(Controls::kStopButton).textColour, toolkit::kBlack);
  EXPECT_EQ(caption(Controls::kListingButton), "1- Valider et Lister les fichiers   csv");
  EXPECT_EQ(caption(Controls::kSelectedNamesLabel), "---");
  EXPECT_TRUE(world.input.fileTable.headingRowFixed);
  EXPECT_FALSE(world.input.fileTable.covered);
  EXPECT_EQ(world.input.fileTable.currentRow, 3);
  EXPECT_EQ(world.input.fileCount, 3);

  const TFileLayout& layout = world.input.layout;
  EXPECT_EQ(layout.firstDataLine, 1);
  EXPECT_EQ(layout.lastDataLine, 4);
  EXPECT_EQ(layout.headingLine, 0);
  EXPECT_EQ(layout.startTagLine, 0);
  EXPECT_EQ(layout.measureColumnCount, 2);
  EXPECT_EQ(layout.dateColumnCount, 1);
  EXPECT_EQ(layout.effectiveSeparator, ';');
}

TEST_F(ListingTest, WithoutFileNameDatesTheDateLabelsShowRed) {
  useFixture("semicolon");
  describeSemicolonFiles();
  RunListing(context);

  ASSERT_EQ(world.input.fileTable.rowCount(), 3);
  EXPECT_EQ(row(1)[kColFileNameDate], "");
  EXPECT_EQ(row(1)[kColStation], "");
  // Smallest at the listing's time, largest at 01/01/1900: neither moved.
  EXPECT_EQ(caption(Controls::kSmallestDateLabel), "01/01/2022 12:00:00");
  EXPECT_EQ(caption(Controls::kLargestDateLabel), "01/01/1900");
  EXPECT_EQ(world.controls.get(Controls::kSmallestDateLabel).textColour, toolkit::kRed);
  EXPECT_EQ(world.controls.get(Controls::kLargestDateLabel).textColour, toolkit::kRed);
}

// --- The layouts of the fixtures ------------------------------------------------

struct LayoutRow {
  const char* name;
  const char* fixture;
  std::vector<std::pair<description::Field, const char*>> fields;
  Row cells;                // columns 0 to 14 of row 1
  std::string bufferLine;   // the first data line as the buffer holds it (UTF-8)
  std::string previewLine;  // the same line in the preview
};

class ListingLayouts : public ListingTest, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(ListingLayouts, FillTheRowFromTheirPreRead) {
  const LayoutRow& param = GetParam();
  useFixture(param.fixture);
  set(fields::CheckBox_prelire_tous, "true");
  for (const auto& [key, value] : param.fields) set(key, value);

  RunListing(context);

  EXPECT_TRUE(world.fakes.questions.asked().empty());
  ASSERT_EQ(world.input.fileTable.rowCount(), 2);
  Row cells = row(1);
  cells.pop_back();  // the mark
  EXPECT_EQ(cells, param.cells);
  const int first = world.input.layout.firstDataLine;
  ASSERT_GE(first, 0);
  EXPECT_EQ(toUtf8(world.input.preReadBuffer.at(static_cast<size_t>(first))), param.bufferLine);
  EXPECT_EQ(toUtf8(world.input.previewLines.at(static_cast<size_t>(first))), param.previewLine);
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "taille totale 0 Mo");
}

// Listed as a file too large to load whole (read in blocks of 3 bytes, a
// head of 16), the row, the labels, the log and the data lines are those of
// the whole file, and no working copy is written.
TEST_P(ListingLayouts, ALargeFileListsAsTheWholeFileWithoutWorkingCopies) {
  const LayoutRow& param = GetParam();
  useFixture(param.fixture);
  set(fields::CheckBox_prelire_tous, "true");
  for (const auto& [key, value] : param.fields) set(key, value);
  const toolkit::ControlName labels[] = {
      Controls::kMeasureCountLabel, Controls::kMeasureColumnsLabel, Controls::kFirstDateTimeLabel,
      Controls::kLastDateTimeLabel, Controls::kHeadingsField};
  const auto listing = [&] {
    const size_t logStart = world.log.lines().size();
    RunListing(context);
    const std::vector<std::string> log = world.logLines();
    std::vector<std::string> seen(log.begin() + static_cast<long>(logStart), log.end());
    for (const toolkit::ControlName label : labels) seen.push_back(caption(label));
    Row cells = row(1);
    seen.insert(seen.end(), cells.begin(), cells.end());
    const TFileLayout& layout = world.input.layout;
    for (const int fact : {layout.firstDataLine, layout.lastDataLine, layout.startTagLine,
                           layout.headingLine, layout.measureColumnCount})
      seen.push_back(std::to_string(fact));
    seen.push_back(toUtf8(PreReadLine(world.input, layout.firstDataLine)));
    seen.push_back(toUtf8(PreReadLine(world.input, layout.lastDataLine)));
    return seen;
  };
  const std::vector<std::string> whole = listing();
  for (const char* name : {"~tmp.txt", "~tmp0.txt", "~tmp1.txt"})
    std::filesystem::remove(toolkit::NativePath(WorkingFilePath(context.ports, name)));

  world.input.readingLimits.wholeFileBytes = 0;
  world.input.readingLimits.blockBytes = 3;
  world.input.readingLimits.headBytes = 16;
  world.input.readingLimits.checkpointLines = 2;
  EXPECT_EQ(listing(), whole);
  EXPECT_TRUE(world.input.largeFile.active);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
  for (const char* name : {"~tmp.txt", "~tmp0.txt", "~tmp1.txt"})
    EXPECT_FALSE(std::filesystem::exists(toolkit::NativePath(WorkingFilePath(context.ports, name))))
        << name;
  // The buffer box holds the head only; the preview shows it.
  const size_t head = world.input.preReadBuffer.size();
  EXPECT_LT(head, static_cast<size_t>(PreReadLineCount(world.input)));
  EXPECT_EQ(world.input.previewLines.size(), std::min<size_t>(head, 21) + 3);
}

const LayoutRow kLayoutRows[] = {
    {"tab_two_columns_headings_on_line_3",
     "tab",
     {{fields::Edit_masque, "txt"},
      {fields::RadioGroup_separateur_colonne, "0"},
      {fields::Edit_num_ligne_intitule_col, "3"},
      {fields::Edit_num_ligne_donnee, "4"},
      {fields::RadioGroup_datetime_nb_col, "1"},
      {fields::Edit_num_col_date, "1"},
      {fields::Edit_num_col_time, "2"},
      {fields::Edit_format_date_mesure_seule, "jj/mm/aaaa"},
      {fields::Edit_format_time_mesure_seul, "hh:mn:ss"}},
     {"1", "Tab_A.txt", "", "", "", " 0", "01/03/2021 10:00:00", "01/03/2021 10:30:00", "3", " ---",
      " ---", "00:00:00", " ---", " 4", " 3"},
     "01/03/2021;10:00:00;1.25;8.5",
     "01/03/2021\t10:00:00\t1.25\t8.5"},
    {"space_two_columns_without_headings",
     "space",
     {{fields::Edit_masque, "dat"},
      {fields::RadioGroup_separateur_colonne, "1"},
      {fields::RadioGroup_avec_sans_intitule, "1"},
      {fields::Edit_num_ligne_donnee, "1"},
      {fields::RadioGroup_datetime_nb_col, "1"},
      {fields::Edit_num_col_date, "1"},
      {fields::Edit_num_col_time, "2"},
      {fields::Edit_format_date_mesure_seule, "aaaa-mm-jj"},
      {fields::Edit_format_time_mesure_seul, "hh:mn:ss"}},
     {"1", "Espace_1.dat", "", "", "", " 0", "01/03/2021 10:00:00", "01/03/2021 10:30:00", "3",
      " ---", " ---", "00:00:00", " ---", " 4", " -"},
     "2021-03-01 10:00:00 1.25 8.5",
     "2021-03-01 10:00:00 1.25 8.5"},
    {"comma_one_column",
     "comma",
     {{fields::Edit_masque, "csv"},
      {fields::RadioGroup_separateur_colonne, "3"},
      {fields::Edit_format_datetime_mesure, "aaaa_mm_jj_hh_mn_ss"}},
     {"1", "Virgule.csv", "", "", "", " 0", "01/03/2021 10:00:00", "01/03/2021 12:00:00", "3",
      " ---", " ---", "00:00:00", " ---", " 2", " -"},
     "2021-03-01 10:00:00,0.2",
     "2021-03-01 10:00:00,0.2"},
    {"tags_heading_after_the_start_tag",
     "tags",
     {{fields::Edit_masque, "mon"},
      {fields::RadioGroup_separateur_colonne, "2"},
      {fields::RadioGroup_numlig_balise, "1"},
      {fields::Edit_balise_deb, "[Data]"},
      {fields::Edit_balise_fin, "END"},
      {fields::Edit_num_ligne_intitule_col, "2"},
      {fields::Edit_num_ligne_donnee, "3"},
      {fields::Edit_format_datetime_mesure, "aaaa_mm_jj_hh_mn_ss"}},
     {"1", "Diver.mon", "", "", "", " 0", "01/03/2021 10:00:00", "01/03/2021 10:10:00", "2", " ---",
      " ---", "00:00:00", " ---", " 2", " 4"},
     "2021-03-01 10:00:00;1,1",
     "2021-03-01 10:00:00\t1,1"},
    {"nul_byte_in_a_data_line",
     "nul",
     {{fields::Edit_masque, "csv"},
      {fields::RadioGroup_separateur_colonne, "2"},
      {fields::Edit_format_datetime_mesure, "aaaa_mm_jj_hh_mn_ss"}},
     {"1", "Nul.csv", "", "", "", " 0", "01/03/2021 10:00:00", "01/03/2021 10:20:00", "3", " ---",
      " ---", "00:00:00", " ---", " 2", " -"},
     "2021-03-01 10:00:00;1\x01"
     "2",
     "2021-03-01 10:00:00\t1\x01"
     "2"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, ListingLayouts, ::testing::ValuesIn(kLayoutRows),
                         test::RowName());

TEST_F(ListingTest, TagModeFindsTheTagLines) {
  useFixture("tags");
  set(fields::Edit_masque, "mon");
  set(fields::RadioGroup_separateur_colonne, "2");
  set(fields::RadioGroup_numlig_balise, "1");
  set(fields::Edit_balise_deb, "[Data]");
  set(fields::Edit_balise_fin, "END");
  set(fields::Edit_num_ligne_intitule_col, "2");
  set(fields::Edit_num_ligne_donnee, "3");
  set(fields::Edit_format_datetime_mesure, "aaaa_mm_jj_hh_mn_ss");
  RunListing(context);

  const TFileLayout& layout = world.input.layout;
  EXPECT_EQ(layout.startTagLine, 2);
  EXPECT_EQ(layout.headingLine, 3);
  EXPECT_EQ(layout.firstDataLine, 4);
  EXPECT_EQ(layout.lastDataLine, 5);
}

// --- Which files are pre-read ---------------------------------------------------

struct DecisionRow {
  const char* name;
  bool preReadAll;
  int markedRow;  // 0: no mark
  std::vector<std::string> markedFiles;
  int preReadRow;
  std::vector<int> preRead;  // the rows that get their dates
};

class PreReadDecision : public ListingTest, public ::testing::WithParamInterface<DecisionRow> {};

TEST_P(PreReadDecision, FollowsTheOptionTheMarksAndThePreReadRow) {
  const DecisionRow& param = GetParam();
  useFixture("semicolon");
  describeSemicolonFiles();
  set(fields::CheckBox_recursif, "true");
  set(fields::CheckBox_prelire_tous, param.preReadAll ? "true" : "false");
  if (param.markedRow > 0) markRow(3, param.markedRow);
  world.input.markedFiles = param.markedFiles;
  world.input.preReadRow = param.preReadRow;

  RunListing(context);

  ASSERT_EQ(world.input.fileTable.rowCount(), 4);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const bool expected =
        std::find(param.preRead.begin(), param.preRead.end(), n) != param.preRead.end();
    const Row cells = row(n);
    if (expected) {
      EXPECT_NE(cells[kColFirstDate], " ---");
      EXPECT_EQ(cells[kColColumnCount], " 3");
    } else {
      EXPECT_EQ(Row(cells.begin() + kColFirstDate, cells.begin() + kColMark),
                (Row{" ---", " ---", " ---", " ---", " ---", "00:00:00", " ---", " ---", " ---"}));
    }
    // The marks stay with their rows.
    EXPECT_EQ(cells[kColMark], n == param.markedRow ? "x" : "");
  }
}

const DecisionRow kDecisionRows[] = {
    {"all_on_no_mark_reads_every_file", true, 0, {}, 1, {1, 2, 3}},
    {"all_on_one_marked_reads_that_row", true, 2, {}, 1, {2}},
    {"all_on_marked_row_and_first_marked_name", true, 3, {"Est_20210310.csv"}, 2, {1, 3}},
    {"off_reads_the_pre_read_row_only", false, 0, {}, 3, {3}},
    {"off_the_first_marked_name_moves_the_pre_read_row", false, 0, {"Nord_20210301.csv"}, 3, {2}},
};

INSTANTIATE_TEST_SUITE_P(Rows, PreReadDecision, ::testing::ValuesIn(kDecisionRows),
                         test::RowName());

TEST(FindFirstMarkedRow, TakesTheFirstMarkOnlyWhileNoNameIsRemembered) {
  InputWorld world;
  world.input.fileTable.resizeRows(5);
  world.input.preReadRow = 1;
  FindFirstMarkedRow(world.context);
  EXPECT_EQ(world.input.preReadRow, 1);  // no mark: kept

  world.input.fileTable.setCell(3, kColMark, "x");
  world.input.fileTable.setCell(4, kColMark, "x");
  world.input.markedFiles = {"b.csv"};
  FindFirstMarkedRow(world.context);
  EXPECT_EQ(world.input.preReadRow, 1);  // names remembered: kept

  world.input.markedFiles.clear();
  FindFirstMarkedRow(world.context);
  EXPECT_EQ(world.input.preReadRow, 3);
}

// --- Covering a long listing -----------------------------------------------------

struct CoveringRow {
  const char* name;
  int files;
  bool covered;  // the table is hidden while the files are listed
};

// Shown as the pair it is: "(150, false)".
void PrintTo(const CoveringRow& row, std::ostream* out) {
  *out << "(" << row.files << ", " << (row.covered ? "true" : "false") << ")";
}

class CoveringTest : public ListingTest, public ::testing::WithParamInterface<CoveringRow> {};

TEST_P(CoveringTest, HidesTheTableAboveOneHundredAndFiftyFilesWhenNotAllArePreRead) {
  const int files = GetParam().files;
  const bool covered = GetParam().covered;
  world.useDataDirectory();
  for (int i = 0; i < files; ++i)
    world.writeDataFile("f" + std::to_string(1000 + i) + ".csv",
                        "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n");
  describeSemicolonFiles();
  set(fields::CheckBox_prelire_tous, "false");
  std::vector<bool> seen;
  pump.onPump = [&] { seen.push_back(world.input.fileTable.covered); };

  RunListing(context);

  ASSERT_EQ(static_cast<int>(seen.size()), files);
  EXPECT_EQ(seen.front(), covered);
  EXPECT_EQ(seen.back(), covered);
  EXPECT_FALSE(world.input.fileTable.covered);  // drawn again at the end
  EXPECT_EQ(world.input.fileTable.fileRowCount(), files);
}

INSTANTIATE_TEST_SUITE_P(Counts, CoveringTest,
                         ::testing::Values(CoveringRow{"150", 150, false},
                                           CoveringRow{"151", 151, true}),
                         test::RowName());

TEST_F(ListingTest, PreReadingAllFilesNeverCoversTheTable) {
  world.useDataDirectory();
  for (int i = 0; i < 151; ++i)
    world.writeDataFile("f" + std::to_string(1000 + i) + ".csv",
                        "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n");
  describeSemicolonFiles();
  bool everCovered = false;
  pump.onPump = [&] { everCovered = everCovered || world.input.fileTable.covered; };
  RunListing(context);
  EXPECT_FALSE(everCovered);
}

// --- Working copies ----------------------------------------------------------------

// The pre-read's working copy: what the files pre-read leave in "~tmp.txt".
class ListingCopies : public ListingTest {
 protected:
  std::string workingCopy() const { return WorkingFilePath(context.ports, "~tmp.txt"); }
  bool copyExists() const { return std::filesystem::exists(toolkit::NativePath(workingCopy())); }
  std::string copyBytes() const {
    std::string bytes;
    EXPECT_TRUE(toolkit::ReadWholeFile(workingCopy(), bytes));
    return bytes;
  }
  std::string fileBytes(const std::string& path) const {
    std::string bytes;
    EXPECT_TRUE(toolkit::ReadWholeFile(path, bytes));
    return bytes;
  }
};

TEST_F(ListingCopies, APreReadOfEveryFileWritesTheLastOnesCopyOnceAtTheEnd) {
  const std::string directory = useFixture("semicolon");
  describeSemicolonFiles();
  set(fields::CheckBox_recursif, "true");
  int pumpsWithACopy = 0;
  pump.onPump = [&] { pumpsWithACopy += copyExists(); };

  RunListing(context);

  EXPECT_EQ(world.input.fileTable.rowCount(), 4);
  EXPECT_EQ(pumpsWithACopy, 0);  // no copy written file by file
  EXPECT_EQ(copyBytes(), fileBytes(directory + "Sud_20210305.csv"));
  EXPECT_TRUE(world.input.deferredCopies.empty());
}

TEST_F(ListingCopies, AListingStoppedHoldsTheCopyOfTheFileItStoppedAt) {
  const std::string directory = useFixture("semicolon");
  describeSemicolonFiles();
  set(fields::CheckBox_recursif, "true");
  pump.onPump = [&] { world.input.stopRequested = true; };

  RunListing(context);

  EXPECT_EQ(world.input.fileTable.rowCount(), 2);
  EXPECT_EQ(copyBytes(), fileBytes(directory + "2021/Est_20210310.csv"));
}

TEST_F(ListingCopies, ACheckThatStopsTheListingLeavesTheCopyOfItsFile) {
  world.useDataDirectory();
  world.writeDataFile("a.csv", "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n");
  const std::string bytes = "Date;V\r\nn/a;1\r\n2021-03-01 10:10:00;2\r\n2021-03-01 10:20:00;3\r\n";
  const std::string path = world.writeDataFile("b.csv", bytes);
  world.writeDataFile("c.csv", "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n");
  describeSemicolonFiles();
  world.fakes.questions.queue(Answer::Oui);  // open the file, stop

  RunListing(context);

  EXPECT_EQ(world.hooks.openedInEditor, (Row{path}));  // the data file, not its copy
  EXPECT_EQ(world.input.fileTable.rowCount(), 3);
  EXPECT_EQ(copyBytes(), bytes);
}

// --- Stop request, partial list, no file ------------------------------------------

TEST_F(ListingTest, AStopRequestEndsTheListingBetweenFilesWithItsEndLabels) {
  useFixture("semicolon");
  describeSemicolonFiles();
  world.input.stopRequested = true;  // cleared when the listing starts
  pump.onPump = [&] { world.input.stopRequested = true; };

  RunListing(context);

  EXPECT_EQ(world.input.fileTable.rowCount(), 2);
  EXPECT_EQ(row(1)[kColFile], "Nord_20210301.csv");
  EXPECT_EQ(caption(Controls::kFileCountLabel), "1 fichiers");
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "taille totale 0 Mo");
  EXPECT_EQ(world.input.fileCount, 1);
  EXPECT_FALSE(world.controls.visible(Controls::kWaitLabel));
}

TEST_F(ListingTest, APartialListIsLeftAsItIs) {
  useFixture("semicolon");
  describeSemicolonFiles();
  world.input.fileTable.resizeRows(2);
  world.input.fileTable.setCell(1, kColFile, "reste.csv");
  world.input.partialList = true;

  RunListing(context);

  EXPECT_EQ(world.logLines(), (Row{"t0 = 12:00:00"}));
  EXPECT_EQ(caption(Controls::kProgressLabel), "1- listage, patienter ...");
  EXPECT_EQ(world.input.fileTable.rowCount(), 2);
  EXPECT_EQ(row(1)[kColFile], "reste.csv");
  EXPECT_TRUE(world.input.partialList);

  SpeedButton6Click(context);
  EXPECT_FALSE(world.input.partialList);
  EXPECT_EQ(world.input.fileTable.rowCount(), 3);
  EXPECT_EQ(row(1)[kColFile], "Nord_20210301.csv");
}

TEST_F(ListingTest, NoMatchingFileIsShownAndEmptiesTheTable) {
  const std::string directory = useFixture("semicolon");
  describeSemicolonFiles();
  set(fields::Edit_masque, "xyz");
  world.input.fileTable.resizeRows(3);

  RunListing(context);

  EXPECT_EQ(world.fakes.questions.askedTexts(),
            (Row{"aucun fichier ne correspond au filtre <xyz>\n\n dans " + toUtf8(directory)}));
  EXPECT_EQ(caption(Controls::kFileCountLabel), "0 fichier");
  EXPECT_EQ(caption(Controls::kDirectoryCountLabel), "0");
  EXPECT_EQ(caption(Controls::kFileNameLabel), "");
  EXPECT_EQ(world.input.fileTable.rowCount(), 1);
  EXPECT_FALSE(world.controls.busyCursor);
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "");  // no end labels
}

// --- Sizes and volume -------------------------------------------------------------

TEST_F(ListingTest, SizesAreInMoOf1024000BytesAndTheVolumeInWholeKilobytes) {
  world.useDataDirectory();
  world.writeDataFile("a.csv", std::string(1536000, 'x'));
  world.writeDataFile("b.csv", std::string(1023, 'x'));  // 0 whole kilobytes
  describeSemicolonFiles();
  set(fields::CheckBox_prelire_tous, "false");
  world.input.preReadRow = 0;

  RunListing(context);

  EXPECT_EQ(row(1)[kColSize], " 1,5");
  EXPECT_EQ(row(2)[kColSize], " 0");
  EXPECT_EQ(world.input.totals.volumeKb, 1500);
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "taille totale 1,5 Mo");
  EXPECT_EQ(caption(Controls::kProgressLabel), "Total 1,5 Mo");
}

// --- Station read from the file's content ------------------------------------------

struct StationRow {
  const char* name;
  const char* rule;
  const char* station;
};

class ContentStation : public ListingTest, public ::testing::WithParamInterface<StationRow> {};

TEST_P(ContentStation, ReadsTheLineAndItemTheRuleNames) {
  world.useDataDirectory();
  world.writeDataFile("a.csv",
                      "Site;Code;Puits N\xb0"
                      "4\r\nLigne;2;Puits\r\n");
  describeSemicolonFiles();
  set(fields::CheckBox_prelire_tous, "false");
  world.input.preReadRow = 0;
  set(fields::Edit_f_station, GetParam().rule);

  RunListing(context);

  EXPECT_EQ(row(1)[kColStation], GetParam().station);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ContentStation,
    ::testing::Values(StationRow{"line_and_item", "ligne 1, colonne 3, Point-virgule", "Puits N°4"},
                      StationRow{"whole_line", "ligne 2", "Ligne;2;Puits"},
                      StationRow{"item_on_spaces", "ligne 1, colonne 2", "N°4"}),
    test::RowName());

TEST_F(ListingTest, AContentStationOfAnEmptyFileIsA) {
  world.useDataDirectory();
  const std::string empty = world.writeDataFile("a.csv", "");
  world.writeDataFile("b.csv", "Site;Code\r\nLigne;2\r\n");
  describeSemicolonFiles();
  set(fields::CheckBox_prelire_tous, "false");
  world.input.preReadRow = 0;
  set(fields::Edit_f_station, "ligne 2, colonne 1, point-virgule");

  RunListing(context);

  EXPECT_EQ(row(1)[kColStation], "a");
  EXPECT_EQ(row(2)[kColStation], "Ligne");
  EXPECT_EQ(world.logLines(), (Row{"t0 = 12:00:00", "", "1  a.csv -> ",
                                   "fichier VIDE => " + toUtf8(empty), "2  b.csv -> ", ""}));
}

// --- The first-date warnings ---------------------------------------------------------

TEST_F(ListingTest, AnEmptyFirstDateOfSeventeenCharactersProposesTheShortYearFormat) {
  for (const Answer answer : {Answer::Oui, Answer::Annuler}) {
    SCOPED_TRACE(platform::answerCaption(answer));
    world.fakes.questions.clear();
    world.useDataDirectory();
    world.writeDataFile(
        "a.csv", "Date;V\r\n21/03/01-10:00:00;1\r\n21/03/01-10:10:00;2\r\n21/03/01-10:20:00;3\r\n");
    describeSemicolonFiles();
    set(fields::Edit_format_datetime_mesure, "aaaa/mm/jj-hh:mn:ss");
    world.description.clearModified();
    world.fakes.questions.queue(answer);

    RunListing(context);

    EXPECT_EQ(world.fakes.questions.askedTexts(),
              (Row{"Problème de date de mesure vide\n\nformat actuel :\naaaa/mm/jj-hh:mn:ss\n"
                   "    21/03/01-10:00:00 en colonne 1\n\nformat proposé :\n"
                   "20aa/mm/jj-hh:mn:ss   => (Oui)\n\nannuler le traitement => (Annuler)"}));
    EXPECT_EQ(toUtf8(world.description.value(fields::Edit_format_datetime_mesure)),
              answer == Answer::Oui ? "20aa/mm/jj-hh:mn:ss" : "aaaa/mm/jj-hh:mn:ss");
    EXPECT_EQ(world.description.descriptionModified(), answer == Answer::Oui);
    // Stopped: the row keeps what was written, no end labels.
    EXPECT_EQ(row(1)[kColColumnCount], " 2");
    EXPECT_EQ(row(1)[kColFirstDate], "");
    EXPECT_EQ(caption(Controls::kTotalSizeLabel), "");
    EXPECT_FALSE(world.controls.busyCursor);
  }
}

TEST_F(ListingTest, AnUnreadableFirstDateOffersToOpenTheFile) {
  for (const Answer answer : {Answer::Oui, Answer::Non}) {
    SCOPED_TRACE(platform::answerCaption(answer));
    world.fakes.questions.clear();
    world.hooks.openedInEditor.clear();
    world.useDataDirectory();
    const std::string path = world.writeDataFile(
        "a.csv", "Date;V\r\nn/a;1\r\n2021-03-01 10:10:00;2\r\n2021-03-01 10:20:00;3\r\n");
    describeSemicolonFiles();
    world.fakes.questions.queue(answer);

    RunListing(context);

    EXPECT_EQ(world.fakes.questions.askedTexts(),
              (Row{"-- Date de la 1ère mesure <>\n\naaaa_mm_jj_hh_mn_ss\nn/a en colonne 1\n\n"
                   "Problème de date : vérifier les paramètres de la colonne Date/Heure et son "
                   "format \n\n1ères données en ligne 2 ? : n/a;1\n\n"
                   " Ouvrir le fichier et annuler le traitement ?"}));
    EXPECT_EQ(world.fakes.questions.askedIds(),
              std::vector<platform::QuestionId>{platform::QuestionId::FirstDateUnreadable});
    if (answer == Answer::Oui) {
      EXPECT_EQ(world.hooks.openedInEditor, (Row{path}));
      EXPECT_EQ(row(1)[kColFirstDate], "");
      EXPECT_EQ(caption(Controls::kTotalSizeLabel), "");
    } else {
      EXPECT_TRUE(world.hooks.openedInEditor.empty());
      EXPECT_EQ(row(1)[kColFirstDate], "    ????");
      EXPECT_EQ(row(1)[kColLastDate], "01/03/2021 10:20:00");
      EXPECT_EQ(caption(Controls::kTotalSizeLabel), "taille totale 0 Mo");
      // The unread first date is no date: the smallest first date keeps its
      // start value, the clock's time, and never falls to 30/12/1899.
      EXPECT_EQ(caption(Controls::kFirstDateTimeLabel), "01/01/2022 12:00:00");
    }
  }
}

TEST_F(ListingTest, AnUnreadableFirstDateInTwoColumnsNamesBothColumns) {
  world.useDataDirectory();
  world.writeDataFile("a.csv",
                      "Date;Heure;V\r\nxx;10:00:00;1\r\n01/03/2021;10:10:00;2\r\n"
                      "01/03/2021;10:20:00;3\r\n");
  describeSemicolonFiles();
  set(fields::RadioGroup_datetime_nb_col, "1");
  set(fields::Edit_num_col_date, "1");
  set(fields::Edit_num_col_time, "2");
  set(fields::Edit_format_date_mesure_seule, "jj/mm/aaaa");
  set(fields::Edit_format_time_mesure_seul, "hh:mn:ss");
  world.fakes.questions.queue(Answer::Non);

  RunListing(context);

  EXPECT_EQ(world.fakes.questions.askedTexts(),
            (Row{"-- Date de la 1ère mesure <>\n\njj/mm/aaaa hh:mn:ss\nxx 10:00:00 en colonnes 1/2"
                 "\n\nProblème de date : vérifier les paramètres de la colonne Date/Heure et son "
                 "format \n\n1ères données en ligne 2 ? : xx;10:00:00;1\n\n"
                 " Ouvrir le fichier et annuler le traitement ?"}));
  EXPECT_EQ(row(1)[kColFirstDate], "    ????");
  EXPECT_EQ(row(1)[kColLastDate], "01/03/2021 10:20:00");
  EXPECT_EQ(row(1)[kColColumnCount], " 3");
}

// --- A check that corrects the description starts the listing again ------------------

TEST_F(ListingTest, AHeadingShapeCorrectionListsAgainWithoutHeadings) {
  world.useDataDirectory();
  world.writeDataFile("Chiffres.csv",
                      "2021-03-01 10:00:00;1;2\r\n2021-03-01 10:10:00;3;4\r\n"
                      "2021-03-01 10:20:00;5;6\r\n2021-03-01 10:30:00;7;8\r\n");
  describeSemicolonFiles();
  world.fakes.questions.queue(Answer::Annuler).queue(Answer::Oui);

  RunListing(context);

  const Row asked = world.fakes.questions.askedTexts();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1],
            "a- la ligne n°1  ne semble pas correspondre à une suite d'intitulés de colonnes..."
            "\n\n2021-03-01 10:10:00;3;4\n\n proposition => choisir l'option sans intitulé de "
            "colonnes\n\n     corriger et relancer  (Oui)\n\n     ou annuler            (Annuler)");
  EXPECT_EQ(world.description.index(fields::RadioGroup_avec_sans_intitule), 1);
  EXPECT_EQ(world.description.value(fields::Edit_num_ligne_donnee), "1");
  EXPECT_EQ(row(1),
            (Row{"1", "Chiffres.csv", "", "", "", " 0", "01/03/2021 10:00:00",
                 "01/03/2021 10:30:00", "4", " ---", " ---", "00:00:00", " ---", " 3", " -", ""}));
  const Row log = world.logLines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "t0 = 12:00:00"), 2);
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "taille totale 0 Mo");
}

// --- Files the description does not fit: left out, never read outside --------------

struct UndefinedRow {
  const char* name;
  std::string bytes;
  std::vector<std::pair<description::Field, const char*>> fields;
  std::string why;  // after "??? fichier <path> : " (UTF-8)
  std::vector<Answer> answers = {};
  size_t checkMessages = 0;  // the check's own boxes before the closing message
  bool openedInEditor = false;
};

class UndefinedFiles : public ListingTest, public ::testing::WithParamInterface<UndefinedRow> {};

// b.csv, row 2, is the file pre-read; left out, its row goes and the
// listing ends as after its last file, with a.csv's row.
TEST_P(UndefinedFiles, AreLeftOutNamedAndTheListingGoesOn) {
  const UndefinedRow& param = GetParam();
  world.useDataDirectory();
  world.writeDataFile("a.csv", "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n");
  const std::string path = world.writeDataFile("b.csv", param.bytes);
  describeSemicolonFiles();
  for (const auto& [key, value] : param.fields) set(key, value);
  set(fields::CheckBox_prelire_tous, "false");
  world.input.preReadRow = 2;
  for (const Answer answer : param.answers) world.fakes.questions.queue(answer);

  RunListing(context);

  const std::string line = "??? fichier " + toUtf8(path) + " : " + param.why + " => fichier ignoré";
  const Row log = world.logLines();
  EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
  EXPECT_EQ(log.back(), "1 fichier ignoré par le listage");
  ASSERT_EQ(world.input.skippedFiles.size(), 1u);
  EXPECT_EQ(world.input.skippedFiles[0].name, "b.csv");
  EXPECT_EQ(toUtf8(world.input.skippedFiles[0].reason), param.why);
  const Row asked = world.fakes.questions.askedTexts();
  ASSERT_EQ(asked.size(), param.checkMessages + 1);
  EXPECT_EQ(asked.back(), "1 fichier ignoré par le listage :\n\nb.csv : " + param.why);
  EXPECT_EQ(world.hooks.openedInEditor, param.openedInEditor ? Row{path} : Row{});

  ASSERT_EQ(world.input.fileTable.rowCount(), 2);
  EXPECT_EQ(row(1)[kColFile], "a.csv");
  EXPECT_EQ(row(1)[kColFirstDate], " ---");
  // No file was laid out.
  EXPECT_EQ(world.input.layout.firstDataLine, -1);
  EXPECT_EQ(world.input.layout.measureColumnCount, -1);
  EXPECT_EQ(caption(Controls::kFileCountLabel), "1 fichiers");
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "taille totale 0 Mo");
  EXPECT_EQ(world.input.fileCount, 1);
  EXPECT_FALSE(world.controls.busyCursor);
}

const std::vector<std::pair<description::Field, const char*>> kTagFields = {
    {fields::RadioGroup_numlig_balise, "1"},
    {fields::Edit_balise_deb, "[Data]"},
    {fields::Edit_balise_fin, "END"}};

const UndefinedRow kUndefinedRows[] = {
    {"empty_file", "", {}, "fichier vide"},
    {"headings_only",
     "Date;V\r\n",
     {},
     "la ligne de 1ère donnée (2) est hors du fichier (1 ligne)"},
    {"no_line_end",
     "2021-03-01 10:00:00;1",
     {},
     "la ligne de 1ère donnée (2) est hors du fichier (1 ligne)"},
    {"only_nul_bytes",
     std::string(40, '\0'),
     {},
     "la ligne de 1ère donnée (2) est hors du fichier (1 ligne)"},
    {"only_nul_bytes_from_line_one",
     std::string(40, '\0'),
     {{fields::RadioGroup_avec_sans_intitule, "1"}, {fields::Edit_num_ligne_donnee, "1"}},
     "une seule colonne détectée avec le séparateur Point-virgule",
     {Answer::Oui},
     1,
     true},
    {"blank_lines_after_the_headings",
     "Date;V\r\n\r\n  \r\n",
     {},
     "aucune donnée à partir de la ligne 2"},
    {"no_start_tag", "Date;V\r\n2021-03-01 10:00:00;1\r\nEND\r\n", kTagFields,
     "balise de début <[Data]> absente"},
    {"end_tag_on_the_first_data_line",
     "[Data]\r\nDate;V\r\nEND\r\n2021-03-01 10:00:00;1\r\n",
     {{fields::RadioGroup_numlig_balise, "1"},
      {fields::Edit_balise_deb, "[Data]"},
      {fields::Edit_balise_fin, "END"},
      {fields::Edit_num_ligne_donnee, "3"},
      {fields::Edit_num_ligne_intitule_col, "2"}},
     "aucune donnée à partir de la ligne 3"},
    {"first_data_line_beyond_the_end",
     "Date;V\r\n2021-03-01 10:00:00;1\r\n",
     {{fields::Edit_num_ligne_donnee, "5"}},
     "la ligne de 1ère donnée (5) est hors du fichier (2 lignes)"},
    {"first_data_line_zero",
     "Date;V\r\n2021-03-01 10:00:00;1\r\n",
     {{fields::Edit_num_ligne_donnee, "0"}},
     "la ligne de 1ère donnée (0) est hors du fichier (2 lignes)"},
    {"heading_line_beyond_the_end",
     "Date;V\r\n2021-03-01 10:00:00;1\r\n",
     {{fields::Edit_num_ligne_donnee, "1"}, {fields::Edit_num_ligne_intitule_col, "3"}},
     "la ligne des intitulés (3) est hors du fichier (2 lignes)"},
    {"tag_heading_line_beyond_the_end",
     "x\r\n[Data]\r\n2021-03-01 10:00:00;1\r\nEND\r\n",
     {{fields::RadioGroup_numlig_balise, "1"},
      {fields::Edit_balise_deb, "[Data]"},
      {fields::Edit_balise_fin, "END"},
      {fields::Edit_num_ligne_donnee, "2"},
      {fields::Edit_num_ligne_intitule_col, "4"}},
     "la ligne des intitulés (5) est hors du fichier (4 lignes)"},
    {"comma_separated",
     "Date,V\r\n2021-03-01 10:00:00,1\r\n",
     {},
     "une seule colonne détectée avec le séparateur Point-virgule",
     {Answer::Oui},
     1,
     true},
    {"heading_shape_answered_annuler",
     "10.5;20.5\r\n2021-03-01 10:00:00;1\r\n",
     {},
     "la ligne n°1 ne semble pas correspondre à une suite d'intitulés de colonnes",
     {Answer::Annuler, Answer::Annuler},
     2},
};

INSTANTIATE_TEST_SUITE_P(Files, UndefinedFiles, ::testing::ValuesIn(kUndefinedRows),
                         test::RowName());

// With the run's rule: an end tag that no line after the first data line
// holds ends the data at the last line that is not blank.
TEST_F(ListingTest, WithoutAnEndTagAfterTheDataTheDataEndAtTheLastLineThatIsNotBlank) {
  for (const char* bytes :
       {"[Data]\r\nDate;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n\r\n",
        "END\r\n[Data]\r\nDate;V\r\n2021-03-01 10:00:00;1\r\n"
        "2021-03-01 10:10:00;2\r\n"}) {
    SCOPED_TRACE(bytes);
    world.useDataDirectory();
    world.writeDataFile("a.csv", bytes);
    describeSemicolonFiles();
    for (const auto& [key, value] : kTagFields) set(key, value);
    set(fields::Edit_num_ligne_donnee, "3");
    set(fields::Edit_num_ligne_intitule_col, "2");

    RunListing(context);

    EXPECT_TRUE(world.fakes.questions.asked().empty());
    EXPECT_TRUE(world.input.skippedFiles.empty());
    ASSERT_EQ(world.input.fileTable.rowCount(), 2);
    EXPECT_EQ(row(1)[kColFirstDate], "01/03/2021 10:00:00");
    EXPECT_EQ(row(1)[kColLastDate], "01/03/2021 10:10:00");
    EXPECT_EQ(row(1)[kColDataCount], "2");
  }
}

// The pre-read row left out, the file after it takes its row and is
// pre-read in its place: the listing still finds a layout.
TEST_F(ListingTest, TheFileAfterALeftOutPreReadRowIsPreReadInItsPlace) {
  world.useDataDirectory();
  world.writeDataFile("a.csv", "");
  world.writeDataFile("b.csv", "Date;V\r\n2021-03-02 10:00:00;1\r\n2021-03-02 10:10:00;2\r\n");
  world.writeDataFile("c.csv", "Date;V\r\n2021-03-03 10:00:00;1\r\n2021-03-03 10:10:00;2\r\n");
  describeSemicolonFiles();
  set(fields::CheckBox_prelire_tous, "false");
  world.input.preReadRow = 1;

  RunListing(context);

  ASSERT_EQ(world.input.fileTable.rowCount(), 3);
  EXPECT_EQ(row(1)[kColNumber], "1");
  EXPECT_EQ(row(1)[kColFile], "b.csv");
  EXPECT_EQ(row(1)[kColFirstDate], "02/03/2021 10:00:00");
  EXPECT_EQ(row(2)[kColNumber], "2");
  EXPECT_EQ(row(2)[kColFile], "c.csv");
  EXPECT_EQ(row(2)[kColFirstDate], " ---");
  EXPECT_EQ(world.input.layout.measureColumnCount, 1);
  EXPECT_EQ(world.input.fileTable.currentRow, 2);
  EXPECT_EQ(caption(Controls::kFileCountLabel), "2 fichiers");
}

// The first file a check leaves out shows its message and opens in the
// editor; the next ones with the same fault are left out quietly.
TEST_F(ListingTest, ACheckShowsItsMessageForTheFirstFileItLeavesOutOnly) {
  world.useDataDirectory();
  std::vector<std::string> paths;
  for (const char* name : {"a.csv", "b.csv", "c.csv"})
    paths.push_back(world.writeDataFile(name, "Date,V\r\n2021-03-01 10:00:00,1\r\n"));
  world.writeDataFile("d.csv", "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n");
  describeSemicolonFiles();
  world.fakes.questions.queue(Answer::Oui);

  RunListing(context);

  const Row asked = world.fakes.questions.askedTexts();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].rfind("??? avec le séparateur de colonne => Point-virgule", 0), 0u);
  const std::string why = "une seule colonne détectée avec le séparateur Point-virgule";
  EXPECT_EQ(asked[1], "3 fichiers ignorés par le listage :\n\na.csv : " + why + "\nb.csv : " + why +
                          "\nc.csv : " + why);
  EXPECT_EQ(world.hooks.openedInEditor, Row{paths[0]});
  ASSERT_EQ(world.input.fileTable.rowCount(), 2);
  EXPECT_EQ(row(1)[kColNumber], "1");
  EXPECT_EQ(row(1)[kColFile], "d.csv");
  EXPECT_EQ(row(1)[kColDataCount], "2");
  const Row log = world.logLines();
  for (const std::string& path : paths)
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         "??? fichier " + toUtf8(path) + " : " + why + " => fichier ignoré"),
              1);
  // The tracking lines still number the files in listing order.
  EXPECT_EQ(std::count(log.begin(), log.end(), "4  d.csv -> "), 1);
}

// A listing whose only pre-read file is left out has found no layout: the
// processing run must list again rather than take the facts of that file.
TEST_F(ListingTest, AFileLeftOutLeavesNeitherItsRowNorItsLayoutNorItsSize) {
  world.useDataDirectory();
  world.writeDataFile("a.csv", "Date,V\r\n2021-03-01 10:00:00,1\r\n" + std::string(2048, ' '));
  describeSemicolonFiles();
  world.fakes.questions.queue(Answer::Oui);

  RunListing(context);

  EXPECT_EQ(world.input.fileTable.rowCount(), 1);
  EXPECT_EQ(world.input.layout.measureColumnCount, -1);
  EXPECT_EQ(world.input.totals.volumeKb, 0);
  EXPECT_EQ(caption(Controls::kFileCountLabel), "0 fichiers");
  EXPECT_EQ(caption(Controls::kHeadingsField), "");
  EXPECT_EQ(world.input.fileCount, 0);
}

// What the scan left out is named by the listing like the files it lays out.
TEST_F(ListingTest, AFifoNamedLikeADataFileIsNamedAndNeverRead) {
  const std::string directory = world.useDataDirectory();
  world.writeDataFile("a.csv", "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n");
  ASSERT_EQ(::mkfifo(toolkit::NativePath(directory + "b.csv").c_str(), 0600), 0);
  describeSemicolonFiles();

  RunListing(context);

  const std::string why = "tube nommé (FIFO) : pas un fichier ordinaire";
  const Row log = world.logLines();
  EXPECT_EQ(
      std::count(log.begin(), log.end(),
                 "??? fichier " + toUtf8(directory) + "b.csv : " + why + " => fichier ignoré"),
      1);
  ASSERT_EQ(world.input.skippedFiles.size(), 1u);
  EXPECT_EQ(world.input.skippedFiles[0].name, "b.csv");
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            Row{"1 fichier ignoré par le listage :\n\nb.csv : " + why});
  ASSERT_EQ(world.input.fileTable.rowCount(), 2);
  EXPECT_EQ(row(1)[kColFile], "a.csv");
}

// A listing starts with no file left out.
TEST_F(ListingTest, TheFilesLeftOutAreThoseOfTheLastListing) {
  useFixture("semicolon");
  describeSemicolonFiles();
  world.input.skippedFiles.push_back({"ancien.csv", "fichier vide"});
  RunListing(context);
  EXPECT_TRUE(world.input.skippedFiles.empty());
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

// --- The two working-file sources -----------------------------------------------------

TEST_F(ListingTest, TheWorkbookSourceListsItsWorkingFile) {
  const std::string directory = world.useDataDirectory();
  const std::string csv = "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:10:00;2\r\n";
  world.fakes.home.writeFile("~tmp_xls.csv", csv);
  describeSemicolonFiles();
  set(fields::Edit_masque, "xlsx");
  set(fields::Label_nom_fic_excel, "classeur.xlsx");
  set(fields::Edit_f_station, "Lac");
  world.input.sourceKind = TSourceKind::ExcelSheet;
  world.input.workbookSourceSize = static_cast<long long>(csv.size());
  world.input.listingStartTime = world.fakes.clock.now() - 95.0 / 86400.0;
  world.description.markModified();

  RunListing(context);

  EXPECT_TRUE(world.fakes.questions.asked().empty());
  EXPECT_FALSE(world.description.descriptionModified());
  EXPECT_GE(world.hooks.fieldsShown, 1);
  EXPECT_EQ(row(1),
            (Row{"1", "classeur.xlsx", toUtf8(directory), "Lac", "", " 0", "01/03/2021 10:00:00",
                 "01/03/2021 10:10:00", "2", " ---", " ---", "00:01:35", " ---", " 2", " -", ""}));
  EXPECT_EQ(world.logLines()[2], "1  ~tmp_xls.csv -> " + toUtf8(world.fakes.home.text()));
}

TEST_F(ListingTest, TheClipboardSourceHasNoSubDirectoryNorStation) {
  world.useDataDirectory();
  const std::string text =
      "Date;V\r\n2021-03-01 10:00:00;1\r\n2021-03-01 10:05:00;2\r\n2021-03-01 10:10:00;2\r\n";
  world.fakes.home.writeFile("~presse-papier.ppp", text);
  describeSemicolonFiles();
  set(fields::Edit_masque, "ppp");
  set(fields::Edit_f_station, "Lac");
  world.input.sourceKind = TSourceKind::Clipboard;
  world.input.clipboardSize = static_cast<long long>(text.size());
  world.input.listingStartTime = world.fakes.clock.now();

  RunListing(context);

  EXPECT_TRUE(world.fakes.questions.asked().empty());
  EXPECT_EQ(row(1),
            (Row{"1", "Presse-papier", "", "", "", " 0", "01/03/2021 10:00:00",
                 "01/03/2021 10:10:00", "3", " ---", " ---", "00:00:00", " ---", " 2", " -", ""}));
  EXPECT_EQ(world.logLines()[2], "1  Presse-papier -> ");
  EXPECT_EQ(caption(Controls::kListingButton), "1- Valider le presse-papier");
}

TEST(ResetFileTable, KeepsOnlyTheHeadingsRow) {
  InputWorld world;
  world.input.fileTable.resizeRows(4);
  world.input.fileTable.setCell(2, kColMark, "x");
  world.input.fileTable.headingRowFixed = true;
  ResetFileTable(world.context);
  ASSERT_EQ(world.input.fileTable.rowCount(), 1);
  EXPECT_EQ(world.input.fileTable.row(0), FileTableHeadings());
  EXPECT_FALSE(world.input.fileTable.headingRowFixed);
}

// --- Fields in double quotes and a stamp spread over several columns ---------------

// A logger's comma file with its title line, quoted headings holding commas,
// quoted stamps and a decimal comma in quotes.
const char kQuotedFile[] =
    "\"TOA5\",\"Station\",\"CR1000X\"\n"
    "\"TIMESTAMP\",\"RECORD\",\"T, air\",\"HR\"\n"
    "\"2023-01-08 00:00:00\",0,\"1,5\",80\n"
    "\"2023-01-08 01:00:00\",1,2.5,\"81\"\n";

class QuotedListingTest : public ListingTest {
 protected:
  QuotedListingTest() {
    world.useDataDirectory();
    set(fields::Edit_masque, "csv");
    set(fields::RadioGroup_separateur_colonne, "3");
    set(fields::Edit_num_ligne_intitule_col, "2");
    set(fields::Edit_num_ligne_donnee, "3");
    set(fields::Edit_format_datetime_mesure, "aaaa-mm-jj hh:mn:ss");
    set(fields::CheckBox_guillemets, "true");
    set(fields::CheckBox_prelire_tous, "true");
  }
};

TEST_F(QuotedListingTest, ReadsQuotedHeadingsAndStampsAsFields) {
  world.writeDataFile("a.csv", kQuotedFile);

  RunListing(context);

  EXPECT_TRUE(world.fakes.questions.asked().empty());
  ASSERT_EQ(world.input.fileTable.rowCount(), 2);
  EXPECT_EQ(row(1)[kColFirstDate], "08/01/2023 00:00:00");
  EXPECT_EQ(row(1)[kColLastDate], "08/01/2023 01:00:00");
  EXPECT_EQ(row(1)[kColColumnCount], " 4");
  EXPECT_EQ(world.input.layout.measureColumnCount, 3);
  EXPECT_EQ(toUtf8(world.input.layout.columnHeadings), "TIMESTAMP\tRECORD\tT, air\tHR");
}

TEST_F(QuotedListingTest, AlternativeHeadingsAreCountedAgainstTheFieldsOutsideQuotes) {
  world.writeDataFile("a.csv", kQuotedFile);
  set(fields::CheckBox_int_col_alternatif, "true");
  set(fields::Edit_new_desc_colonne, "Date,N,Tair,HR");

  RunListing(context);

  EXPECT_TRUE(world.fakes.questions.asked().empty());
  EXPECT_EQ(world.input.layout.measureColumnCount, 3);
  EXPECT_EQ(toUtf8(world.input.layout.columnHeadings), "Date\tN\tTair\tHR");
}

TEST_F(QuotedListingTest, AQuoteNeverClosedIsNamedWithItsFileAndLineOnceAndTheFileListed) {
  const std::string a = world.writeDataFile(
      "a.csv",
      "\"TOA5\"\n\"TIMESTAMP\",\"T\n\"2023-01-08 00:00:00\",1\n\"2023-01-08 01:00:00\",2\n");
  const std::string b = world.writeDataFile(
      "b.csv",
      "\"TOA5\"\n\"TIMESTAMP\",\"T\"\n\"2023-01-08 00:00:00\",1\n\"2023-01-08 01:00:00,2\n");

  RunListing(context);

  const std::string aLine = "guillemet jamais fermé dans " + toUtf8(a) + " ligne 2";
  const std::string bLine = "guillemet jamais fermé dans " + toUtf8(b) + " ligne 4";
  EXPECT_EQ(world.fakes.questions.askedIds(), (std::vector{platform::QuestionId::UnclosedQuote}));
  EXPECT_EQ(world.fakes.questions.askedTexts(), (Row{aLine}));
  EXPECT_TRUE(logHas(aLine));
  EXPECT_TRUE(logHas(bLine));
  ASSERT_EQ(world.input.fileTable.rowCount(), 3);
  EXPECT_EQ(row(1)[kColFirstDate], "08/01/2023 00:00:00");
  EXPECT_EQ(row(2)[kColFirstDate], "08/01/2023 00:00:00");
}

TEST_F(QuotedListingTest, WithoutTheOptionQuotesAreBytesOfTheFields) {
  world.writeDataFile("a.csv", kQuotedFile);
  set(fields::CheckBox_guillemets, "false");

  RunListing(context);

  // "T, air" counts as two headings.
  EXPECT_EQ(world.input.layout.measureColumnCount, 4);
  EXPECT_EQ(toUtf8(world.input.layout.columnHeadings),
            "\"TIMESTAMP\"\t\"RECORD\"\t\"T\t air\"\t\"HR\"");
}

// A radiation station's space file: no headings, the stamp in the columns
// year, day of year, month, day, hour and minute.
const char kSpreadStampFile[] =
    " Alamosa\n"
    "   37.70  105.92 2317 m version 1\n"
    "2016   1 01 01 00 00  0.000   -9999.9 1   12.5 0\n"
    "2016   1 01 01 00 01  0.017   -9999.9 1   12.7 0\n";

class SpreadStampListingTest : public ListingTest {
 protected:
  SpreadStampListingTest() {
    world.useDataDirectory();
    set(fields::Edit_masque, "dat");
    set(fields::RadioGroup_separateur_colonne, "1");
    set(fields::RadioGroup_avec_sans_intitule, "1");
    set(fields::Edit_num_ligne_intitule_col, "0");
    set(fields::Edit_num_ligne_donnee, "3");
    set(fields::Edit_format_datetime_mesure, "aaaa mm jj hh mn");
    set(fields::Edit_num_col_datetime, "1,3,4,5,6");
  }
};

TEST_F(SpreadStampListingTest, JoinsTheListedColumnsAndCountsThemAsStampColumns) {
  world.writeDataFile("slv16001.dat", kSpreadStampFile);

  RunListing(context);

  EXPECT_TRUE(world.fakes.questions.asked().empty());
  ASSERT_EQ(world.input.fileTable.rowCount(), 2);
  EXPECT_EQ(row(1)[kColFirstDate], "01/01/2016 00:00:00");
  EXPECT_EQ(row(1)[kColLastDate], "01/01/2016 00:01:00");
  EXPECT_EQ(row(1)[kColColumnCount], " 11");
  EXPECT_EQ(world.input.layout.dateColumnCount, 5);
  EXPECT_EQ(world.input.layout.measureColumnCount, 6);
}

TEST_F(SpreadStampListingTest, AListedColumnBeyondTheFileLeavesItOutNamingTheField) {
  const std::string path = world.writeDataFile("slv16001.dat", kSpreadStampFile);
  world.writeDataFile("slv16002.dat", kSpreadStampFile);
  set(fields::Edit_num_col_datetime, "1,3,4,5,12");

  RunListing(context);

  // The first file shows the message; both are left out.
  EXPECT_EQ(world.fakes.questions.askedIds(),
            (std::vector{platform::QuestionId::StampColumnBeyondFile,
                         platform::QuestionId::FilesLeftOut}));
  EXPECT_EQ(world.fakes.questions.askedTexts()[0],
            " n° de Col DATE/TIME : la colonne 12 de la liste <1,3,4,5,12>\n\n"
            " dépasse les 11 colonnes du fichier\n\n" +
                toUtf8(path) + "\n\n => corriger la liste des colonnes");
  EXPECT_EQ(world.input.fileTable.rowCount(), 1);
  ASSERT_EQ(world.input.skippedFiles.size(), 2u);
  EXPECT_EQ(toUtf8(world.input.skippedFiles[1].reason),
            "colonne 12 de « n° de Col DATE/TIME » absente du fichier (11 colonnes)");
}

TEST_F(SpreadStampListingTest, AListItemThatIsNoColumnNumberIsAConversionErrorNamingTheField) {
  world.writeDataFile("slv16001.dat", kSpreadStampFile);
  set(fields::Edit_num_col_datetime, "1,3,,5");
  try {
    RunListing(context);
    FAIL() << "no error";
  } catch (const toolkit::ConversionError& error) {
    EXPECT_EQ(toUtf8(error.what()),
              "n° de Col DATE/TIME : '1,3,,5' n'est pas une liste de n° de colonnes correcte\n\n"
              "   des nombres de 1 à 255 séparés par \",\" (ex 1,3,4,5,6)");
  }
}

}  // namespace
}  // namespace varek::input
