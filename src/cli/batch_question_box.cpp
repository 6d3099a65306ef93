/*
 * Answers questions when nobody is present and keeps the last exchange as text. `ask` takes its
 * answer from `ChooseAnswer`, which first finds the automatic answer in the rule table and then
 * lets the mode replace it for yes/no questions. An answer that differs from the automatic one
 * sets a flag for the rest of the run, and the batch model reads that flag before it writes the
 * description. The exchange is stored even when it is not printed, so a quiet run can still show
 * it after a failure.
 */
#include "cli/batch_question_box.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "cli/batch_ports_texts.h"
#include "toolkit/cp1252.h"

namespace varek::cli {
namespace {

using platform::Answer;
using platform::Question;
using platform::QuestionId;

bool offers(const Question& question, Answer answer) {
  return std::find(question.buttons.begin(), question.buttons.end(), answer) !=
         question.buttons.end();
}

// The size is tested first, so a question without buttons is not a message and `buttons[0]` is
// never read from an empty list.
bool isMessage(const Question& question) {
  return question.buttons.size() == 1 && question.buttons[0] == Answer::OK;
}

// The questions of each rule.
constexpr QuestionId kAbandonQuestions[] = {
    QuestionId::FirstDataLineLooksLikeHeadings,
    QuestionId::DateColumnWrong,
    QuestionId::ValueColumnHoldsDate,
};
constexpr QuestionId kOpenAndAbandonQuestions[] = {QuestionId::FirstDateUnreadable};
constexpr QuestionId kOverwriteQuestions[] = {QuestionId::ResultFileExists};
constexpr QuestionId kPeriodCorrections[] = {
    QuestionId::GridDayTimesNotMidnight,
    QuestionId::GridMonthDaysNotFirst,
    QuestionId::GridMonthTimesNotMidnight,
    QuestionId::GridYearDatesNotFirstJanuary,
};
constexpr QuestionId kDateTestAdvice[] = {QuestionId::GridStrictDateTest};
constexpr QuestionId kListingChecks[] = {
    QuestionId::DataLineLooksLikeHeadings,
    QuestionId::HeadingLineLooksLikeData,
};
constexpr QuestionId kSpacedColumnMismatch[] = {QuestionId::SpacedColumnCountMismatch};
constexpr QuestionId kNewGrid[] = {QuestionId::GridCreate};
// The confirmations of the grid size, the offset, the drift and the
// pre-read of more than 100 files ("... continuer ?").
constexpr QuestionId kContinueQuestions[] = {
    QuestionId::GridAbove32000Lines, QuestionId::RunAbove32000Lines, QuestionId::RunOffsetNotZero,
    QuestionId::RunDriftNotZero,     QuestionId::ManyFilesToPreRead,
};

// Tried from top to bottom. The spans point into the arrays above, which must therefore live as
// long as the program. The size is written out: an eleventh rule does not compile until it is
// raised, and a size too large leaves blank rows that match nothing. The fourth value of a row is
// `inEveryMode`.
constexpr std::array<AnswerRule, 10> kAutoRules = {{
    {.name = "message", .answer = Answer::OK, .everyMessage = true},
    {"annuler-ce-traitement", kAbandonQuestions, Answer::Non},
    {"ouvrir-et-annuler", kOpenAndAbandonQuestions, Answer::Non},
    {"ne-pas-ecraser", kOverwriteQuestions, Answer::Non, true},
    {"garder-la-periode", kPeriodCorrections, Answer::Non},
    {"garder-le-test-des-dates", kDateTestAdvice, Answer::Non},
    {"continuer-sans-corriger", kListingChecks, Answer::Annuler},
    {"separateur-espace-continuer", kSpacedColumnMismatch, Answer::OK},
    {"creer-la-liste-horodatee", kNewGrid, Answer::Oui},
    {"continuer", kContinueQuestions, Answer::Oui},
}};

constexpr bool names(const AnswerRule& rule, QuestionId id) {
  return std::find(rule.questions.begin(), rule.questions.end(), id) != rule.questions.end();
}

// A question answered by two rules would take the first one's answer
// without anybody seeing why.
constexpr bool eachQuestionInOneRule() {
  // Comparing with later rules is enough, since a shared question is met from the earlier one.
  // Only identifiers are compared: a box with just OK still goes to "message", even when another
  // rule names it.
  for (size_t i = 0; i < kAutoRules.size(); ++i)
    for (const QuestionId id : kAutoRules[i].questions)
      for (size_t j = i + 1; j < kAutoRules.size(); ++j)
        if (names(kAutoRules[j], id)) return false;
  return true;
}
static_assert(eachQuestionInOneRule(), "a question is named by two answer rules");

bool matches(const AnswerRule& rule, const Question& question) {
  return (rule.everyMessage && isMessage(question)) || names(rule, question.id);
}

struct RuleAnswer {
  ChosenAnswer chosen;
  bool inEveryMode = false;
};

// A rule whose answer is not among the buttons is passed over. GridCreate offered with OK and
// Annuler has no Oui, so it reaches the fallback and gets Annuler.
RuleAnswer autoAnswer(const Question& question) {
  for (const AnswerRule& rule : kAutoRules)
    if (offers(question, rule.answer) && matches(rule, question))
      return {{rule.answer, rule.name, true}, rule.inEveryMode};
  // Without buttons the answer is OK, because `back()` must not be called on an empty list.
  const Answer closed = question.buttons.empty() ? Answer::OK : question.buttons.back();
  return {{closed, kFallbackRule, true}};
}

std::string buttonsText(const Question& question) {
  std::string text;
  for (const Answer button : question.buttons) {
    if (!text.empty()) text += " / ";
    text += platform::answerCaption(button);
  }
  return text;
}

// The text as the terminal shows it: UTF-8, without carriage returns.
std::string printable(std::string_view cp1252) {
  std::string text = toolkit::toUtf8(cp1252);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

}  // namespace

std::span<const AnswerRule> AutoAnswerRules() {
  return kAutoRules;
}

// The automatic answer is worked out in every mode, as the others are compared with it.
// DateColumnWrong with Oui and Non gets Non in Auto; `--answer oui` gives Oui with `keepsSettings`
// false, and `--answer non` gives Non with it true, under its own rule name.
ChosenAnswer ChooseAnswer(const Question& question, AnswerMode mode) {
  const RuleAnswer rule = autoAnswer(question);
  const ChosenAnswer& automatic = rule.chosen;
  // A yes/no question: Oui and a refusal, Non or else Annuler.
  const bool yesNo = offers(question, Answer::Oui) &&
                     (offers(question, Answer::Non) || offers(question, Answer::Annuler));
  if (mode == AnswerMode::Auto || !yesNo || rule.inEveryMode) return automatic;
  const Answer refusal = offers(question, Answer::Non) ? Answer::Non : Answer::Annuler;
  const Answer answer = mode == AnswerMode::Oui ? Answer::Oui : refusal;
  return {answer, mode == AnswerMode::Oui ? "--answer oui" : "--answer non",
          answer == automatic.answer};
}

BatchQuestionBox::BatchQuestionBox(AnswerMode mode, std::ostream& out, bool quiet)
    : mode_(mode), out_(out), quiet_(quiet) {}

Answer BatchQuestionBox::ask(const Question& question) {
  const ChosenAnswer chosen = ChooseAnswer(question, mode_);
  // Never reset, and set by a refusal too: `--answer non` to GridCreate differs from the automatic
  // Oui.
  if (!chosen.keepsSettings) settingsChanging_ = true;
  const bool message = isMessage(question);
  if (message) {
    lastExchange_ = toolkit::TextUtf8(batch_ports_texts::kMessage, printable(question.text));
  } else {
    lastExchange_ = toolkit::TextUtf8(batch_ports_texts::kQuestion, buttonsText(question),
                                      printable(question.text),
                                      platform::answerCaption(chosen.answer), chosen.rule);
  }
  // Being of kind Error is not enough under `quiet`: a question with a real choice stays
  // unprinted. The value describes the latest exchange only.
  lastExchangePrinted_ = !quiet_ || (message && question.kind == platform::QuestionKind::Error);
  if (lastExchangePrinted_) out_ << lastExchange_ << std::flush;
  return chosen.answer;
}

}  // namespace varek::cli
