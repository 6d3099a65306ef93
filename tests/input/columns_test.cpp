/*
 * Drives the column determination on a hand-filled pre-read buffer and layout, and checks the
 * verdict, the column counts and the heading texts it leaves behind. GoOn goes with a usable
 * column layout, Skip leaves one file out while keeping the rows already made, and Stop ends the
 * listing and drops those rows. Most tests call prepare first and then set single description
 * fields, because the code under test reads its settings from those fields and its lines from the
 * shared world. User answers are queued before the call that asks for them. Later tests cover the
 * correction of spaced headings, the list of columns to extract, the label of selected names, two
 * window commands and the column report in the log.
 */
#include "input/columns.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/input_world.h"
#include "support/row_name.h"
#include "support/world_test.h"
#include "toolkit/cp1252.h"
#include "toolkit/text.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using platform::Answer;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;

// The same path is what the editor hook must have recorded when a file is left out.
constexpr char kFile[] = "/donnees/essai.csv";

// A world with a pre-read buffer and layout filled by hand, as the pre-read
// leaves them before the column determination.
class ColumnsTest : public test::InputWorldTest {
 protected:
  // Heading option 0 (with) or 1 (without); separator setting 0 tab, 1
  // space, 2 semicolon, 3 comma; the buffer as the pre-read left it.
  void prepare(int headingOption, int separatorSetting, std::vector<std::string> lines,
               int dateColumns = 1) {
    set(fields::RadioGroup_avec_sans_intitule, std::to_string(headingOption));
    set(fields::RadioGroup_separateur_colonne, std::to_string(separatorSetting));
    set(fields::RadioGroup_datetime_nb_col, std::to_string(dateColumns - 1));
    // The literals here are UTF-8 while the program works on cp1252 text, so an accented letter
    // becomes one byte. Lengths and comparisons in the code under test depend on this.
    for (auto& line : lines) line = fromUtf8(line);
    world.input.preReadBuffer = std::move(lines);
    TFileLayout& layout = world.input.layout;
    // Indexed by the setting: 0 gives ";", 1 a space, 2 ";" and 3 ",". The tab setting also gives
    // ";" because the pre-read has already replaced the tabs in the buffer.
    layout.effectiveSeparator = "; ;,"[separatorSetting];
    layout.dateColumnCount = dateColumns;
    layout.firstDataLine = headingOption == 0 ? 1 : 0;
    layout.startTagLine = 0;
    // Three rows are two file rows plus one that outlives a stop. A count of 3 afterwards
    // therefore means nothing was dropped, and a count of 1 means the listing was abandoned.
    world.input.fileTable.resizeRows(3);  // two rows made before this file
    world.controls.busyCursor = true;
  }
  // Each call works on the world as it stands, so calling it twice acts like two files of one
  // listing that fail or pass in the same way.
  ListingVerdict determine() { return DetermineColumns(world.context, kFile); }
  std::string headings() const { return toUtf8(world.input.layout.columnHeadings); }
  // The caption shows the file's own or generic headings as displayed, while headings() reads the
  // tab-separated text kept in the layout. The two differ once alternative headings are in use.
  std::string origin() const { return toUtf8(world.controls.caption(Controls::kHeadingsField)); }
  // A file whose columns do not fit is left out with its reason and open
  // for inspection; the listing goes on and the rows made so far stay. A
  // second file failing the same check in the listing is left out quietly.
  void expectLeftOutWithFileOpen(ListingVerdict verdict, const std::string& reason) {
    EXPECT_EQ(verdict, ListingVerdict::Skip);
    EXPECT_EQ(toUtf8(world.input.skipNotes.reason()), reason);
    EXPECT_EQ(world.hooks.openedInEditor, std::vector<std::string>{kFile});
    EXPECT_EQ(world.input.fileTable.rowCount(), 3);
    // The busy cursor stays on because a skipped file does not end the listing.
    EXPECT_TRUE(world.controls.busyCursor);

    // The number of questions is taken after the first failure, so the second determination must
    // add none. It also means a test queues answers for the first call only.
    const size_t asked = world.fakes.questions.asked().size();
    EXPECT_EQ(determine(), ListingVerdict::Skip);
    EXPECT_EQ(world.fakes.questions.asked().size(), asked);
    EXPECT_EQ(world.hooks.openedInEditor.size(), 1u);
    // The quiet second failure still records its reason; only the question and the opening in the
    // editor are left out.
    EXPECT_EQ(toUtf8(world.input.skipNotes.reason()), reason);
  }
};

// --- Without headings ---------------------------------------------------------

TEST_F(ColumnsTest, WithoutHeadingsCountsTheDataFieldsAndNamesThemGenerically) {
  prepare(1, 2, {"2021-03-04 10:00:00;1.5;2;3;4"});
  // Stale values from an earlier file. Without headings the determination has to reset them, the
  // heading line to -1 and the shape counts to 0.
  world.input.layout.headingLine = 4;
  world.input.layout.shapeNumberChars = 9;

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  const TFileLayout& layout = world.input.layout;
  // Five fields less one date column leave four measure columns.
  EXPECT_EQ(layout.measureColumnCount, 4);
  EXPECT_EQ(layout.headingLine, -1);
  // A generic name is a letter followed by the position counted from 1, so the third field is C3.
  // The date column is named as well.
  EXPECT_EQ(headings(), "A1\tB2\tC3\tD4\tE5");
  EXPECT_EQ(origin(), "A1\tB2\tC3\tD4\tE5");
  EXPECT_EQ(layout.shapeNumberChars, 0);
  EXPECT_EQ(layout.shapeLength, 0);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

// The letter is the character code of "A" plus the position less one. Position 26 gives "Z", 27
// gives "[" and 28 gives a backslash, so the names stay distinct without a second letter.
TEST_F(ColumnsTest, GenericHeadingsGoOnThroughTheCharacterCodesBeyondZ) {
  std::string line = "2021-03-04 10:00:00";
  // Together with the time stamp this makes 28 fields, of which 27 are measures.
  for (int k = 2; k <= 28; ++k) line += ";" + std::to_string(k);
  prepare(1, 2, {line});

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  const std::string& generic = world.input.layout.columnHeadings;
  EXPECT_EQ(world.input.layout.measureColumnCount, 27);
  EXPECT_EQ(toolkit::ListItem(generic, 26, '\t'), "Z26");
  EXPECT_EQ(toolkit::ListItem(generic, 27, '\t'), "[27");
  EXPECT_EQ(toolkit::ListItem(generic, 28, '\t'), "\\28");
}

TEST_F(ColumnsTest, WithoutHeadingsASpacedLineCountsRunsOfSpacesOnce) {
  // The runs of three, two and four spaces each count as one separator. That gives four fields,
  // and two of them are the date and the time.
  prepare(1, 1, {"04/03/2021   10:00:00  12.5    80"}, 2);
  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  EXPECT_EQ(world.input.layout.measureColumnCount, 2);
  EXPECT_EQ(headings(), "A1\tB2\tC3\tD4");
}

TEST_F(ColumnsTest, WithoutHeadingsAlternativeHeadingsAreTakenWithoutCountCheck) {
  // Three data fields against two alternative headings: this mismatch would leave the file out if
  // it had a heading line, but here it goes on.
  prepare(1, 2, {"2021-03-04 10:00:00;1.5;2"});
  set(fields::CheckBox_int_col_alternatif, "true");
  set(fields::Edit_new_desc_colonne, "\"Date\",T1");

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  // The text ends with a tab, so splitting it on tabs yields an empty third heading beside the two
  // typed ones.
  EXPECT_EQ(headings(), "Date\tT1\t");
  EXPECT_EQ(origin(), "A1\tB2\tC3");  // the field still shows the generic headings
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

TEST_F(ColumnsTest, WithoutHeadingsALineOfOnlyTheDateColumnsIsReportedAndLeftOut) {
  // The line holds commas while the setting is the semicolon, so the whole line counts as one
  // field. One field less one date column leaves no measure column.
  prepare(1, 2, {"2021-03-04 10:00:00,1.5,2"});
  world.fakes.questions.queue(Answer::Oui);

  expectLeftOutWithFileOpen(determine(),
                            "une seule colonne détectée avec le séparateur Point-virgule");
  EXPECT_EQ(world.input.layout.measureColumnCount, 0);
  ASSERT_EQ(world.fakes.questions.asked().size(), 1u);
  // A search with rfind at position 0 tests only the beginning of the text, so the rest of the
  // message is left unchecked here.
  EXPECT_EQ(world.fakes.questions.askedTexts()[0].rfind(
                "??? avec le séparateur de colonne => Point-virgule une seule colonne", 0),
            0u);
}

// --- With headings: the heading line ----------------------------------------

TEST_F(ColumnsTest, AHeadingLineBeforeTheFileIsAnErrorThatOpensTheFile) {
  prepare(0, 2, {"Date;T", "2021-03-04 10:00:00;1"});
  set(fields::Edit_num_ligne_intitule_col, "0");

  expectLeftOutWithFileOpen(determine(), "n° de ligne des intitulés nul");
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{
                "??? le n° de ligne des intitulés de colonnes semble être nul\n\n => "
                "sélectionner l'option sans intitulé de colonne ...\n\n   le fichier sera "
                "ouvert dans le blocnote"});
  EXPECT_EQ(world.fakes.questions.asked()[0].kind, platform::QuestionKind::Error);
}

TEST_F(ColumnsTest, TheHeadingLineCountsFromTheStartTag) {
  prepare(0, 2, {"en-tête", "DATA", "Date;Temp;HR", "2021-03-04 10:00:00;1;2"});
  world.input.layout.startTagLine = 1;
  set(fields::Edit_num_ligne_intitule_col, "2");

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  EXPECT_EQ(world.input.layout.headingLine, 2);
  EXPECT_EQ(headings(), "Date\tTemp\tHR");
}

// --- With headings: semicolon, comma, tab ---------------------------------------

TEST_F(ColumnsTest, SeparatedHeadingsAreShownRepairedAndKeptTabSeparated) {
  // "Daté" as a UTF-8 file holds it; the field shows it repaired.
  prepare(0, 2, {"", "2021-03-04 10:00:00;1;2"});
  // Replaces the buffer after prepare, since prepare would have converted the text to cp1252 and
  // the two-byte "é" would be gone.
  world.input.preReadBuffer = toolkit::TextLines{"Dat\xC3\xA9;Temp;HR", "2021-03-04 10:00:00;1;2"};

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  EXPECT_EQ(world.input.layout.headingLine, 0);
  EXPECT_EQ(world.input.layout.measureColumnCount, 2);
  EXPECT_EQ(origin(), "Daté;Temp;HR");
  EXPECT_EQ(headings(), "Daté\tTemp\tHR");
  EXPECT_EQ(world.input.layout.shapeNumberChars, 0);
  // Counted on the repaired text: "Daté;Temp;HR" has 12 characters, separators included. The
  // unrepaired bytes would give 13, so the repair has to come before the count.
  EXPECT_EQ(world.input.layout.shapeLength, 12);
}

TEST_F(ColumnsTest, HeadingShapeCountsLeaveOutTheSeparatorsOnly) {
  prepare(0, 3, {"10.5,20.5,30.5", "2021-03-04 10:00:00,1,2"});
  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  EXPECT_EQ(headings(), "10.5\t20.5\t30.5");
  // Each of the three values has four number characters, the decimal point among them, which makes
  // 12. The full length of 14 also includes the two commas.
  EXPECT_EQ(world.input.layout.shapeNumberChars, 12);
  EXPECT_EQ(world.input.layout.shapeLength, 14);
}

TEST_F(ColumnsTest, AlternativeHeadingsMustMatchTheHeadingLinesCount) {
  prepare(0, 2, {"Date;Temp;HR;Vent", "2021-03-04 10:00:00;1;2;3"});
  set(fields::CheckBox_int_col_alternatif, "true");
  set(fields::Edit_new_desc_colonne, "Date;T1;T2");

  expectLeftOutWithFileOpen(determine(),
                            "nombre de colonnes alternatives (3) différent du nombre original (4)");
  // Equals the three alternative headings less one date column; the heading line's four would give
  // 3. A refused file therefore still changes the count in the layout.
  EXPECT_EQ(world.input.layout.measureColumnCount, 2);
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{
                " le nombre de colonnes alternatives (3) est différent\n\n du nombre original "
                "(4)\n\n => vérifier la similitude ...\n\n   ou effacer les intitulés "
                "alternatifs\n\n   ou le séparateur (Point-virgule)"});
}

TEST_F(ColumnsTest, MatchingAlternativeHeadingsReplaceTheFilesOwn) {
  // The tab setting: the pre-read has turned the tabs into ";".
  prepare(0, 0, {"Date;Temp;HR;Vent", "2021-03-04 10:00:00;1;2;3"});
  set(fields::CheckBox_int_col_alternatif, "true");
  set(fields::Edit_new_desc_colonne, "Date,\"T air\";T2\tV");

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  // Comma, semicolon and tab all separate alternative headings, whatever the separator setting.
  // The quotes go, but the space in "T air" stays because the setting is not the space.
  EXPECT_EQ(headings(), "Date\tT air\tT2\tV");
  EXPECT_EQ(origin(), "Date;Temp;HR;Vent");
  EXPECT_EQ(world.input.layout.measureColumnCount, 3);
}

TEST_F(ColumnsTest, WithHeadingsASingleHeadingIsReportedAndLeftOut) {
  prepare(0, 2, {"Date,Temp", "2021-03-04 10:00:00,1"});
  // One answer is enough, since the repeated determination in the helper asks nothing.
  world.fakes.questions.queue(Answer::Oui);

  expectLeftOutWithFileOpen(determine(),
                            "une seule colonne détectée avec le séparateur Point-virgule");
  // The question ends with the heading line in angle brackets, so the text from the last "<"
  // onwards shows which line was judged.
  EXPECT_EQ(world.fakes.questions.askedTexts()[0].substr(
                world.fakes.questions.askedTexts()[0].rfind('<')),
            "<Date,Temp>");
}

// --- With headings: space separator -------------------------------------------

TEST_F(ColumnsTest, SpacedHeadingsKeepOneCharacterUnitsWithTheirWord) {
  // The six words give four headings, because "C" and "%" are single characters and join the word
  // before them with an underscore. The data line also has four fields, so nothing is asked.
  prepare(0, 1, {"Date  Heure  Temp C  HR %", "04/03/2021 10:00:00 12.5 80"}, 2);

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  EXPECT_EQ(headings(), "Date\tHeure\tTemp_C\tHR_%");
  EXPECT_EQ(world.input.layout.measureColumnCount, 2);
  EXPECT_EQ(origin(), "Date  Heure  Temp C  HR %");
  EXPECT_TRUE(world.fakes.questions.asked().empty());
  // Both counts go to the log even when they agree. They include the two date columns, unlike
  // measureColumnCount.
  EXPECT_EQ(world.logLines(),
            (std::vector<std::string>{"nb col (intitulé) = 4", "nb col (données)  = 4"}));
}

// --- Fields in double quotes ---------------------------------------------------

struct QuotedColumnsCase {
  const char* name;
  int headingOption;
  int separatorSetting;
  std::vector<std::string> lines;
  // Excludes the date column, so a row of three fields expects 2.
  int measureColumns;
  const char* headings;
};
// GoogleTest finds this function through the type's namespace and prints the case name in a
// failure message instead of the raw bytes of the struct.
void PrintTo(const QuotedColumnsCase& row, std::ostream* out) {
  *out << row.name;
}

// Uses the parameter interface alone because ColumnsTest already derives from the test base class;
// TestWithParam would bring in that base a second time.
class QuotedColumnsTest : public ColumnsTest,
                          public ::testing::WithParamInterface<QuotedColumnsCase> {};

// The single date column set by prepare's default applies to each row here, so the expected count
// is the number of fields outside quotes less one.
TEST_P(QuotedColumnsTest, CountTheFieldsOutsideQuotes) {
  const QuotedColumnsCase& row = GetParam();
  prepare(row.headingOption, row.separatorSetting, row.lines);
  set(fields::CheckBox_guillemets, "true");

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  EXPECT_EQ(world.input.layout.measureColumnCount, row.measureColumns);
  EXPECT_EQ(headings(), row.headings);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

// A separator inside quotes does not split: "1,5" is one field, so the date, that value and 80
// make three fields and two measures. A doubled quote inside a quoted heading becomes one quote.
// With the space setting a quoted heading of two words stays one heading, but its space becomes an
// underscore.
INSTANTIATE_TEST_SUITE_P(
    Columns, QuotedColumnsTest,
    ::testing::Values(
        QuotedColumnsCase{"comma_headings_holding_commas",
                          0,
                          3,
                          {R"("Date","T, air","HR, %")", R"("2021-03-04 10:00:00","1,5",80)"},
                          2,
                          "Date\tT, air\tHR, %"},
        QuotedColumnsCase{"semicolon_heading_holding_a_doubled_quote",
                          0,
                          2,
                          {R"(Date;"a;""b""";c)", "2021-03-04 10:00:00;1;2"},
                          2,
                          "Date\ta;\"b\"\tc"},
        QuotedColumnsCase{"without_headings_a_quoted_value_holding_the_separator",
                          1,
                          3,
                          {R"("2021-03-04 10:00:00","1,5",80)"},
                          2,
                          "A1\tB2\tC3"},
        QuotedColumnsCase{"space_heading_of_two_words",
                          0,
                          1,
                          {R"(Date  "Temp air"  HR)", R"(2021-03-04T10:00:00 "12 5" 80)"},
                          2,
                          "Date\tTemp_air\tHR"}),
    test::RowName());

// With the space setting the spaces inside alternative headings are removed, so "T air" becomes
// "Tair" and does not count as two. Four headings then match the four of the file, while the later
// list of three does not.
TEST_F(ColumnsTest, SpacedAlternativeHeadingsLoseTheirSpacesAndAreCounted) {
  prepare(0, 1, {"Date  Heure  Temp C  HR %", "04/03/2021 10:00:00 12.5 80"}, 2);
  set(fields::CheckBox_int_col_alternatif, "true");
  set(fields::Edit_new_desc_colonne, "Date, Heure, T air, HR");
  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  EXPECT_EQ(headings(), "Date\tHeure\tTair\tHR");

  set(fields::Edit_new_desc_colonne, "Date;Heure;T");
  // The earlier success on the same world leaves no trace that would silence this first failure,
  // so the question is asked and the file is opened.
  expectLeftOutWithFileOpen(determine(),
                            "nombre de colonnes alternatives (3) différent du nombre original (4)");
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{
                " le nombre de colonnes alternatives (3) est différent\n\n du nombre original "
                "(4)\n\nDate\tHeure\tT\n\nDate,Heure,Temp_C,HR_%\n\n => vérifier la "
                "similitude . . .\n\n   ou effacer les intitulés alternatifs\n\n   ou le "
                "séparateur (Espace)"});
}

// "Temp air" is one heading written with a space: five words over four
// data columns.
class SpacedMismatchTest : public ColumnsTest {
 protected:
  void SetUp() override {
    // "air" has more than one character and is not taken for a unit, so the line counts as five
    // headings. The data line has four fields: date, time and two measures.
    prepare(0, 1, {"Date  Heure  Temp air  HR", "04/03/2021 10:00:00 12.5 80"}, 2);
  }
  // The corrected line in this text joins "Temp" and "air", which brings the five words down to
  // the four columns of the data.
  static std::string warning() {
    return "1- Valider et LISTER\n\nAvec le séparateur Espace\nle nombre de colonnes "
           "détectées entre intitulé et données est différent\n\nnb col (intitulé) = "
           "5\nDate\tHeure\tTemp\tair\tHR\nnb col (données)  = 4\n04/03/2021 10:00:00 12.5 "
           "80\n\n la ligne d'intitulés corrigée suivante contient 4 "
           "colonnes\nDate,Heure,Temp_air,HR\n\n Juste stopper le traitement ===> ( Ok )\n\n "
           "Stopper le traitement et utiliser la ligne corrigée alternative => (Oui)";
  }
  // The argument is the text the alternative headings field holds before it is overwritten, which
  // may be empty.
  static std::string confirmation(const std::string& current) {
    return "1- Valider et LISTER\n\n     écraser les intitulés originaux contenant 5 "
           "colonnes\n" +
           current +
           "\n\n     avec la correction contenant 4 colonnes\nDate,Heure,Temp_air,HR\n\n     "
           "ce qui serait en accord avec les 4 de colonnes de données  => (Oui)";
  }
};

TEST_F(SpacedMismatchTest, OkGoesOnWithTheDataCount) {
  world.fakes.questions.queue(Answer::OK);

  EXPECT_EQ(determine(), ListingVerdict::GoOn);
  EXPECT_EQ(world.fakes.questions.askedTexts(), std::vector<std::string>{warning()});
  const auto& buttons = world.fakes.questions.asked()[0].buttons;
  EXPECT_EQ(buttons, (std::vector<Answer>{Answer::Oui, Answer::OK}));
  EXPECT_EQ(world.fakes.questions.asked()[0].id, platform::QuestionId::SpacedColumnCountMismatch);
  // Four data fields less two date columns. The five headings would have given 3, so the data line
  // decides the count although all five headings are kept.
  EXPECT_EQ(world.input.layout.measureColumnCount, 2);
  EXPECT_EQ(headings(), "Date\tHeure\tTemp\tair\tHR");
  // Setting fields through the fixture does not mark the description as modified, so this flag
  // reflects only what the determination did.
  EXPECT_FALSE(world.description.descriptionModified());
  EXPECT_EQ(world.input.fileTable.rowCount(), 3);
}

TEST_F(SpacedMismatchTest, OuiConfirmedStoresTheCorrectionAsAlternativeHeadings) {
  set(fields::Edit_new_desc_colonne, "ancien");
  // The answers are used in order: the first for the mismatch, the second for overwriting the
  // field.
  world.fakes.questions.queue(Answer::Oui).queue(Answer::Oui);

  EXPECT_EQ(determine(), ListingVerdict::Stop);
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            (std::vector<std::string>{warning(), confirmation("ancien")}));
  EXPECT_EQ(world.fakes.questions.askedIds(),
            (std::vector<platform::QuestionId>{platform::QuestionId::SpacedColumnCountMismatch,
                                               platform::QuestionId::OverwriteOriginalHeadings}));
  EXPECT_EQ(field(fields::CheckBox_int_col_alternatif), "true");
  EXPECT_EQ(field(fields::Edit_new_desc_colonne), "Date,Heure,Temp_air,HR");
  EXPECT_EQ(world.input.layout.measureColumnCount, 2);
  EXPECT_TRUE(world.description.descriptionModified());
  EXPECT_EQ(world.hooks.fieldsShown, 1);
  // Stopping drops the rows of the files already listed and releases the busy cursor, whereas a
  // skipped file keeps both.
  EXPECT_EQ(world.input.fileTable.rowCount(), 1);
  EXPECT_FALSE(world.controls.busyCursor);
  EXPECT_TRUE(world.hooks.openedInEditor.empty());
}

TEST_F(SpacedMismatchTest, OuiThenNonStopsWithTheDescriptionUnchanged) {
  // The second answer refuses only the overwriting. The listing has already been given up by the
  // first, so the verdict is still Stop and the rows are dropped.
  world.fakes.questions.queue(Answer::Oui).queue(Answer::Non);

  EXPECT_EQ(determine(), ListingVerdict::Stop);
  EXPECT_EQ(world.fakes.questions.askedTexts()[1], confirmation(""));
  EXPECT_EQ(field(fields::CheckBox_int_col_alternatif), "false");
  EXPECT_EQ(field(fields::Edit_new_desc_colonne), "");
  EXPECT_FALSE(world.description.descriptionModified());
  EXPECT_EQ(world.input.fileTable.rowCount(), 1);
}

TEST_F(SpacedMismatchTest, OuiNeedsNoConfirmationWhenTheFieldHoldsTheCorrection) {
  set(fields::Edit_new_desc_colonne, "Date,Heure,Temp_air,HR");
  world.fakes.questions.queue(Answer::Oui);

  EXPECT_EQ(determine(), ListingVerdict::Stop);
  // Nothing would be lost by overwriting, so the second question is omitted. The alternative
  // headings option is still switched on, and that change marks the description as modified.
  EXPECT_EQ(world.fakes.questions.asked().size(), 1u);
  EXPECT_EQ(field(fields::CheckBox_int_col_alternatif), "true");
  EXPECT_TRUE(world.description.descriptionModified());
}

// The correction regroups the heading words into as many headings as the
// data has columns.
struct CorrectionCase {
  const char* name;
  const char* headingLine;
  int dataColumns;
  const char* corrected;
};
void PrintTo(const CorrectionCase& row, std::ostream* out) {
  *out << row.name;
}

// Needs no world, since the correction works only on the line and the column count passed to it.
class CorrectedHeadingLineTest : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(CorrectedHeadingLineTest, Regroups) {
  const CorrectionCase& row = GetParam();
  const std::string corrected = CorrectedHeadingLine(fromUtf8(row.headingLine), row.dataColumns);
  EXPECT_EQ(toUtf8(corrected), row.corrected);
  // Holds only if commas inside the original words have been replaced. A comma left in "T,eau"
  // would make the corrected line count one heading too many.
  EXPECT_EQ(toolkit::CountChar(',', corrected) + 1, row.dataColumns);
}

// Words merge until the count fits. In "Date   Heure Temp   HR" the single space is the narrowest
// gap, so Heure and Temp join to give three headings. Among equal gaps a lower-case word joins the
// word before it, otherwise the leftmost pair merges. A unit is attached first: "Temp_eau C"
// counts as one, and the remaining excess joins it to Date. With too few words, generic names fill
// the missing positions, such as D4 and E5.
INSTANTIATE_TEST_SUITE_P(
    Columns, CorrectedHeadingLineTest,
    ::testing::Values(
        CorrectionCase{"narrow_gap_first", "Date   Heure Temp   HR", 3, "Date,Heure_Temp,HR"},
        CorrectionCase{"lower_case_word_joins_the_word_before", "Date Heure Temp air HR", 4,
                       "Date,Heure,Temp_air,HR"},
        CorrectionCase{"units_in_brackets", "Date  Time  Temp (°C)  RH (%)", 4,
                       "Date,Time,Temp_(°C),RH_(%)"},
        CorrectionCase{"leftmost_among_equals", "Date Heure Temp HR", 3, "Date_Heure,Temp,HR"},
        CorrectionCase{"gap_after_an_attached_unit", "Date  Temp_eau C  HR  X", 3,
                       "Date_Temp_eau_C,HR,X"},
        CorrectionCase{"missing_headings_named_by_position", "Date Heure T1", 5,
                       "Date,Heure,T1,D4,E5"},
        CorrectionCase{"separators_and_quotes_inside_a_word", "Date  \"T,eau\"  HR;1  X", 3,
                       "Date_T_eau,HR_1,X"}),
    test::RowName());

// --- The list of columns to extract -----------------------------------------

struct CleanCase {
  const char* name;
  const char* list;
  bool selectionOn;
  int dateColumns;
  const char* cleaned;
  bool warns;
  const char* dateTimeColumn = "1";  // one column, or a list of them
};
void PrintTo(const CleanCase& row, std::ostream* out) {
  *out << row.name;
}

class CleanColumnListTest : public ColumnsTest, public ::testing::WithParamInterface<CleanCase> {};

// With two date columns, the date and time fields set here to 1 and 2 name the columns to remove,
// so "1,2,5" becomes "5". With one, the date/time field does, and it may itself be a list.
TEST_P(CleanColumnListTest, Tidies) {
  const CleanCase& row = GetParam();
  set(fields::Edit_col_cochee, row.list);
  set(fields::CheckBox_col_cochee, row.selectionOn ? "true" : "false");
  set(fields::RadioGroup_datetime_nb_col, std::to_string(row.dateColumns - 1));
  set(fields::Edit_num_col_datetime, row.dateTimeColumn);
  set(fields::Edit_num_col_date, "1");
  set(fields::Edit_num_col_time, "2");

  CleanColumnList(world.context);
  EXPECT_EQ(field(fields::Edit_col_cochee), row.cleaned);
  const auto texts = world.fakes.questions.askedTexts();
  // A warning needs both a removed date column and the selection option switched on. Tidying
  // separators or dropping a trailing comma is silent.
  if (row.warns)
    EXPECT_EQ(texts, std::vector<std::string>{
                         " Il a fallu enlever le n° de la colonne date/time de la liste des "
                         "colonnes à extraire\n\n  de <" +
                         std::string(row.list) + ">\n\n   à <" + row.cleaned + ">"});
  else
    EXPECT_TRUE(texts.empty());
  // The description counts as modified exactly when the text of the list changed, whether or not a
  // warning appeared.
  EXPECT_EQ(world.description.descriptionModified(), std::string(row.list) != row.cleaned);
}

// Semicolons, dots, spaces and repeated commas are reduced to single commas, so "7; 12.,," becomes
// "7,12". In the last case the stamp is spread over columns 2, 3 and 4, and only 7 remains of
// "2,3,7,4" although the date columns are not adjacent.
INSTANTIATE_TEST_SUITE_P(
    Columns, CleanColumnListTest,
    ::testing::Values(CleanCase{"separators_tidied", "7; 12.,,", true, 1, "7,12", false},
                      CleanCase{"date_column_removed", "1,7,12", true, 1, "7,12", true},
                      CleanCase{"trailing_comma_silently", "7,12,", true, 1, "7,12", false},
                      CleanCase{"removed_silently_when_option_off", "1,7,12", false, 1, "7,12",
                                false},
                      CleanCase{"date_and_time_columns", "1,2,5", true, 2, "5", true},
                      CleanCase{"tidy_list_untouched", "7,12", true, 1, "7,12", false},
                      CleanCase{"every_column_of_a_spread_stamp_removed", "2,3,7,4", true, 1, "7",
                                true, "2, 3,4"}),
    test::RowName());

TEST_F(ColumnsTest, CleaningRefreshesTheSelectedNames) {
  set(fields::CheckBox_col_cochee, "true");
  set(fields::Edit_col_cochee, "1;3");
  world.controls.setCaption(Controls::kHeadingsField, "Date;Temp;HR");
  CleanColumnList(world.context);
  // Column 1 is the date column and is removed from "1;3" first. The label is rebuilt from the
  // cleaned list, otherwise it would also name Date.
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kSelectedNamesLabel)), "=> HR");
}

// The expected label "avant" marks the cases in which the label must be left untouched.
struct NamesCase {
  const char* name;
  const char* list;
  int separatorSetting;
  bool alternativeOn;
  const char* headings;  // the alternative field, or Edit_intitule_origine
  const char* label;
  bool quoted = false;  // fields in double quotes
};
void PrintTo(const NamesCase& row, std::ostream* out) {
  *out << row.name;
}

class ShowSelectedColumnNamesTest : public ColumnsTest,
                                    public ::testing::WithParamInterface<NamesCase> {};

TEST_P(ShowSelectedColumnNamesTest, Shows) {
  const NamesCase& row = GetParam();
  set(fields::CheckBox_col_cochee, "true");
  set(fields::Edit_col_cochee, row.list);
  set(fields::RadioGroup_separateur_colonne, std::to_string(row.separatorSetting));
  set(fields::CheckBox_int_col_alternatif, row.alternativeOn ? "true" : "false");
  set(fields::CheckBox_guillemets, row.quoted ? "true" : "false");
  // The names come from one of two sources, so the headings go into the alternative field or into
  // the caption of the file's headings, never into both.
  if (row.alternativeOn)
    set(fields::Edit_new_desc_colonne, row.headings);
  else
    world.controls.setCaption(Controls::kHeadingsField, fromUtf8(row.headings));
  // A known earlier text makes an untouched label distinguishable from one that was emptied.
  world.controls.setCaption(Controls::kSelectedNamesLabel, "avant");

  ShowSelectedColumnNames(world.context);
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kSelectedNamesLabel)), row.label);
}

// An empty list, or one ending in a comma while it is being typed, leaves the label alone, while
// missing headings clear it. Names follow the order of the list, not of the file. An entry that is
// no number or lies beyond the last column keeps its place with an empty name, so "2,x,9" shows
// Temp and two blanks. Without the quotes option, "T, air" is cut at its comma and shows with its
// opening quote.
INSTANTIATE_TEST_SUITE_P(
    Columns, ShowSelectedColumnNamesTest,
    ::testing::Values(
        NamesCase{"file_headings", "2,3", 2, false, "Date;Temp;HR", "=> Temp | HR"},
        NamesCase{"list_being_typed", "2,", 2, false, "Date;Temp;HR", "avant"},
        NamesCase{"empty_list", "", 2, false, "Date;Temp;HR", "avant"},
        NamesCase{"semicolons_in_the_list", "3;2", 2, false, "Date;Temp;HR", "=> HR | Temp"},
        NamesCase{"tab_separated_headings", "2", 0, false, "Date\tTemp\tHR", "=> Temp"},
        NamesCase{"spaced_headings", "3", 1, false, "Date  Heure  Temp C", "=> Temp_C"},
        NamesCase{"alternative_headings", "3", 2, true, "Date,T1,T2", "=> T2"},
        NamesCase{"not_a_number_or_beyond", "2,x,9", 2, false, "Date;Temp;HR", "=> Temp |  | "},
        NamesCase{"no_headings", "2", 2, false, "", ""},
        NamesCase{"quoted_headings_holding_separators", "2,3", 3, false,
                  "\"Date\",\"T, air\",\"HR; %\"", "=> T, air | HR; %", true},
        NamesCase{"quoted_spaced_heading", "2,3", 1, false, "Date  \"Temp air\"  HR",
                  "=> Temp_air | HR", true},
        NamesCase{"quotes_are_bytes_without_the_option", "2", 3, false, "\"Date\",\"T, air\"",
                  "=> \"T"}),
    test::RowName());

// Heading k is named after its own position, so a single name that is shifted, lost or repeated
// anywhere among the 29999 selected columns changes the label.
TEST_F(ColumnsTest, EverySelectedColumnOfAWideFileShowsItsOwnName) {
  constexpr int kColumns = 30000;
  std::string headings = "Date";
  std::string list;
  std::string label;
  for (int k = 2; k <= kColumns; ++k) {
    headings += ";c" + std::to_string(k);
    list += (k > 2 ? "," : "") + std::to_string(k);
    label += (k > 2 ? " | " : "=> ") + ("c" + std::to_string(k));
  }
  set(fields::CheckBox_col_cochee, "true");
  set(fields::Edit_col_cochee, list);
  set(fields::RadioGroup_separateur_colonne, "2");
  // The headings are plain ASCII, which is the same in UTF-8 and cp1252, so no conversion is
  // needed here or in the comparison.
  world.controls.setCaption(Controls::kHeadingsField, headings);

  ShowSelectedColumnNames(world.context);
  EXPECT_EQ(world.controls.caption(Controls::kSelectedNamesLabel), label);
}

TEST_F(ColumnsTest, SelectedNamesShowDashesWhenTheOptionIsOff) {
  set(fields::CheckBox_col_cochee, "false");
  ShowSelectedColumnNames(world.context);
  EXPECT_EQ(world.controls.caption(Controls::kSelectedNamesLabel), "---");
}

// The quotes go under both settings and the separators become tabs under both; only the removal of
// spaces depends on the setting, turning "T 1" into "T1".
TEST_F(ColumnsTest, AlternativeTextDropsQuotesAndSpacesOnlyForTheSpaceSetting) {
  set(fields::Edit_new_desc_colonne, "\"Date\";T 1,HR");
  set(fields::RadioGroup_separateur_colonne, "2");
  EXPECT_EQ(AlternativeText(world.context), "Date\tT 1\tHR");
  set(fields::RadioGroup_separateur_colonne, "1");
  EXPECT_EQ(AlternativeText(world.context), "Date\tT1\tHR");
}

// --- The window's commands of the headings band -------------------------------

TEST_F(ColumnsTest, EnterInTheListCleansItAndSavesTheDescription) {
  set(fields::Edit_col_cochee, "7,12");
  // Cleaning alone does not mark the description as modified when the list is already tidy, so the
  // flag and the single save come from the key command itself.
  Edit_col_cocheeKeyDown(world.context);
  EXPECT_EQ(field(fields::Edit_col_cochee), "7,12");
  EXPECT_TRUE(world.description.descriptionModified());
  EXPECT_EQ(world.hooks.saves, 1);
}

TEST_F(ColumnsTest, DoubleClickOffersTheFilesHeadingsAsAlternative) {
  world.controls.setCaption(Controls::kHeadingsField, "Date;Temp;HR");
  set(fields::Edit_new_desc_colonne, "D,T");
  // The question shows both texts, the file's headings first and the ones they would replace
  // second.
  const std::string question =
      " récupérer l'intitulé de colonne d'orignine ?\n<Date;Temp;HR>\nen place de :\n<D,T>";

  world.fakes.questions.queue(Answer::Non);
  Edit_new_desc_colonneDblClick(world.context);
  EXPECT_EQ(field(fields::Edit_new_desc_colonne), "D,T");
  EXPECT_FALSE(world.description.descriptionModified());

  world.fakes.questions.queue(Answer::Oui);
  Edit_new_desc_colonneDblClick(world.context);
  // The question is the same both times because the refusal changed neither text.
  EXPECT_EQ(world.fakes.questions.askedTexts(), (std::vector<std::string>{question, question}));
  // The headings are copied as displayed, with their semicolons; they are not turned into tabs at
  // this point.
  EXPECT_EQ(field(fields::Edit_new_desc_colonne), "Date;Temp;HR");
  EXPECT_TRUE(world.description.descriptionModified());
}

// --- The columns in the tracking log ------------------------------------------

TEST_F(ColumnsTest, ListsTheFilesColumnsToTheLog) {
  world.controls.setCaption(Controls::kHeadingsField, "Date;Temp;HR");
  // Hidden beforehand so that the later check proves the command itself brings the panel into
  // view.
  world.controls.show(Controls::kTrackingPanel, false);
  // The report takes both counts from the layout as it stands, so they are filled in here without
  // running a determination.
  world.input.layout.measureColumnCount = 2;
  world.input.layout.dateColumnCount = 1;
  set(fields::Edit_col_cochee, "2,3");
  set(fields::RadioGroup_methode, "1");

  ListColumnsToLog(world.context);
  EXPECT_TRUE(world.controls.visible(Controls::kTrackingPanel));
  // After the numbered columns come the names to extract: the date column first, then the listed
  // columns 2 and 3. The last line names the method, and setting 1 gives the single last measure.
  EXPECT_EQ(world.logLines(),
            (std::vector<std::string>{std::string(47, '='), " nb de colonnes de mesure(s) = 2",
                                      " nb de colonnes pour les dates/heures = 1", "1 - Date",
                                      "2 - Temp", "3 - HR", "...extraire : _lg=Date\tTemp\tHR  => ",
                                      "<Date> date/time = temps", "<Temp>", "<HR>",
                                      "<nb_mesures_methode_(ponctuel = dernière mesure OK)>"}));
}

TEST_F(ColumnsTest, ListsEveryColumnOfASpreadStampAsTheDateAndQuotedHeadingsWhole) {
  // Seven headings, the last of them holding a comma. Five belong to the date and two are
  // measures, in line with the counts set below.
  world.controls.setCaption(Controls::kHeadingsField,
                            "\"Annee\",\"JJJ\",\"Mois\",\"Jour\",\"Heure\",\"Minute\",\"T, air\"");
  world.input.layout.measureColumnCount = 2;
  world.input.layout.dateColumnCount = 5;
  set(fields::RadioGroup_separateur_colonne, "3");
  set(fields::CheckBox_guillemets, "true");
  set(fields::Edit_num_col_datetime, "1,3,4,5,6");
  set(fields::Edit_col_cochee, "7");

  ListColumnsToLog(world.context);
  // The date is reported as one entry built from columns 1, 3, 4, 5 and 6. JJJ is neither part of
  // the date nor selected, so it appears among the numbered columns but not among those to
  // extract.
  EXPECT_EQ(world.logLines(),
            (std::vector<std::string>{
                std::string(47, '='), " nb de colonnes de mesure(s) = 2",
                " nb de colonnes pour les dates/heures = 5", "1 - Annee", "2 - JJJ", "3 - Mois",
                "4 - Jour", "5 - Heure", "6 - Minute", "7 - T, air",
                "...extraire : _lg=Annee\tJJJ\tMois\tJour\tHeure\tMinute\tT, air  => ",
                "<Annee Mois Jour Heure Minute> date/time = temps", "<T, air>",
                "<nb_mesures_methode_(moyenne des n mesures OK)>"}));
}

TEST_F(ColumnsTest, ListsTheAlternativeColumnsWithTwoDateColumns) {
  set(fields::CheckBox_int_col_alternatif, "true");
  set(fields::Edit_new_desc_colonne, "Jour;Heure;T;HR");
  // Four alternative headings less two date columns; the report then names date and time as
  // separate entries.
  world.input.layout.measureColumnCount = 2;
  world.input.layout.dateColumnCount = 2;
  set(fields::Edit_num_col_date, "1");
  set(fields::Edit_num_col_time, "2");
  set(fields::Edit_col_cochee, "4,x");

  ListColumnsToLog(world.context);
  // With alternative headings the numbered list appears a second time, indented, and the
  // extraction line shows the typed list "4,x". The "x" matches no column and gives an empty name
  // instead of stopping the report.
  EXPECT_EQ(world.logLines(),
            (std::vector<std::string>{
                std::string(47, '='), " nb de colonnes de mesure(s) = 2",
                " nb de colonnes pour les dates/heures = 2", "1 - Jour", "2 - Heure", "3 - T",
                "4 - HR", "", "  1 - Jour", "  2 - Heure", "  3 - T", "  4 - HR",
                "...extraire : 4,x  => ", "<Jour> date", "<Heure> time", "<HR>", "<>",
                "<nb_mesures_methode_(moyenne des n mesures OK)>"}));
}

TEST_F(ColumnsTest, ListingNoColumnsShowsAMessage) {
  // No separator occurs in this text, so there is no list of columns to report.
  world.controls.setCaption(Controls::kHeadingsField, "DateTemp");
  ListColumnsToLog(world.context);
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{" le nombre de colonnes détectées est nul :\n\n<DateTemp>"
                                     "\n\n  vérifier les intitulés alternatifs..."});
  // The log ends after its first three lines, where the other reports go on with the numbered
  // columns from the fourth line.
  EXPECT_EQ(world.logLines().size(), 3u);
}

}  // namespace
}  // namespace varek::input
