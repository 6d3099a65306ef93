#include "input/layout_checks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/input_world.h"
#include "support/row_name.h"
#include "support/world_test.h"
#include "toolkit/cp1252.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using platform::Answer;
using toolkit::fromUtf8;
using toolkit::toUtf8;

class LayoutChecksTest : public test::InputWorldTest {
 protected:
  void buffer(std::vector<std::string> lines) {
    for (auto& line : lines) line = fromUtf8(line);
    world.input.preReadBuffer = std::move(lines);
    world.controls.busyCursor = true;
  }
  // The description as a check leaves it when it corrects nothing.
  void expectUntouched() {
    EXPECT_FALSE(world.description.descriptionModified());
    EXPECT_EQ(world.hooks.fieldsShown, 0);
    EXPECT_TRUE(world.controls.busyCursor);
  }
  // A correction is shown by the window and marks the description modified.
  void expectCorrected() {
    EXPECT_TRUE(world.description.descriptionModified());
    EXPECT_EQ(world.hooks.fieldsShown, 1);
    EXPECT_FALSE(world.controls.busyCursor);
  }
};

// --- CheckHeadingLine, with headings --------------------------------------------

struct HeadingLineCase {
  const char* name;
  const char* line;
  bool asked;
};
void PrintTo(const HeadingLineCase& row, std::ostream* out) {
  *out << row.name;
}

class HeadingLineLooksLikeHeadingsTest : public LayoutChecksTest,
                                         public ::testing::WithParamInterface<HeadingLineCase> {};

TEST_P(HeadingLineLooksLikeHeadingsTest, AsksOnlyForDigitsOverLetters) {
  const HeadingLineCase& row = GetParam();
  set(fields::RadioGroup_avec_sans_intitule, "0");
  buffer({row.line, "2021-03-04 10:00:00;1"});
  if (row.asked) world.fakes.questions.queue(Answer::Annuler);

  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::GoOn);
  EXPECT_EQ(world.fakes.questions.asked().size(), row.asked ? 1u : 0u);
  expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    LayoutChecks, HeadingLineLooksLikeHeadingsTest,
    ::testing::Values(HeadingLineCase{"letters", "Date;Heure;Temp;HR", false},
                      HeadingLineCase{"numbers", "12.5;13.0;14.2", true},
                      HeadingLineCase{"numbers_after_date", "Date;12.5;13.0;14.2", false},
                      HeadingLineCase{"numbers_after_time", "time;12.5;13.0;14.2", false},
                      HeadingLineCase{"as_many_digits_as_letters", "ab;12", false},
                      HeadingLineCase{"one_digit_more", "ab;123", true}),
    test::RowName());

TEST_F(LayoutChecksTest, ANumericHeadingLineProposesNoHeadings) {
  set(fields::RadioGroup_avec_sans_intitule, "0");
  buffer({"12.5;13.0;14.2", "2021-03-04 10:00:00;1"});
  world.fakes.questions.queue(Answer::Oui);

  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::Stop);
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{
                "la ligne n°1  ne semble pas correspondre à une suite d'intitulés de "
                "colonnes..\n\n le nombre de chiffres (12) est supérieur au nombre de lettres "
                "(0)\n\n12.5;13.0;14.2\n\n proposition => choisir l'option sans intitulé de "
                "colonnes\n\n     corriger  (Oui)\n\n     continuer (Annuler)"});
  EXPECT_EQ(world.fakes.questions.asked()[0].id, platform::QuestionId::HeadingLineLooksLikeData);
  EXPECT_EQ(world.fakes.questions.asked()[0].buttons,
            (std::vector<Answer>{Answer::Oui, Answer::Annuler}));
  EXPECT_EQ(field(fields::RadioGroup_avec_sans_intitule), "1");
  expectCorrected();
}

TEST_F(LayoutChecksTest, TheHeadingLineIsFoundFromTheStartTag) {
  set(fields::RadioGroup_avec_sans_intitule, "0");
  set(fields::Edit_num_ligne_intitule_col, "2");
  buffer({"Titre", "DATA", "1;2;3", "4;5;6"});
  world.input.layout.startTagLine = 1;
  world.fakes.questions.queue(Answer::Annuler);

  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::GoOn);
  EXPECT_EQ(world.fakes.questions.askedTexts()[0].rfind("la ligne n°3  ne semble", 0), 0u);
}

TEST_F(LayoutChecksTest, ANegativeHeadingLineIsLeftToTheColumnDetermination) {
  set(fields::RadioGroup_avec_sans_intitule, "0");
  set(fields::Edit_num_ligne_intitule_col, "0");
  buffer({"1;2;3"});
  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::GoOn);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

// --- CheckHeadingLine, without headings ---------------------------------------

TEST_F(LayoutChecksTest, AFirstDataLineOfDigitsRaisesNoQuestion) {
  set(fields::RadioGroup_avec_sans_intitule, "1");
  set(fields::Edit_num_ligne_donnee, "1");
  buffer({"2021-03-04 10:00:00;1.5"});
  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::GoOn);
  EXPECT_TRUE(world.fakes.questions.asked().empty());

  buffer({"ab;12"});  // as many digits as letters
  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::GoOn);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

TEST_F(LayoutChecksTest, AFirstDataLineOfWordsProposesHeadingsThere) {
  set(fields::RadioGroup_avec_sans_intitule, "1");
  set(fields::Edit_num_ligne_donnee, "2");
  set(fields::Edit_num_ligne_intitule_col, "0");
  buffer({"Station Nord", "Date;Temp", "2021-03-04 10:00:00;1.5"});
  world.fakes.questions.queue(Answer::Oui);

  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::Stop);
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{
                "la ligne n°2 semble correspondre à des intitulés de colonnes..\n\nDate;Temp\n\n "
                "proposition => choisir l'option avec intitulé de colonnes et son n° de "
                "ligne\n\n     corriger  (Oui)\n\n     continuer (Annuler)"});
  EXPECT_EQ(world.fakes.questions.asked()[0].id, platform::QuestionId::DataLineLooksLikeHeadings);
  EXPECT_EQ(field(fields::RadioGroup_avec_sans_intitule), "0");
  EXPECT_EQ(field(fields::Edit_num_ligne_intitule_col), "2");
  EXPECT_EQ(field(fields::Edit_num_ligne_donnee), "3");
  EXPECT_EQ(field(fields::RadioGroup_numlig_balise), "0");
  expectCorrected();
}

TEST_F(LayoutChecksTest, InTagModeTheHeadingsProposalKeepsTheDataLineAndLeavesTagMode) {
  set(fields::RadioGroup_avec_sans_intitule, "1");
  set(fields::RadioGroup_numlig_balise, "1");
  set(fields::Edit_num_ligne_donnee, "2");
  buffer({"Titre", "DATA", "Date;Temp", "2021-03-04 10:00:00;1.5"});
  world.input.layout.startTagLine = 1;
  world.fakes.questions.queue(Answer::Oui);

  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::Stop);
  EXPECT_EQ(field(fields::Edit_num_ligne_intitule_col), "3");
  EXPECT_EQ(field(fields::Edit_num_ligne_donnee), "2");
  EXPECT_EQ(field(fields::RadioGroup_numlig_balise), "0");
}

TEST_F(LayoutChecksTest, AnnulerLetsTheListingGoOnUnchanged) {
  set(fields::RadioGroup_avec_sans_intitule, "1");
  set(fields::Edit_num_ligne_donnee, "1");
  buffer({"Date;Temp"});
  world.fakes.questions.queue(Answer::Annuler);

  EXPECT_EQ(CheckHeadingLine(world.context), ListingVerdict::GoOn);
  EXPECT_EQ(field(fields::RadioGroup_avec_sans_intitule), "1");
  expectUntouched();
}

// --- CheckHeadingShape ---------------------------------------------------------

struct ShapeCase {
  const char* name;
  int numberChars;
  int length;
  bool asked;
};
void PrintTo(const ShapeCase& row, std::ostream* out) {
  *out << row.name;
}

class HeadingShapeTest : public LayoutChecksTest,
                         public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(HeadingShapeTest, AsksAboveThreeQuarters) {
  const ShapeCase& row = GetParam();
  set(fields::RadioGroup_avec_sans_intitule, "0");
  buffer({"h", "d"});
  world.input.layout.shapeNumberChars = row.numberChars;
  world.input.layout.shapeLength = row.length;
  if (row.asked) world.fakes.questions.queue(Answer::Annuler);

  const ListingVerdict verdict = CheckHeadingShape(world.context);
  EXPECT_EQ(world.fakes.questions.asked().size(), row.asked ? 1u : 0u);
  EXPECT_EQ(verdict, row.asked ? ListingVerdict::Skip : ListingVerdict::GoOn);
}

INSTANTIATE_TEST_SUITE_P(LayoutChecks, HeadingShapeTest,
                         ::testing::Values(ShapeCase{"tens_8_of_11", 8, 11, false},
                                           ShapeCase{"decimals_12_of_14", 12, 14, true},
                                           ShapeCase{"exactly_three_quarters", 3, 4, false},
                                           ShapeCase{"all_number_characters", 5, 5, true},
                                           ShapeCase{"no_length", 0, 0, false}),
                         test::RowName());

class HeadingShapeQuestionTest : public LayoutChecksTest {
 protected:
  void SetUp() override {
    set(fields::RadioGroup_avec_sans_intitule, "0");
    set(fields::Edit_num_ligne_intitule_col, "3");
    set(fields::Edit_num_ligne_donnee, "4");
    buffer({"Titre", "", "10.5;20.5;30.5", "2021-03-04 10:00:00;1;2"});
    TFileLayout& layout = world.input.layout;
    layout.headingLine = 2;
    layout.firstDataLine = 3;
    layout.shapeNumberChars = 12;
    layout.shapeLength = 14;
  }
  static std::string question() {
    return "a- la ligne n°3  ne semble pas correspondre à une suite d'intitulés de "
           "colonnes...\n\n2021-03-04 10:00:00;1;2\n\n proposition => choisir l'option sans "
           "intitulé de colonnes\n\n     corriger et relancer  (Oui)\n\n     ou annuler        "
           "    (Annuler)";
  }
};

TEST_F(HeadingShapeQuestionTest, OuiTakesTheHeadingLineAsFirstDataAndRestarts) {
  world.fakes.questions.queue(Answer::Oui);

  EXPECT_EQ(CheckHeadingShape(world.context), ListingVerdict::Restart);
  EXPECT_EQ(world.fakes.questions.askedTexts(), std::vector<std::string>{question()});
  EXPECT_EQ(world.fakes.questions.asked()[0].id, platform::QuestionId::HeadingsShapedLikeData);
  EXPECT_EQ(world.fakes.questions.asked()[0].buttons,
            (std::vector<Answer>{Answer::Oui, Answer::Annuler}));
  EXPECT_EQ(field(fields::RadioGroup_avec_sans_intitule), "1");
  EXPECT_EQ(field(fields::Edit_num_ligne_donnee), "3");
  expectCorrected();
}

TEST_F(HeadingShapeQuestionTest, AnnulerLeavesTheFileOutAndIsTheAnswerForTheNextFiles) {
  world.fakes.questions.queue(Answer::Annuler);
  world.controls.busyCursor = true;

  EXPECT_EQ(CheckHeadingShape(world.context), ListingVerdict::Skip);
  EXPECT_EQ(toUtf8(world.input.skipNotes.reason()),
            "la ligne n°3 ne semble pas correspondre à une suite d'intitulés de colonnes");
  EXPECT_EQ(field(fields::RadioGroup_avec_sans_intitule), "0");
  EXPECT_EQ(field(fields::Edit_num_ligne_donnee), "4");
  EXPECT_FALSE(world.description.descriptionModified());
  EXPECT_TRUE(world.controls.busyCursor);  // the listing goes on

  // A later file of the same listing with such headings is left out unasked.
  EXPECT_EQ(CheckHeadingShape(world.context), ListingVerdict::Skip);
  EXPECT_EQ(world.fakes.questions.askedTexts(), std::vector<std::string>{question()});
}

TEST_F(HeadingShapeQuestionTest, DoesNothingWithoutHeadings) {
  set(fields::RadioGroup_avec_sans_intitule, "1");
  EXPECT_EQ(CheckHeadingShape(world.context), ListingVerdict::GoOn);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

// --- ReportSingleColumn ----------------------------------------------------------

TEST_F(LayoutChecksTest, TheSingleColumnReportCountsEachSeparator) {
  set(fields::RadioGroup_separateur_colonne, "3");
  world.fakes.questions.queue(Answer::Oui);

  ReportSingleColumn(world.context, "Date Heure\tT;a;b");
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{
                "??? avec le séparateur de colonne => Virgule une seule colonne de détectée "
                "!!!        \n\n  vérifier le séparateur de colonne en Entrée\n\n  Aide : "
                "décompte de la ligne <intitulés d'origine>\n     1 tabulation(s)   \n     1 "
                "espace(s)\n     2 point-virgule(s)\n     0 virgule(s)\n\n  vérifier la liste "
                "des colonnes à extraire ci-dessous\n\n<Date Heure\tT;a;b>"});
  EXPECT_EQ(world.fakes.questions.asked()[0].buttons, std::vector<Answer>{Answer::Oui});
  EXPECT_EQ(world.logLines(),
            (std::vector<std::string>{
                "",
                "??? avec le séparateur de colonne => Virgule une seule colonne de détectée "
                "!!!        ",
                "  vérifier le séparateur de colonne en Entrée",
                "  Aide : décompte de la ligne <intitulés d'origine>", "     1 tabulation(s)   ",
                "     1 espace(s)", "     2 point-virgule(s)", "     0 virgule(s)",
                "  vérifier la liste des colonnes à extraire ci-dessous", "<Date Heure\tT;a;b>"}));
}

}  // namespace
}  // namespace varek::input
