/*
 * Tests the batch command at three depths: the choice of an answer to a question, the reading of
 * the arguments, and the built program itself, started as a child process. The first two call the
 * library directly. For the third, the BatchProgram fixture writes a description and data files
 * into a temporary working folder, runs the program there through a shell and hands back its exit
 * status and both output streams. The tests then compare those with the files left on disk, so
 * inputs must be written before the run, and snapshots of them taken before it too.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "app/program_title.h"
#include "app/version.h"
#include "cli/batch_options.h"
#include "cli/batch_question_box.h"
#include "description/data_description.h"
#include "description/description_file.h"
#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::cli {

namespace fields = description::fields;
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Question;
using platform::QuestionId;
using platform::QuestionKind;
using toolkit::fromUtf8;

// The buttons decide the answer together with the identifier: a rule's answer counts only if it is
// offered, and a refusal is Non where Non exists but Annuler in the set without it. Their order is
// also the one printed in the question's header, as in "(Oui / Non)".
const std::vector<Answer> kOuiNon = {Answer::Oui, Answer::Non};
const std::vector<Answer> kOuiNonAnnuler = {Answer::Oui, Answer::Non, Answer::Annuler};
const std::vector<Answer> kOuiAnnuler = {Answer::Oui, Answer::Annuler};
const std::vector<Answer> kOk = {Answer::OK};

// ---------------------------------------------------------------- rules

struct RuleCase {
  std::string name;
  QuestionId id;
  // Held in UTF-8 like the literals of this file; questionOf converts it before the question is
  // built.
  std::string textUtf8;
  std::vector<Answer> buttons;
  Answer expected;
  // Name of the rule expected to decide, or kFallbackRule when no rule knows the identifier.
  std::string rule;
};

// Shows the row's name in failure messages, as the long French texts would bury it.
void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

// Gives each row the kind Confirmation, so rows differ in identifier, text and buttons alone.
Question questionOf(const RuleCase& c) {
  return Question{c.id, QuestionKind::Confirmation, fromUtf8(c.textUtf8), c.buttons};
}

class AutoRules : public ::testing::TestWithParam<RuleCase> {};

// Checks the rule's name beside the answer, because several rules share an answer: Non comes from
// five of them in the table below, and a wrong rule could otherwise pass unnoticed.
TEST_P(AutoRules, TakeTheAnswerThatKeepsTheSettingsAndGoesOn) {
  const ChosenAnswer chosen = ChooseAnswer(questionOf(GetParam()), AnswerMode::Auto);
  EXPECT_EQ(chosen.answer, GetParam().expected);
  EXPECT_EQ(chosen.rule, GetParam().rule);
  EXPECT_TRUE(chosen.keepsSettings);
}

// The identifier alone chooses: the same answer under another text, even
// one holding fragments of other rules' questions.
TEST_P(AutoRules, KeepTheirAnswerWhateverTheText) {
  // The last text joins pieces of the overwrite question, whose answer is Non, and of the
  // "continuer" questions, whose answer is Oui. A choice made by searching the text would go wrong
  // on one group or the other.
  for (const std::string& text :
       {std::string(), fromUtf8("texte corrigé"), fromUtf8(" => écraser ?\n\n   continuer ? ")}) {
    // Converted back to UTF-8 so that the accents stay readable in the trace.
    SCOPED_TRACE(toolkit::toUtf8(text));
    Question question = questionOf(GetParam());
    question.text = text;
    const ChosenAnswer chosen = ChooseAnswer(question, AnswerMode::Auto);
    EXPECT_EQ(chosen.answer, GetParam().expected);
    EXPECT_EQ(chosen.rule, GetParam().rule);
  }
}

// Going on does not mean the same button everywhere. "Annuler ce traitement ?" goes on with Non,
// "continuer ?" with Oui, and the heading checks label Annuler as their way to continue. The last
// two rows use identifiers without a rule: the question is closed with Non if its buttons are Oui
// and Non, and with Annuler if they are Oui and Annuler.
INSTANTIATE_TEST_SUITE_P(
    Cli, AutoRules,
    ::testing::Values(
        RuleCase{"message", QuestionId::RunNothingListed,
                 " Il faut d'abord Lister des fichiers de données...", kOk, Answer::OK, "message"},
        RuleCase{"heading_as_first_data_line", QuestionId::FirstDataLineLooksLikeHeadings,
                 "fichier 1\n/d/a.csv\n\n il semble que la 1ère ligne de données soit une "
                 "description de colonnes \n<Date;Heure;T>\n nb chiffres    = 0\n nb de lettrres "
                 "= 11\n\n Annuler ce traitement ?",
                 kOuiNon, Answer::Non, "annuler-ce-traitement"},
        RuleCase{"date_column", QuestionId::DateColumnWrong,
                 "Problème de date : vérifier le n° de la colonne Date \n\n Annuler ce "
                 "traitement ?",
                 kOuiNon, Answer::Non, "annuler-ce-traitement"},
        RuleCase{"value_column_holding_a_date", QuestionId::ValueColumnHoldsDate,
                 "Problème d'indice des colonnes à extraire : \n\nvérifier le n° des colonnes "
                 "alphanumériques à extraire \n\n Annuler ce traitement ?\n\n01/03/2024",
                 kOuiNon, Answer::Non, "annuler-ce-traitement"},
        RuleCase{"first_date_unreadable", QuestionId::FirstDateUnreadable,
                 "-- Date de la 1ère mesure <>\n\njj/mm/aaaa hh:mn:ss\nDate\n\nProblème de date : "
                 "vérifier les paramètres de la colonne Date/Heure et son format \n\n1ères "
                 "données en ligne 2 ? : x;y\n\n Ouvrir le fichier et annuler le traitement ?",
                 kOuiNon, Answer::Non, "ouvrir-et-annuler"},
        RuleCase{"overwrite", QuestionId::ResultFileExists,
                 "/sortie/\n\n Le fichier  A.txt\n\n   existe déjà\n\n => écraser ?", kOuiNon,
                 Answer::Non, "ne-pas-ecraser"},
        RuleCase{"par_jour", QuestionId::GridDayTimesNotMidnight,
                 "--- PAR JOUR ------------\n\n07/11/2021 10:00:00  10:00:00\n08/11/2021 "
                 "00:00:00  00:00:00\n\n les heures des dates de début ou de fin ne sont pas à "
                 "zéro =>  00:00:00    \n\n10:00:00 -> 00:00:00\n\n     corriger     (Oui)\n\n   "
                 "  continuer    (Non)\n\n     ou annuler   (Annuler)",
                 kOuiNonAnnuler, Answer::Non, "garder-la-periode"},
        RuleCase{"par_mois", QuestionId::GridMonthDaysNotFirst,
                 "--- PAR MOIS ------------\n\n   les dates de début et de fin ne sont pas du "
                 "type  01/mm/aaaa\n\n15/03/2021  et  20/03/2021\n\n     corriger     (Oui)\n\n  "
                 "   continuer    (Non)\n\n     ou annuler   (Annuler)",
                 kOuiNonAnnuler, Answer::Non, "garder-la-periode"},
        RuleCase{"par_mois_heures", QuestionId::GridMonthTimesNotMidnight,
                 "--- PAR MOIS ------------\n\n01/03/2021 00:00:00\n20/03/2021 06:00:00\n\n les "
                 "heures des dates de début et de fin ne sont pas à zéro 00:00:00\n\n   corriger "
                 "    (Oui)\n\n   continuer    (Non)\n\n   ou annuler   (Annuler)",
                 kOuiNonAnnuler, Answer::Non, "garder-la-periode"},
        RuleCase{"par_annee", QuestionId::GridYearDatesNotFirstJanuary,
                 "--- PAR ANNEE ------------\n\n   les dates de début et de fin ne sont pas du "
                 "type   01/01/aaaa\n\n   15/03/2021 00:00:00\n   20/03/2022 00:00:00\n\n   "
                 "corriger     (Oui)\n\n   continuer    (Non)\n\n   ou annuler   (Annuler)",
                 kOuiNonAnnuler, Answer::Non, "garder-la-periode"},
        RuleCase{"inf_strict_advice", QuestionId::GridStrictDateTest,
                 " le test sur les dates devrait être (inf strict)\n\n   [date [mesure]  <    "
                 "[horodatées] (inf strict)]\n\n   corriger cette option (Oui / Non)",
                 kOuiNon, Answer::Non, "garder-le-test-des-dates"},
        RuleCase{"heading_check_without_headings", QuestionId::DataLineLooksLikeHeadings,
                 "la ligne n°2 semble correspondre à des intitulés de colonnes..\n\nDate;Heure\n\n "
                 "proposition => choisir l'option avec intitulé de colonnes et son n° de "
                 "ligne\n\n     corriger  (Oui)\n\n     continuer (Annuler)",
                 kOuiAnnuler, Answer::Annuler, "continuer-sans-corriger"},
        RuleCase{"heading_check_with_headings", QuestionId::HeadingLineLooksLikeData,
                 "la ligne n°1  ne semble pas correspondre à une suite d'intitulés de "
                 "colonnes..\n\n le nombre de chiffres (12) est supérieur au nombre de lettres "
                 "(0)\n\n01/03/2024;1\n\n proposition => choisir l'option sans intitulé de "
                 "colonnes\n\n     corriger  (Oui)\n\n     continuer (Annuler)",
                 kOuiAnnuler, Answer::Annuler, "continuer-sans-corriger"},
        RuleCase{"space_separator_mismatch", QuestionId::SpacedColumnCountMismatch,
                 "1- Valider et LISTER\n\nAvec le séparateur Espace\nle nombre de colonnes "
                 "détectées entre intitulé et données est différent\n\nnb col (intitulé) = "
                 "2\nDate\tT\nnb col (données)  = 3\n01/03/2024 00:00:00 1\n\n la ligne "
                 "d'intitulés corrigée suivante contient 3 colonnes\nDate\tcol2\tT\n\n Juste "
                 "stopper le traitement ===> ( Ok )\n\n Stopper le traitement et utiliser la "
                 "ligne corrigée alternative => (Oui)",
                 (std::vector<Answer>{Answer::Oui, Answer::OK}), Answer::OK,
                 "separateur-espace-continuer"},
        RuleCase{"new_grid", QuestionId::GridCreate,
                 " Créer une nouvelle liste de dates régulières ? \n\n\n du 07/11/2021 "
                 "00:00:00\n\n au 08/11/2021 12:00:00\n\n au pas de 01:00:00\n\n => 37 dates => "
                 "1 jour\n\n",
                 kOuiNonAnnuler, Answer::Oui, "creer-la-liste-horodatee"},
        RuleCase{"grid_above_32000_lines", QuestionId::GridAbove32000Lines,
                 "\n\n   Le nombre de lignes à générer est supérieur à 32000       .\n\n   "
                 "continuer ? ",
                 kOuiNon, Answer::Oui, "continuer"},
        RuleCase{"run_above_32000_lines", QuestionId::RunAbove32000Lines,
                 "\n\nLe nombre de lignes à générer est supérieur à 32000     .\n\n   continuer ? ",
                 kOuiNon, Answer::Oui, "continuer"},
        RuleCase{"offset", QuestionId::RunOffsetNotZero,
                 "Le décalage des dates de mesure n'est pas nul\n\n   + 1 j 00:30:00\n\n   "
                 "continuer ? ",
                 kOuiNon, Answer::Oui, "continuer"},
        RuleCase{"drift", QuestionId::RunDriftNotZero,
                 "La dérive des dates de mesure n'est pas nulle\n\n   09:00:30 => 09:00:00 "
                 "dérive = -00:00:30\n\n   continuer ? ",
                 kOuiNon, Answer::Oui, "continuer"},
        RuleCase{"more_than_100_files", QuestionId::ManyFilesToPreRead,
                 " le nombre de fichiers à pré-lire est supérieur à 100 (101)\n\n => très long "
                 "car <Pré lecture de tous les fichiers> \n\n  Continuer ?",
                 kOuiAnnuler, Answer::Oui, "continuer"},
        RuleCase{"unknown_oui_non_is_closed", QuestionId::TemporaryDescription,
                 " Le fichier  Temporaire.DSC est temporaire\n\n L'enregistrer avec un nom "
                 "finalisé ?",
                 kOuiNon, Answer::Non, std::string(kFallbackRule)},
        RuleCase{"unknown_oui_annuler_is_closed", QuestionId::HeadingsShapedLikeData,
                 "a- la ligne n°1  ne semble pas correspondre à une suite d'intitulés de "
                 "colonnes...\n\n1;2;3\n\n proposition => choisir l'option sans intitulé de "
                 "colonnes\n\n     corriger et relancer  (Oui)\n\n     ou annuler            "
                 "(Annuler)",
                 kOuiAnnuler, Answer::Annuler, std::string(kFallbackRule)}),
    test::RowName());

TEST(CliRules, EveryRuleIsNamedOnceAndAnswersWithOneOfItsButtons) {
  // The keys are views, so the rule names they point to must outlive this map.
  std::map<std::string_view, int> names;
  for (const AnswerRule& rule : AutoAnswerRules()) ++names[rule.name];
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
  // A table rule bearing the fallback's name would make the two indistinguishable in the printed
  // answers.
  EXPECT_EQ(names.count(kFallbackRule), 0u);
  // A rule whose answer is not offered gives way to the next one.
  const Question noNon{QuestionId::DateColumnWrong,
                       QuestionKind::Warning,
                       fromUtf8("x\n\n Annuler ce traitement ?"),
                       {Answer::Oui, Answer::Annuler}};
  // The rule for DateColumnWrong answers Non, which this question lacks. The choice must then fall
  // through to closing the question, not return a button that was not offered.
  EXPECT_EQ(ChooseAnswer(noNon, AnswerMode::Auto).answer, Answer::Annuler);
}

// The rule table keyed by identifier: every question a rule names exists,
// is named by one rule only, and these are all of them.
TEST(CliRules, EveryQuestionARuleNamesExistsAndBelongsToOneRule) {
  // To be extended whenever a rule takes on another question. RunNothingListed is absent although
  // the rows above answer it with "message": no rule lists its identifier.
  const std::map<QuestionId, std::string_view> expected = {
      {QuestionId::FirstDataLineLooksLikeHeadings, "annuler-ce-traitement"},
      {QuestionId::DateColumnWrong, "annuler-ce-traitement"},
      {QuestionId::ValueColumnHoldsDate, "annuler-ce-traitement"},
      {QuestionId::FirstDateUnreadable, "ouvrir-et-annuler"},
      {QuestionId::ResultFileExists, "ne-pas-ecraser"},
      {QuestionId::GridDayTimesNotMidnight, "garder-la-periode"},
      {QuestionId::GridMonthDaysNotFirst, "garder-la-periode"},
      {QuestionId::GridMonthTimesNotMidnight, "garder-la-periode"},
      {QuestionId::GridYearDatesNotFirstJanuary, "garder-la-periode"},
      {QuestionId::GridStrictDateTest, "garder-le-test-des-dates"},
      {QuestionId::DataLineLooksLikeHeadings, "continuer-sans-corriger"},
      {QuestionId::HeadingLineLooksLikeData, "continuer-sans-corriger"},
      {QuestionId::SpacedColumnCountMismatch, "separateur-espace-continuer"},
      {QuestionId::GridCreate, "creer-la-liste-horodatee"},
      {QuestionId::GridAbove32000Lines, "continuer"},
      {QuestionId::RunAbove32000Lines, "continuer"},
      {QuestionId::RunOffsetNotZero, "continuer"},
      {QuestionId::RunDriftNotZero, "continuer"},
      {QuestionId::ManyFilesToPreRead, "continuer"},
  };
  std::map<QuestionId, std::string_view> named;
  for (const AnswerRule& rule : AutoAnswerRules()) {
    for (const QuestionId id : rule.questions) {
      // The name "?" is read here as the sign of an identifier that questionName does not know.
      EXPECT_NE(platform::questionName(id), "?") << static_cast<int>(id);
      // emplace refuses a key already present, so its false result exposes an identifier claimed
      // twice, which the comparison of the finished maps would not show.
      EXPECT_TRUE(named.emplace(id, rule.name).second)
          << platform::questionName(id) << " named by two rules";
    }
  }
  // Map equality works in both directions: it fails on a question missing from the rules and on
  // one added to them but not to the list above.
  EXPECT_EQ(named, expected);
}

// A question no rule names is closed, even when its text holds a fragment of
// a question that a rule answers.
TEST(CliRules, ATextLikeARuleQuestionUnderAnotherIdentifierIsClosed) {
  // The text contains the very words of two ruled questions, overwriting and cancelling, under the
  // identifier RunStop.
  const Question stop{QuestionId::RunStop, QuestionKind::Confirmation,
                      fromUtf8("Stopper ?\n\n => écraser ?\n\n Annuler ce traitement ?"), kOuiNon};
  const ChosenAnswer chosen = ChooseAnswer(stop, AnswerMode::Auto);
  EXPECT_EQ(chosen.answer, Answer::Non);
  EXPECT_EQ(chosen.rule, kFallbackRule);

  std::ostringstream out;
  // The third argument is the quiet switch; false makes the box print questions as well as errors.
  BatchQuestionBox box(AnswerMode::Auto, out, false);
  EXPECT_EQ(box.ask(stop), Answer::Non);
  // The rule's name in the answer line is the fallback's, so a log shows that no specific rule
  // applied. The expected text is UTF-8, whatever the encoding of the question handed to the box.
  EXPECT_EQ(out.str(),
            "---- question (Oui / Non) ----\nStopper ?\n\n => écraser ?\n\n Annuler ce "
            "traitement ?\n---- réponse : Non  [règle fermeture-sans-bouton]\n");
}

TEST(CliRules, OuiAndNonAnswerEveryYesNoQuestionAndLeaveTheOthersToTheRules) {
  const Question abandon{QuestionId::DateColumnWrong, QuestionKind::Warning,
                         fromUtf8("Problème de date : vérifier le n° de la colonne Date \n\n "
                                  "Annuler ce traitement ?"),
                         kOuiNon};
  // The automatic mode answers Non here. The forced Oui replaces it, the option itself is reported
  // as the rule, and the answer is flagged as one that does not keep the settings. The forced Non
  // equals the automatic answer and keeps them.
  const ChosenAnswer oui = ChooseAnswer(abandon, AnswerMode::Oui);
  EXPECT_EQ(oui.answer, Answer::Oui);
  EXPECT_EQ(oui.rule, "--answer oui");
  EXPECT_FALSE(oui.keepsSettings);
  EXPECT_TRUE(ChooseAnswer(abandon, AnswerMode::Non).keepsSettings);

  // The one yes/no question in this test that the forced Oui does not reach: an existing result
  // file stays.
  const Question overwrite{QuestionId::ResultFileExists, QuestionKind::Confirmation,
                           fromUtf8("/s/\n\n Le fichier  A.txt\n\n   existe déjà\n\n => écraser ?"),
                           kOuiNon};
  EXPECT_EQ(ChooseAnswer(overwrite, AnswerMode::Oui).answer, Answer::Non) << "never overwrites";

  // A third button does not take a question out of the yes/no group, as long as both Oui and Non
  // are offered.
  const Question grid{QuestionId::GridCreate, QuestionKind::Confirmation,
                      fromUtf8(" Créer une nouvelle liste de dates régulières ? \n\n"),
                      kOuiNonAnnuler};
  EXPECT_EQ(ChooseAnswer(grid, AnswerMode::Non).answer, Answer::Non);
  EXPECT_EQ(ChooseAnswer(grid, AnswerMode::Oui).rule, "--answer oui");

  // With Oui and Annuler as the buttons, the question still counts as yes/no and Annuler plays the
  // part of the no.
  const Question check{QuestionId::DataLineLooksLikeHeadings, QuestionKind::Warning,
                       fromUtf8("la ligne n°2 ...\n\n     corriger  (Oui)\n\n     continuer "
                                "(Annuler)"),
                       kOuiAnnuler};
  EXPECT_EQ(ChooseAnswer(check, AnswerMode::Oui).answer, Answer::Oui);
  EXPECT_EQ(ChooseAnswer(check, AnswerMode::Non).answer, Answer::Annuler) << "its refusal";

  // A message offers OK alone, so the forced Non has nothing to choose and OK is returned.
  const Question message{QuestionId::RunFinished, QuestionKind::Plain, "fin", kOk};
  EXPECT_EQ(ChooseAnswer(message, AnswerMode::Non).answer, Answer::OK);
  const Question alternative{QuestionId::SpacedColumnCountMismatch,
                             QuestionKind::Warning,
                             fromUtf8(" Juste stopper le traitement ===> ( Ok )\n\n Stopper le "
                                      "traitement et utiliser la ligne corrigée alternative => "
                                      "(Oui)"),
                             {Answer::Oui, Answer::OK}};
  // Oui and OK are two ways of stopping, not a yes and a no. The forced Oui therefore leaves the
  // question to its rule, which takes OK.
  EXPECT_EQ(ChooseAnswer(alternative, AnswerMode::Oui).answer, Answer::OK) << "not yes/no";
}

TEST(CliRules, TheBoxPrintsEveryQuestionWithItsAnswerAndQuietKeepsOnlyErrors) {
  std::ostringstream out;
  BatchQuestionBox box(AnswerMode::Auto, out, false);
  EXPECT_EQ(platform::askOuiNon(box, QuestionId::ResultFileExists,
                                fromUtf8("/s/\n\n Le fichier  A.txt\n\n   existe "
                                         "déjà\n\n => écraser ?")),
            Answer::Non);
  // The CR LF at the end tests line endings: the output must hold a plain LF for it, followed by
  // the LF that the box adds after each text.
  platform::showMessage(box, QuestionId::RunFinished, fromUtf8("terminé\r\n"));
  EXPECT_EQ(out.str(),
            "---- question (Oui / Non) ----\n/s/\n\n Le fichier  A.txt\n\n   existe déjà\n\n "
            "=> écraser ?\n---- réponse : Non  [règle ne-pas-ecraser]\n"
            "---- message ----\nterminé\n\n");
  // The last exchange is replaced, not extended: the overwrite question printed before it is gone.
  EXPECT_EQ(box.lastExchange(), "---- message ----\nterminé\n\n");
  EXPECT_TRUE(box.lastExchangePrinted());
  EXPECT_FALSE(box.settingsChangingAnswerGiven());

  std::ostringstream quietOut;
  // A quiet box with the forced Oui: the question below must leave no trace on the stream, yet
  // stay available to the caller.
  BatchQuestionBox quiet(AnswerMode::Oui, quietOut, true);
  platform::askOuiNon(quiet, QuestionId::DateColumnWrong,
                      fromUtf8("Problème de date \n\n Annuler ce traitement ?"));
  // The suppressed exchange is kept in full, question and answer, so that a later failure can be
  // explained with it.
  EXPECT_EQ(quiet.lastExchange(),
            "---- question (Oui / Non) ----\nProblème de date \n\n Annuler ce traitement ?\n"
            "---- réponse : Oui  [règle --answer oui]\n");
  EXPECT_FALSE(quiet.lastExchangePrinted()) << "kept for a failure to print";
  platform::showMessage(quiet, QuestionId::RunFinished, "info");
  platform::showMessage(quiet, QuestionId::HandlerFailed, "panne", QuestionKind::Error);
  // The information message is dropped and the error message goes through, which shows that the
  // kind of the message decides, not its order.
  EXPECT_EQ(quietOut.str(), "---- message ----\npanne\n");
  // The flag survives the two messages that follow the answer: once an answer has touched the
  // settings, later exchanges do not clear it.
  EXPECT_TRUE(quiet.settingsChangingAnswerGiven());
}

// ---------------------------------------------------------------- arguments

TEST(CliArguments, ReadEveryOptionInBothForms) {
  // Mixes "--option value" with "--option=value" and puts flags between them, so a parser that
  // consumed one argument too many or too few would shift the values that follow.
  const ParsedArguments parsed = ParseBatchArguments(
      {"s.dsc", "--start", "01/03/2024 00:00:00", "--end=02/03/2024 12:00:00", "--step", "00:10:00",
       "--strict", "--offset-days", "3", "--data-dir", "d", "--output-dir=o", "--answer", "non",
       "--quiet", "--max-lines", "5000", "--jobs=3"});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const BatchOptions& o = parsed.options;
  EXPECT_EQ(o.descriptionPath, "s.dsc");
  EXPECT_EQ(o.start, "01/03/2024 00:00:00");
  EXPECT_EQ(o.end, "02/03/2024 12:00:00");
  ASSERT_TRUE(o.step);
  // Unit 0 marks a step given as a time of day. Such a step is held as a fraction of a day:
  // 00:10:00 is 600 seconds, or 600 / 86400, about 0.00694. The comparison is made in seconds with
  // a small margin because that fraction has no exact binary form.
  EXPECT_EQ(o.step->unit, 0);
  EXPECT_NEAR(o.step->time * 86400, 600, 1e-6);
  EXPECT_TRUE(o.strict);
  EXPECT_EQ(o.offsetDays, 3);
  EXPECT_EQ(o.dataDirectory, "d");
  EXPECT_EQ(o.outputDirectory, "o");
  EXPECT_EQ(o.answers, AnswerMode::Non);
  EXPECT_TRUE(o.quiet);
  EXPECT_EQ(o.maxLines, 5000);
  EXPECT_EQ(o.jobs, 3);

  const ParsedArguments months = ParseBatchArguments({"s.dsc", "--step", "2", "--unit", "mois"});
  ASSERT_TRUE(months.ok) << months.error;
  // With --unit, the same --step option is read as a whole count instead of a time: 2 months gives
  // unit 2 and count 2.
  EXPECT_EQ(months.options.step->unit, 2);
  EXPECT_EQ(months.options.step->count, 2);
  // From here on, the defaults of options that were not given. The start stays unset, so the one
  // in the description can apply.
  EXPECT_FALSE(months.options.start);
  EXPECT_EQ(months.options.answers, AnswerMode::Auto);
  EXPECT_EQ(months.options.maxLines, 1000000);
  // A value of 0 can come from this default alone, since --jobs accepts 1 to 256.
  EXPECT_EQ(months.options.jobs, 0);

  // Help is recognised without a description, which is otherwise required.
  EXPECT_TRUE(ParseBatchArguments({"--help"}).options.help);
}

struct UsageErrorCase {
  std::string name;
  std::vector<std::string> arguments;
  // Searched for anywhere in the message, so the wording around it may change without breaking the
  // row.
  std::string error;  // a part of the message
};

void PrintTo(const UsageErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class UsageErrors : public ::testing::TestWithParam<UsageErrorCase> {};

TEST_P(UsageErrors, AreRefusedWithAClearMessage) {
  const ParsedArguments parsed = ParseBatchArguments(GetParam().arguments);
  EXPECT_FALSE(parsed.ok);
  EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << parsed.error;
}

// Several rows sit just outside a limit: 401 where 400 is the highest count, -1 where the offset
// starts at 0, 24:00:00 where a time step must stay below a day, and 0 for --max-lines and --jobs.
// The date 31/02/2024 has the right form but names no real day, so checking the pattern alone
// would let it pass.
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrors,
    ::testing::Values(
        UsageErrorCase{"no_description", {"--quiet"}, "il manque le fichier de description"},
        UsageErrorCase{"two_descriptions", {"a.dsc", "b.dsc"}, "un seul fichier de description"},
        UsageErrorCase{"unknown_option", {"a.dsc", "--vite"}, "option inconnue : --vite"},
        UsageErrorCase{"missing_value", {"a.dsc", "--start"}, "--start demande une valeur"},
        UsageErrorCase{
            "bad_date", {"a.dsc", "--start", "31/02/2024 00:00:00"}, "date invalide pour --start"},
        UsageErrorCase{"end_before_start",
                       {"a.dsc", "--start", "02/03/2024 00:00:00", "--end", "01/03/2024 00:00:00"},
                       "doit suivre la date de début"},
        UsageErrorCase{"zero_step", {"a.dsc", "--step", "00:00:00"}, "pas invalide"},
        UsageErrorCase{"step_of_a_day", {"a.dsc", "--step", "24:00:00"}, "pas invalide"},
        UsageErrorCase{"unit_without_step", {"a.dsc", "--unit", "jour"}, "--unit demande --step"},
        UsageErrorCase{"unknown_unit",
                       {"a.dsc", "--step", "1", "--unit", "semaine"},
                       "--unit attend jour, mois ou annee"},
        UsageErrorCase{
            "count_out_of_range", {"a.dsc", "--step", "401", "--unit", "jour"}, "de 1 à 400"},
        UsageErrorCase{"offset_out_of_range", {"a.dsc", "--offset-days", "-1"}, "0 à 400"},
        UsageErrorCase{"bad_answer", {"a.dsc", "--answer", "peut-etre"}, "auto, oui ou non"},
        UsageErrorCase{"flag_with_value", {"a.dsc", "--quiet=1"}, "ne prend pas de valeur"},
        UsageErrorCase{"empty_directory", {"a.dsc", "--data-dir="}, "demande un répertoire"},
        UsageErrorCase{"max_lines_zero",
                       {"a.dsc", "--max-lines", "0"},
                       "--max-lines attend un nombre entier de 1 à 2147483647 (« 0 »)"},
        UsageErrorCase{"max_lines_not_a_number",
                       {"a.dsc", "--max-lines=beaucoup"},
                       "--max-lines attend un nombre entier"},
        UsageErrorCase{"no_jobs",
                       {"a.dsc", "--jobs", "0"},
                       "--jobs attend un nombre entier de 1 à 256 (« 0 »)"},
        UsageErrorCase{"jobs_not_a_number", {"a.dsc", "--jobs=tous"}, "--jobs attend"}),
    test::RowName());

// ---------------------------------------------------------------- the program

struct Outcome {
  // Stays at -1, which no program can return, when the process did not end by a normal exit.
  int status = -1;
  std::string out, err;
};

// Reads the bytes unchanged, CR included. A file that cannot be opened gives an empty string, the
// same as an empty file, so a test that must tell them apart checks for the file first.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Makes one shell word of the argument. Inside single quotes the shell expands nothing, and a
// quote in the text closes the word, adds an escaped quote and opens it again: l'eau becomes
// 'l'\''eau'. Spaces in the dates and accents in names thus reach the program intact.
std::string quoted(const std::string& argument) {
  std::string text = "'";
  for (const char c : argument) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

// Runs varek-batch in a fresh VAREK_HOME and an empty working folder.
class BatchProgram : public ::testing::Test {
 protected:
  // Must stay declared before root, which is computed from it: members are initialised in order of
  // declaration.
  test::TempHome home;
  fs::path root = home.path() / "travail";

  // The program is started from inside this folder, so it has to exist before the first run.
  void SetUp() override { fs::create_directories(root); }

  // `shell` runs first in the shell that starts the program (limits, traps).
  Outcome run(const std::vector<std::string>& arguments, const std::string& shell = "") {
    // exec replaces the shell with the program, so the status returned is the program's own.
    // Limits and ignored signals set by the shell prefix carry over through exec.
    std::string command =
        shell + "cd " + quoted(root.string()) + " && exec " + quoted(VAREK_BATCH_PATH);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    // The captured streams go beside the working folder, not into it, so they do not mix with the
    // files the tests look at. Each run truncates both files, so an Outcome holds the output of
    // its own run alone.
    command += " >" + quoted((home.path() / "out.txt").string()) + " 2>" +
               quoted((home.path() / "err.txt").string());
    const int raw = std::system(command.c_str());
    Outcome result;
    // The value returned by system() is a wait status, not an exit code. A program killed by a
    // signal gives -1 and so cannot pass for one that returned 1 or 2.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readAll(home.path() / "out.txt");
    result.err = readAll(home.path() / "err.txt");
    return result;
  }

  // A description of the fixture family: ";" separator, date and time in
  // two columns, a heading line, the mean at a one-hour step.
  fs::path writeDescription(const std::string& name,
                            const std::map<description::Field, std::string>& changes = {}) {
    description::TDataDescription d({toolkit::InternalPath(root) + "/", 0});
    d.resetToDefaults({toolkit::InternalPath(root) + "/", 0});
    // This variable hides the namespace alias of the same name, yet fields:: below still means the
    // namespace: a name before :: is looked up among namespaces and types, not variables. Both
    // directories point to a folder that does not exist, so a test has to pass --data-dir and
    // --output-dir for a run to get going. The last three labels set the period, two hours at a
    // step of one hour, which gives three result lines.
    const std::map<description::Field, std::string> fields = {
        {fields::dossier_choisi, "./introuvable/"},
        {fields::dossier_choisi_sortie, "./introuvable/"},
        {fields::Edit_masque, "csv"},
        {fields::RadioGroup_separateur_colonne, "2"},
        {fields::RadioGroup_datetime_nb_col, "1"},
        {fields::Edit_num_col_date, "1"},
        {fields::Edit_num_col_time, "2"},
        {fields::Edit_format_date_mesure_seule, "jj/mm/aaaa"},
        {fields::Edit_format_time_mesure_seul, "hh:mn:ss"},
        {fields::Edit_equiv_na, "NA;-99999"},
        {fields::Edit_NA, "NA"},
        {fields::Edit_nb_decimale, "1"},
        {fields::Edit_nom_fic_sortie, "R"},
        {fields::RadioGroup_separateur_sortie, "3"},
        {fields::RadioGroup_DECIMAL_SEPARATOR_sortie, "0"},
        {fields::CheckBox_prelire_tous, "true"},
        {fields::Label_min_dsc, "01/03/2024 00:00:00"},
        {fields::Label_max_dsc, "01/03/2024 02:00:00"},
        {fields::Label_pas_dsc, "01:00:00"},
    };
    for (const auto& [key, value] : fields) d.setValue(key, value);
    // Applied last, so a test's own values win over the family's, which in turn win over the
    // defaults.
    for (const auto& [key, value] : changes) d.setValue(key, value);
    const fs::path file = root / name;
    // An EXPECT and not an ASSERT, because the fatal form returns without a value and does not
    // compile in a function that returns a path.
    EXPECT_TRUE(toolkit::WriteWholeFile(
        toolkit::InternalPath(file), toolkit::JoinLinesCrLf(description::DescriptionFileLines(d))));
    return file;
  }

  // Two loggers; a missing value in each of their sentinels.
  fs::path writeFamily() {
    const fs::path data = root / "data";
    fs::create_directories(data);
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // a run starts. The byte E9 is é in a single-byte encoding, not UTF-8. The escape ends at the
    // r because r is not a hexadecimal digit; a following letter from a to f would be absorbed
    // into it.
    std::ofstream(data / "S1_20240301.csv", std::ios::binary)
        << "Date;Heure;Temp\xe9rature\r\n"
           "01/03/2024;00:00:00;1,0\r\n01/03/2024;00:30:00;2,0\r\n"
           "01/03/2024;01:00:00;4,0\r\n01/03/2024;01:30:00;6,0\r\n"
           "01/03/2024;02:00:00;8,0\r\n";
    // Its readings at 00:30 and 01:00 are both missing, one by the number -99999 and one by NA, as
    // Edit_equiv_na lists them. It therefore adds a single value, 12,0 at 01:30, to the means.
    std::ofstream(data / "S2_20240301.csv", std::ios::binary)
        << "Date;Heure;Temp\xe9rature\r\n"
           "01/03/2024;00:30:00;-99999\r\n01/03/2024;01:00:00;NA\r\n"
           "01/03/2024;01:30:00;12,0\r\n";
    // Lies outside the csv filter; a run that took it in would report a file without measurements.
    std::ofstream(data / "notes.txt", std::ios::binary) << "pas un fichier de mesures\r\n";
    return data;
  }

  // Data files of raw bytes in "data".
  void writeData(const std::map<std::string, std::string>& files) {
    // The folder is made even when the map is empty, which lets a test have a data directory with
    // nothing in it. A name already used by the family would replace that file.
    fs::create_directories(root / "data");
    for (const auto& [name, bytes] : files)
      std::ofstream(root / "data" / name, std::ios::binary) << bytes;
  }

  // Normalised because the program prints its paths without "." steps or doubled separators.
  std::string resultPath(const std::string& name) const {
    return (root / "sortie" / name).lexically_normal().string();
  }

  // Maps each file's path to its bytes, so comparing two snapshots reveals a file changed, added
  // or removed at whatever depth.
  std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) files[entry.path().string()] = readAll(entry.path());
    return files;
  }
};

TEST_F(BatchProgram, HelpPrintsTheFrenchUsage) {
  const Outcome result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  // BatchUsage is called in the test itself, so the comparison shows that the program prints the
  // whole text and nothing else.
  EXPECT_EQ(result.out, BatchUsage());
  EXPECT_NE(result.out.find("Code de sortie"), std::string::npos);
}

// The version comes from the project's version alone: the program title the
// window and the tracking log show must carry the same one.
TEST_F(BatchProgram, VersionPrintsTheProjectVersionThatTheTitleCarries) {
  const Outcome result = run({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "varek-batch " + std::string(app::kVersion) + "\n");
  EXPECT_EQ(result.err, "");
  const std::string title = app::ProgramTitle();
  const std::string suffix = "  v" + std::string(app::kVersion);
  // Guards the subtraction below: with a title shorter than the suffix, the unsigned difference
  // would wrap round and substr would throw.
  ASSERT_GE(title.size(), suffix.size());
  EXPECT_EQ(title.substr(title.size() - suffix.size()), suffix) << title;
}

TEST_F(BatchProgram, AUsageErrorEndsWithStatus2AndAHint) {
  // No a.dsc exists here, yet the message is about the step: the arguments are checked before the
  // description is opened.
  const Outcome result = run({"a.dsc", "--step", "0"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("varek-batch : pas invalide"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("varek-batch --help"), std::string::npos);
  EXPECT_EQ(result.out, "");
}

TEST_F(BatchProgram, AMissingOrUnreadableDescriptionEndsWithStatus2) {
  Outcome result = run({"absente.dsc"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("fichier de description introuvable : absente.dsc"), std::string::npos)
      << result.err;

  // A file of measurements under a description's extension: the content must be recognised as
  // foreign, whatever the name says.
  std::ofstream(root / "donnees.dsc", std::ios::binary) << "01/03/2024;00:00:00;1,0\r\n";
  result = run({"donnees.dsc"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("n'est pas une description de données lisible"), std::string::npos)
      << result.err;

  // This file is a proper description except for one choice, which holds a word. It gets a message
  // of its own, and the data directory given on the command line exists, so that cannot be the
  // cause of the status.
  writeDescription("choix.dsc", {{fields::RadioGroup_methode, "moyenne"}});
  result = run({"choix.dsc", "--data-dir", "."});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("description illisible"), std::string::npos) << result.err;
}

TEST_F(BatchProgram, AMissingDataDirectoryEndsWithStatus2) {
  writeDescription("s.dsc");
  // Without an option the description's own ./introuvable/ is used. The second run shows that a
  // directory given as an option is checked in the same way and named in the message.
  Outcome result = run({"s.dsc"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("répertoire de données introuvable : "), std::string::npos)
      << result.err;
  result = run({"s.dsc", "--data-dir", "nulle-part"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("nulle-part"), std::string::npos) << result.err;
}

TEST_F(BatchProgram, ARunThatFindsNoFileEndsWithStatus1) {
  writeDescription("s.dsc");
  fs::create_directories(root / "vide");
  const Outcome result = run({"s.dsc", "--data-dir", "vide", "--output-dir", "sortie"});
  // Status 1 and not 2: the settings were usable and the run took place, but there was nothing to
  // process.
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("aucun fichier ne correspond au filtre <csv>"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("varek-batch : aucun fichier à traiter"), std::string::npos);
  EXPECT_EQ(result.out, "");
  // Also shows that the output folder has been created by then, since is_empty throws for a path
  // that does not exist.
  EXPECT_TRUE(fs::is_empty(root / "sortie"));
}

TEST_F(BatchProgram, ARunWritesTheResultAndItsTrackingFileAndTouchesNoInput) {
  const fs::path description = writeDescription("s.dsc");
  const fs::path data = writeFamily();
  // Taken before the run, as the comparison at the end of the test relies on it.
  const auto before = snapshot(data);
  const std::string descriptionBefore = readAll(description);

  const Outcome result = run({"s.dsc", "--data-dir", "data", "--output-dir", "sortie"});
  ASSERT_EQ(result.status, 0) << result.err << result.out;
  const fs::path written = root / "sortie" / "R.txt";
  ASSERT_TRUE(fs::exists(written)) << result.out;
  // The path comes last on the standard output, after the report, so a script can pick it up from
  // the final line.
  EXPECT_EQ(toolkit::SplitLines(result.out).back(), written.lexically_normal().string());
  EXPECT_NE(result.out.find("Traitement effectué : s.dsc"), std::string::npos) << result.out;
  EXPECT_TRUE(fs::exists(root / "sortie" / "R.txt.TXT"));
  // Questions and their answers go to the error stream, which leaves the standard output to the
  // report and the path.
  EXPECT_NE(result.err.find("[règle creer-la-liste-horodatee]"), std::string::npos) << result.err;

  // The grid's first line is never written: 00:00, 01:00 and 02:00 follow
  // the heading, each with the mean of (g(k-1), g(k)] and its count.
  const std::vector<std::string> lines = toolkit::SplitLines(readAll(written));
  ASSERT_EQ(lines.size(), 4u) << readAll(written);
  // The second line averages the readings in (00:00, 01:00]: 2,0 and 4,0 give 3,0, as the second
  // logger has no value there. The third takes 6,0 and 8,0 from the first logger and 12,0 from the
  // second: 26 / 3 = 8,67, written 8,7 with one decimal. The first has a single reading, 1,0 at
  // 00:00.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"01/03/2024 00:00:00", "1,0"},
      {"01/03/2024 01:00:00", "3,0"},
      {"01/03/2024 02:00:00", "8,7"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(lines[i + 1]);
    EXPECT_EQ(toolkit::ListItem(lines[i + 1], 1, ';'), expected[i].first);
    // Values are padded with spaces in the result, hence the trim before comparing.
    EXPECT_EQ(toolkit::TrimSpaces(toolkit::ListItem(lines[i + 1], 2, ';')), expected[i].second);
  }

  EXPECT_EQ(snapshot(data), before) << "data files are only ever read";
  EXPECT_EQ(readAll(description), descriptionBefore) << "no answer changed the description";
  // Looks at the top level of the home folder without entering the working folder, because the two
  // kinds of files excluded here would be saved beside it.
  for (const auto& entry : fs::directory_iterator(home.path())) {
    const std::string extension = entry.path().extension().string();
    EXPECT_NE(extension, ".prm") << "no program-settings file";
    EXPECT_NE(extension, ".2dt") << "no period file";
  }
}

// The stamps in UTC+01:00, the grid, the period and the results in UTC: the
// run above, an hour earlier.
TEST_F(BatchProgram, TheZonesMoveTheStampsIntoTheOutputOffsetOfThePeriod) {
  // A stamp of 01/03/2024 00:00:00 at UTC+01:00 is 23:00:00 UTC on the day before, 29 February in
  // a leap year. The description's period would no longer fit, so the run is given one expressed
  // in UTC.
  writeDescription(
      "s.dsc", {{fields::Edit_fuseau_mesures, "UTC+01:00"}, {fields::Edit_fuseau_sortie, "UTC"}});
  writeFamily();
  const Outcome result = run({"s.dsc", "--data-dir", "data", "--output-dir", "sortie", "--start",
                              "29/02/2024 23:00:00", "--end", "01/03/2024 01:00:00"});
  ASSERT_EQ(result.status, 0) << result.err << result.out;
  const std::vector<std::string> lines = toolkit::SplitLines(readAll(root / "sortie" / "R.txt"));
  ASSERT_EQ(lines.size(), 4u);
  // The heading names the zone of the stamps, without which a reader of the file could not tell
  // which offset they are in.
  EXPECT_EQ(toolkit::ListItem(lines[0], 1, ';'), "Date fuseau=UTC");
  // The means equal those of the run without zones: the readings and the grid moved by the same
  // hour, so each interval holds the same values.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"29/02/2024 23:00:00", "1,0"},
      {"01/03/2024 00:00:00", "3,0"},
      {"01/03/2024 01:00:00", "8,7"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(lines[i + 1]);
    EXPECT_EQ(toolkit::ListItem(lines[i + 1], 1, ';'), expected[i].first);
    EXPECT_EQ(toolkit::TrimSpaces(toolkit::ListItem(lines[i + 1], 2, ';')), expected[i].second);
  }
}

TEST_F(BatchProgram, AZoneThatCannotBeReadEndsWithStatus2BeforeAnythingIsRead) {
  writeDescription("s.dsc", {{fields::Edit_fuseau_mesures, "Europe/Pari"}});
  writeFamily();
  const Outcome result = run({"s.dsc", "--data-dir", "data", "--output-dir", "sortie", "--quiet"});
  EXPECT_EQ(result.status, 2);
  // Compared in full, as it names the setting, quotes the faulty value and gives the accepted
  // forms. --quiet does not hold it back.
  EXPECT_EQ(result.err,
            "varek-batch : fuseau des mesures (Edit_fuseau_mesures.text) : « Europe/Pari » n'est "
            "ni UTC, ni un décalage comme UTC+01:00 ou UTC-03:30, ni un fuseau connu comme "
            "Europe/Paris\n");
  EXPECT_EQ(result.out, "");
  // The folder is missing altogether, so this check comes before the output folder is created.
  EXPECT_FALSE(fs::exists(root / "sortie"));
}

// Quoted headings and values holding commas, the date and the hour in two
// columns read as one stamp, an event record without a value.
TEST_F(BatchProgram, QuotedFieldsAndAStampSpreadOverTwoColumnsAreRead) {
  // The fields are separated by commas here, so the quotes alone keep "Date, jour" and "1,5" in
  // one piece. The list "2,3" joins the two columns, in that order, into the stamp that the format
  // describes.
  writeDescription("q.dsc", {{fields::RadioGroup_separateur_colonne, "3"},
                             {fields::RadioGroup_datetime_nb_col, "0"},
                             {fields::Edit_num_col_datetime, "2,3"},
                             {fields::Edit_format_datetime_mesure, "jj/mm/aaaa hh:mn:ss"},
                             {fields::CheckBox_guillemets, "true"}});
  // The values mix a decimal comma inside quotes with a decimal point outside them, and both must
  // be read. The record at 01:00 ends after its last separator: it has a stamp and a station but
  // no value.
  writeData({{"L1.csv",
              "\"STN\",\"Date, jour\",\"Heure\",\"T, air\"\r\n"
              "260,\"01/03/2024\",\"00:00:00\",\"1,5\"\r\n"
              "260,\"01/03/2024\",\"00:30:00\",2.5\r\n"
              "260,\"01/03/2024\",\"01:00:00\",\r\n"
              "260,\"01/03/2024\",\"01:30:00\",\"4\"\r\n"}});
  const Outcome result = run({"q.dsc", "--data-dir", "data", "--output-dir", "sortie"});
  ASSERT_EQ(result.status, 0) << result.err << result.out;
  const std::vector<std::string> lines = toolkit::SplitLines(readAll(root / "sortie" / "R.txt"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "temps(Date, jour inf ou =);STN;T, air;nb_mesures_methode_(moyenne des n mesures OK)");
  EXPECT_EQ(lines[1], "01/03/2024 00:00:00;260,0;  1,5;1");
  // The interval holds 2.5 at 00:30 and the record without a value at 01:00. The mean ignores the
  // missing value and stays at 2,5, while the count is 2 because it counts records.
  EXPECT_EQ(lines[2], "01/03/2024 01:00:00;260,0;  2,5;2");
  EXPECT_EQ(lines[3], "01/03/2024 02:00:00;260,0;  4,0;1");
}

TEST_F(BatchProgram, AStampColumnListThatNamesNoColumnsEndsWithStatus2BeforeAnythingIsRead) {
  writeDescription(
      "s.dsc", {{fields::RadioGroup_datetime_nb_col, "0"}, {fields::Edit_num_col_datetime, "1,x"}});
  // Writes good data, so that the column list is the one thing that can stop the run.
  writeFamily();
  const Outcome result = run({"s.dsc", "--data-dir", "data", "--output-dir", "sortie", "--quiet"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "varek-batch : n° de Col DATE/TIME : '1,x' n'est pas une liste de n° de colonnes "
            "correcte\n\n   des nombres de 1 à 255 séparés par \",\" (ex 1,3,4,5,6)\n");
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(fs::exists(root / "sortie"));
}

TEST_F(BatchProgram, OnlyAnAcceptedCorrectionWritesTheDescriptionAndWithItsOwnDirectories) {
  // "sans" headings on files that have a heading line: the listing's check
  // proposes to correct it.
  const std::map<description::Field, std::string> withoutHeadings = {
      {fields::RadioGroup_avec_sans_intitule, "1"},
      {fields::Edit_num_ligne_intitule_col, "0"},
      {fields::Edit_num_ligne_donnee, "1"}};
  const fs::path description = writeDescription("sans.dsc", withoutHeadings);
  writeFamily();
  const std::string before = readAll(description);
  const std::vector<std::string> arguments = {"sans.dsc", "--data-dir", "data", "--output-dir",
                                              "sortie"};

  // The correction is offered but declined. The status is not checked, as the point is that the
  // file keeps its exact bytes.
  Outcome result = run(arguments);
  EXPECT_NE(result.err.find("[règle continuer-sans-corriger]"), std::string::npos) << result.err;
  EXPECT_EQ(readAll(description), before) << "--answer auto keeps the settings";

  std::vector<std::string> accepting = arguments;
  // The same command with Oui forced, which accepts the correction and lets the program save the
  // description.
  accepting.insert(accepting.end(), {"--answer", "oui"});
  result = run(accepting);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("description écrite : "), std::string::npos) << result.out;
  const std::vector<std::string> lines = toolkit::SplitLines(readAll(description));
  // Fatal, because the fields below are read from these lines and a file of another length would
  // make their values meaningless.
  ASSERT_EQ(lines.size(), 62u);
  // The fallback "?" is not a value used in these fields, so a missing key fails the comparison
  // instead of passing by chance.
  auto field = [&](description::Field f) {
    return description::DescriptionValue(lines, f.key, "?");
  };
  // The correction turns the heading choice from 1 to 0 and the heading line from 0 to 1, which
  // matches data files whose first line is a heading.
  EXPECT_EQ(field(fields::RadioGroup_avec_sans_intitule), "0");
  EXPECT_EQ(field(fields::Edit_num_ligne_intitule_col), "1");
  EXPECT_EQ(field(fields::dossier_choisi), "./introuvable/") << "not the --data-dir of this run";
  EXPECT_EQ(field(fields::dossier_choisi_sortie), "./introuvable/");
  // Unlike the other two, this directory is brought up to date with the place where the file was
  // saved.
  EXPECT_EQ(field(fields::dossier_description), toolkit::InternalPath(root) + "/");
}

TEST_F(BatchProgram, ASecondRunNeverOverwritesTheFirstResult) {
  writeDescription("inc.dsc");
  // Differs from the first description in one setting, and both write to a result named R, so the
  // runs compete for the same file.
  writeDescription("ecrase.dsc", {{fields::CheckBox_inc_nom, "false"}});
  writeFamily();
  const std::vector<std::string> common = {"--data-dir", "data", "--output-dir", "sortie",
                                           "--quiet"};
  auto withDescription = [&](const std::string& name) {
    std::vector<std::string> arguments = {name};
    arguments.insert(arguments.end(), common.begin(), common.end());
    return arguments;
  };
  ASSERT_EQ(run(withDescription("inc.dsc")).status, 0);
  // Kept to prove at the end that neither later run touched the first result.
  const std::string first = readAll(root / "sortie" / "R.txt");

  Outcome result = run(withDescription("inc.dsc"));
  ASSERT_EQ(result.status, 0) << result.err;
  // With --quiet the standard output holds the path and nothing more, so it can be compared whole.
  // The name taken is followed by (1) before the extension.
  EXPECT_EQ(result.out, (root / "sortie" / "R(1).txt").lexically_normal().string() + "\n");

  // Without the increment the overwrite question is answered Non and the
  // save dialog cancelled: the result goes to "~résultats.txt".
  result = run(withDescription("ecrase.dsc"));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, (root / "sortie" / "~résultats.txt").lexically_normal().string() + "\n");
  EXPECT_EQ(readAll(root / "sortie" / "R.txt"), first);
}

// ---------------------------------------------------------------- statuses

// A run whose status says whether its result is whole, with --quiet: the
// causes and the files left out are printed all the same.
struct StatusCase {
  std::string name;
  std::map<description::Field, std::string> changes;  // of the description
  std::map<std::string, std::string> files;           // beside the family, in "data"
  // Rows are filled in by position, so a row must spell this out to reach the members after it,
  // even when it wants the default.
  bool family = true;                                 // writeFamily first
  std::vector<std::string> arguments;                 // after the common ones
  int status;
  // Independent of the status: a run may end with 1 and still print a path, when the result exists
  // but is not whole.
  bool resultPrinted;               // the result's path on the output
  std::vector<std::string> errors;  // parts of the error stream, in order
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.name;
}

// BatchProgram already derives from the GoogleTest base class, so the parameter comes in through
// the interface alone. TestWithParam would bring in that base a second time.
class BatchStatus : public BatchProgram, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(BatchStatus, TellsWhetherTheResultIsWhole) {
  const StatusCase& c = GetParam();
  writeDescription("s.dsc", c.changes);
  if (c.family) writeFamily();
  writeData(c.files);
  // Present in each case so that the run gets past the check of the data directory and reaches the
  // files.
  fs::create_directories(root / "data");
  std::vector<std::string> arguments = {"s.dsc",        "--data-dir", "data",
                                        "--output-dir", "sortie",     "--quiet"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const Outcome result = run(arguments);
  EXPECT_EQ(result.status, c.status) << result.err;
  EXPECT_EQ(result.out, c.resultPrinted ? resultPath("R.txt") + "\n" : "");
  // The search resumes behind the previous match, which is what enforces the order of the parts.
  // After a miss the position stays where it was, so the remaining parts are still looked for and
  // reported.
  size_t from = 0;
  for (const std::string& part : c.errors) {
    const size_t at = result.err.find(part, from);
    EXPECT_NE(at, std::string::npos) << "« " << part << " » in\n" << result.err;
    if (at != std::string::npos) from = at + part.size();
  }
  if (c.status == 0) {
    // A whole result under --quiet leaves the error stream empty, so a caller may take output
    // there as a sign that something was left out.
    EXPECT_EQ(result.err, "");
  }
}

const std::map<description::Field, std::string> kBeginTags = {
    {fields::RadioGroup_numlig_balise, "1"},
    {fields::Edit_balise_deb, "DATA"},
    {fields::Edit_balise_fin, "END"},
    {fields::Edit_num_ligne_intitule_col, "2"},
    {fields::Edit_num_ligne_donnee, "3"}};

// Status 1 covers a partial result as well as none: the rows that lose one file still print a
// path, and so does the period in 2030, whose lines hold missing values alone. The row
// no_file_to_process is the one that prints no path. S3 consists of a heading, so its first data
// line, number 2, lies past its end; T2 lacks the DATA tag and is left out while T1 is used.
INSTANTIATE_TEST_SUITE_P(
    Cli, BatchStatus,
    ::testing::Values(
        StatusCase{"whole", {}, {}, true, {}, 0, true, {}},
        StatusCase{"first_data_line_beyond_a_file",
                   {},
                   {{"S3_20240301.csv", "Date;Heure;Temp\xe9rature\r\n"}},
                   true,
                   {},
                   1,
                   true,
                   {"varek-batch : 1 fichier écarté, dont aucune mesure n'est prise :\n",
                    "S3_20240301.csv : ", "hors du fichier"}},
        StatusCase{"begin_tag_missing",
                   kBeginTags,
                   {{"T1_20240301.csv",
                     "DATA\r\nDate;Heure;T\r\n01/03/2024;00:30:00;1,0\r\n01/03/2024;01:00:00;"
                     "3,0\r\nEND\r\n"},
                    {"T2_20240301.csv", "Date;Heure;T\r\n01/03/2024;00:30:00;5,0\r\n"}},
                   false,
                   {},
                   1,
                   true,
                   {"varek-batch : 1 fichier écarté",
                    "T2_20240301.csv : ", "balise de début <DATA> absente"}},
        StatusCase{"no_record_in_the_period",
                   {},
                   {},
                   true,
                   {"--start", "01/01/2030 00:00:00", "--end", "01/01/2030 02:00:00"},
                   1,
                   true,
                   {"varek-batch : aucune mesure lue (0 ligne extraite) : le résultat ne contient "
                    "que des valeurs manquantes\n"}},
        // The first file has no heading line: the heading check leaves it
        // out and the listing goes on with the second.
        StatusCase{"file_left_out_by_a_check",
                   {},
                   {{"U1_20240301.csv", "01/03/2024;00:00:00;1,0\r\n01/03/2024;01:00:00;2,0\r\n"},
                    {"U2_20240301.csv", "Date;Heure;T\r\n01/03/2024;00:30:00;3,0\r\n"}},
                   false,
                   {},
                   1,
                   true,
                   {"varek-batch : 1 fichier écarté, dont aucune mesure n'est prise :\n",
                    "  U1_20240301.csv : la ligne n°1 ne semble pas correspondre à une suite "
                    "d'intitulés de colonnes\n"}},
        StatusCase{"no_file_to_process",
                   {},
                   {},
                   false,
                   {},
                   1,
                   false,
                   {"varek-batch : aucun fichier à traiter dans ",
                    "---- message ----\naucun fichier ne correspond au filtre <csv>"}}),
    test::RowName());

TEST_F(BatchProgram, AResultThatCannotBeWrittenWholeEndsWithStatus1) {
  writeDescription("s.dsc");
  writeFamily();
  // 721 result lines, some 20 kB, against a file size limit of 8 kB or less;
  // the limit's signal ignored, a write beyond it fails.
  const Outcome result = run(
      {"s.dsc", "--data-dir", "data", "--output-dir", "sortie", "--quiet", "--step", "00:00:10"},
      "trap '' XFSZ; ulimit -f 16 || exit 99; ");
  // The program is not started if the limit cannot be set: the prefix exits with 99 first, and the
  // test is skipped.
  if (result.status == 99) GTEST_SKIP() << "no file size limit in this shell";
  EXPECT_EQ(result.status, 1) << result.err;
  // The error must mention the writing, since status 1 alone would also fit a run that left files
  // out.
  EXPECT_NE(result.err.find("été écrit"), std::string::npos) << result.err;
  EXPECT_EQ(result.out.find("Traitement effectué"), std::string::npos) << result.out;
}

// ---------------------------------------------------------------- --max-lines

struct MaxLinesCase {
  // The name becomes part of the test's name, so it must be unique in the table and hold letters,
  // digits and underscores.
  std::string name;
  std::vector<std::string> arguments;
  int status;
  std::vector<std::string> errors;  // parts of the error stream
};

void PrintTo(const MaxLinesCase& c, std::ostream* os) {
  *os << c.name;
}

class MaxLines : public BatchProgram, public ::testing::WithParamInterface<MaxLinesCase> {};

TEST_P(MaxLines, RefusesALargerGridBeforeBuildingIt) {
  // The description's period of two hours stays in force unless a row passes --end. With 12:00:00
  // as the end and a step of one second, there are 43 200 steps and so 43 202 lines: above 32000,
  // which raises a question, but far below the default limit of one million.
  writeDescription("s.dsc");
  writeFamily();
  std::vector<std::string> arguments = {"s.dsc", "--data-dir", "data", "--output-dir", "sortie"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const Outcome result = run(arguments);
  EXPECT_EQ(result.status, GetParam().status) << result.err;
  for (const std::string& part : GetParam().errors)
    EXPECT_NE(result.err.find(part), std::string::npos) << "« " << part << " » in\n" << result.err;
  // A refusal must leave no trace of a grid: no question about creating one, no path printed and
  // no file. The output folder itself exists by then, as is_empty would throw otherwise.
  if (GetParam().status == 2) {
    EXPECT_EQ(result.err.find("Créer une nouvelle liste"), std::string::npos) << "no grid asked";
    EXPECT_TRUE(fs::is_empty(root / "sortie"));
    EXPECT_EQ(result.out, "");
  }
}

// From 01/03/2024 00:00:00 to 02:00:00 at one second: 7 202 lines, the
// first one step before the start.
INSTANTIATE_TEST_SUITE_P(
    Cli, MaxLines,
    ::testing::Values(
        MaxLinesCase{"above_the_limit",
                     {"--step", "00:00:01", "--max-lines", "7201"},
                     2,
                     {"varek-batch : la liste horodatée du 01/03/2024 00:00:00 au 01/03/2024 "
                      "02:00:00, pas 00:00:01, aurait 7 202 lignes, plus que --max-lines (7 201) "
                      ": il faudrait environ ",
                      " de mémoire pour 3 colonnes de résultat. Vérifiez la période et le pas, ou "
                      "donnez un --max-lines plus grand.\n"}},
        MaxLinesCase{"at_the_limit", {"--step", "00:00:01", "--max-lines", "7202"}, 0, {}},
        MaxLinesCase{"above_32000_below_the_default",
                     {"--step", "00:00:01", "--end", "01/03/2024 12:00:00"},
                     0,
                     {"Le nombre de lignes à générer est supérieur à 32000",
                      "---- réponse : Oui  [règle continuer]"}}),
    test::RowName());

// ---------------------------------------------------------------- messages

TEST_F(BatchProgram, ARelativeDirectoryIsNamedWithTheFolderItIsReadFrom) {
  writeDescription("s.dsc");
  writeFamily();
  // canonical resolves symbolic links, so the expected text matches the folder as the process sees
  // it even when the temporary directory is reached through a link.
  const std::string current =
      " (chemin relatif, lu depuis le dossier courant " + fs::canonical(root).string() + ")\n";
  // Both directories are missing in this run, but the data directory is reported, alone: it is
  // checked first.
  Outcome result = run({"s.dsc", "--quiet"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "varek-batch : répertoire de données introuvable : ./introuvable/" + current);
  // With the data directory settled, the output directory is next. One that comes from the
  // description is not created, unlike one named with --output-dir, which the other tests see
  // appear.
  result = run({"s.dsc", "--data-dir", "data", "--quiet"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "varek-batch : répertoire de sortie introuvable : ./introuvable/" + current);
}

TEST_F(BatchProgram, AnOutputFolderThatCannotBeMadeOrWrittenSaysWhy) {
  writeDescription("s.dsc");
  writeFamily();
  // A plain file stands where a parent folder is needed, so creating fichier/sortie fails even for
  // root.
  std::ofstream(root / "fichier") << "x";
  Outcome result = run({"s.dsc", "--data-dir", "data", "--output-dir", "fichier/sortie"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "varek-batch : impossible de créer le répertoire de sortie fichier/sortie : " +
                std::make_error_code(std::errc::not_a_directory).message() + "\n");

  // A folder without the right to write; root writes everywhere but in sysfs.
  fs::path locked = root / "lecture";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not bind root, so the folder made above would be writable and prove
  // nothing.
  if (::geteuid() == 0) {
    locked = "/sys/kernel";
    // Tries to create a file there, and skips the test if that works or if the folder does not
    // exist, as the expected refusal would not happen.
    if (!fs::is_directory(locked) || std::ofstream(locked / ".varek-essai"))
      GTEST_SKIP() << "no folder that cannot be written as root";
  }
  result = run({"s.dsc", "--data-dir", "data", "--output-dir", locked.string()});
  // Names the folder made here and not locked, which by now may be /sys/kernel.
  fs::permissions(root / "lecture", fs::perms::owner_all);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "varek-batch : le répertoire de sortie " + locked.string() +
                            "/ ne peut pas être écrit : " +
                            std::make_error_code(std::errc::permission_denied).message() + "\n");
}

TEST_F(BatchProgram, ADescriptionCutByANulByteSaysWhereEvenQuietly) {
  const fs::path file = writeDescription("nul.dsc");
  writeFamily();
  std::string bytes = readAll(file);
  const std::string last = "Label_pas_dsc.caption= 01:00:00";
  ASSERT_NE(bytes.find(last), std::string::npos);
  // The count form of insert is needed: a literal "\0" passed as a C string would have length zero
  // and insert nothing. The byte goes right after the last value, so no field is lost.
  bytes.insert(bytes.find(last) + last.size(), 1, '\0');
  std::ofstream(file, std::ios::binary) << bytes;
  const Outcome result =
      run({"nul.dsc", "--data-dir", "data", "--output-dir", "sortie", "--quiet"});
  EXPECT_EQ(result.status, 0) << "the cut comes after every value";
  // The column follows from the line: "Label_pas_dsc.caption=" has 22 characters, the space and
  // 01:00:00 bring it to 31, and the null byte is the 32nd. This warning appears despite --quiet
  // and with status 0.
  EXPECT_EQ(result.err,
            "---- message ----\n Le fichier de description <nul.DSC> contient un caractère nul en "
            "ligne 62, colonne 32, dans le champ Label_pas_dsc.caption\n\n il n'est lu que "
            "jusqu'à ce caractère : les champs qui suivent prennent leur valeur par défaut\n");
}

}  // namespace
}  // namespace varek::cli

namespace varek::cli {
namespace {

// Loggers whose stamps the places cannot read: an hour column 1 to 24 after
// a compact date (24 ending the day), and a day and an hour not padded.
// With the flexible reading every record is read.
struct FlexibleCase {
  const char* name;
  std::map<description::Field, std::string> changes;
  std::string file;
  // Compared with items 1 and 2 of each result line, so the mean must be that of the first
  // extracted column.
  std::vector<std::pair<std::string, std::string>> expected;  // stamp, mean
};

void PrintTo(const FlexibleCase& c, std::ostream* os) {
  *os << c.name;
}

class FlexibleReading : public BatchProgram, public ::testing::WithParamInterface<FlexibleCase> {};

TEST_P(FlexibleReading, ReadsEveryRecord) {
  const FlexibleCase& c = GetParam();
  std::map<description::Field, std::string> changes = c.changes;
  // Set after the row's own changes, so the flexible reading is on for each row without being
  // repeated there.
  changes[fields::CheckBox_lecture_souple] = "true";
  writeDescription("s.dsc", changes);
  writeData({{"L1_19910101.csv", c.file}});
  const Outcome result = run({"s.dsc", "--data-dir", "data", "--output-dir", "sortie", "--quiet"});
  ASSERT_EQ(result.status, 0) << result.err << result.out;
  const std::string written = readAll(root / "sortie" / "R.txt");
  const std::vector<std::string> lines = toolkit::SplitLines(written);
  // Fatal, because the loop below indexes the lines by the number of expected ones; the extra one
  // is the heading.
  ASSERT_EQ(lines.size(), c.expected.size() + 1) << written;
  for (size_t i = 0; i < c.expected.size(); ++i) {
    SCOPED_TRACE(lines[i + 1]);
    EXPECT_EQ(toolkit::ListItem(lines[i + 1], 1, ';'), c.expected[i].first);
    EXPECT_EQ(toolkit::TrimSpaces(toolkit::ListItem(lines[i + 1], 2, ';')), c.expected[i].second);
  }
  // The means alone might hide a record that was dropped, so the tracking file is searched for
  // date errors as well.
  const std::string tracking = readAll(root / "sortie" / "R.txt.TXT");
  EXPECT_EQ(tracking.find("erreur date"), std::string::npos) << tracking;
}

// In the first row, hour 24 of 01/01/1991 is 00:00:00 on 02/01/1991, and ticking column 4 leaves
// the station out so that T comes first. In the second, a day written "9" puts what follows one
// place earlier than "10" does. The readings 1,0 at 21:30 and 3,0 at 22:00 give 2,0, nothing falls
// in (22:00, 23:00] and gives NA, 23:15 alone gives 5,0, and 7,0 with 9,0 gives 8,0.
INSTANTIATE_TEST_SUITE_P(
    Cli, FlexibleReading,
    ::testing::Values(FlexibleCase{"hour_column_to_24",
                                   {{fields::Edit_num_col_date, "2"},
                                    {fields::Edit_num_col_time, "3"},
                                    {fields::Edit_format_date_mesure_seule, "aaaammjj"},
                                    {fields::Edit_format_time_mesure_seul, "hh"},
                                    {fields::CheckBox_col_cochee, "true"},
                                    {fields::Edit_col_cochee, "4"},
                                    {fields::Label_min_dsc, "01/01/1991 21:00:00"},
                                    {fields::Label_max_dsc, "02/01/1991 01:00:00"}},
                                   "STN;YYYYMMDD;HH;T\r\n"
                                   "260;19910101;   21;21,0\r\n"
                                   "260;19910101;   22;22,0\r\n"
                                   "260;19910101;   23;23,0\r\n"
                                   "260;19910101;   24;24,0\r\n"
                                   "260;19910102;    1;25,0\r\n",
                                   {{"01/01/1991 21:00:00", "21,0"},
                                    {"01/01/1991 22:00:00", "22,0"},
                                    {"01/01/1991 23:00:00", "23,0"},
                                    {"02/01/1991 00:00:00", "24,0"},
                                    {"02/01/1991 01:00:00", "25,0"}}},
                      FlexibleCase{"day_and_hour_not_padded",
                                   {{fields::RadioGroup_datetime_nb_col, "0"},
                                    {fields::Edit_num_col_datetime, "1"},
                                    {fields::Edit_format_datetime_mesure, "jj/mm/aaaaEhh:mn:ss"},
                                    {fields::Label_min_dsc, "09/03/2009 22:00:00"},
                                    {fields::Label_max_dsc, "10/03/2009 01:00:00"}},
                                   "Datum;Waarde\r\n"
                                   "9/03/2009 21:30:00;1,0\r\n"
                                   "9/03/2009 22:00:00;3,0\r\n"
                                   "9/03/2009 23:15:00;5,0\r\n"
                                   "10/03/2009 0:45:00;7,0\r\n"
                                   "10/03/2009 1:00:00;9,0\r\n",
                                   {{"09/03/2009 22:00:00", "2,0"},
                                    {"09/03/2009 23:00:00", "NA"},
                                    {"10/03/2009 00:00:00", "5,0"},
                                    {"10/03/2009 01:00:00", "8,0"}}}),
    test::RowName());

}  // namespace
}  // namespace varek::cli
