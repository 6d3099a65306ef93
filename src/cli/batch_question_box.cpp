#include "cli/batch_question_box.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "toolkit/cp1252.h"
#include "toolkit/text.h"

namespace varek::cli {
namespace {

using platform::Answer;
using platform::Question;

bool contains(const Question& question, std::string_view utf8Fragment) {
  return question.text.find(toolkit::fromUtf8(utf8Fragment)) != std::string::npos;
}

bool offers(const Question& question, Answer answer) {
  return std::find(question.buttons.begin(), question.buttons.end(), answer) !=
         question.buttons.end();
}

bool isMessage(const Question& question) {
  return question.buttons.size() == 1 && question.buttons[0] == Answer::OK;
}

// "continuer ? " at the end, in either case: the confirmations of the grid
// size, the offset, the drift and the pre-read of more than 100 files.
bool endsWithContinuer(const Question& question) {
  const std::string text = toolkit::UpperCase(toolkit::TrimRightSpaces(question.text));
  const std::string_view end = "CONTINUER ?";
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

constexpr std::array<AnswerRule, 10> kAutoRules = {{
    {"message", isMessage, Answer::OK},
    {"annuler-ce-traitement",
     [](const Question& q) { return contains(q, "Annuler ce traitement ?"); }, Answer::Non},
    {"ouvrir-et-annuler",
     [](const Question& q) { return contains(q, "Ouvrir le fichier et annuler le traitement ?"); },
     Answer::Non},
    {"ne-pas-ecraser", [](const Question& q) { return contains(q, " => écraser ?"); }, Answer::Non,
     true},
    {"garder-la-periode",
     [](const Question& q) {
       return contains(q, "--- PAR JOUR") || contains(q, "--- PAR MOIS") ||
              contains(q, "--- PAR ANNEE");
     },
     Answer::Non},
    {"garder-le-test-des-dates",
     [](const Question& q) { return contains(q, "devrait être (inf strict)"); }, Answer::Non},
    {"continuer-sans-corriger",
     [](const Question& q) { return contains(q, "continuer (Annuler)"); }, Answer::Annuler},
    {"separateur-espace-continuer",
     [](const Question& q) { return contains(q, "Juste stopper le traitement ===> ( Ok )"); },
     Answer::OK},
    {"creer-la-liste-horodatee",
     [](const Question& q) {
       return contains(q, "Créer une nouvelle liste de dates régulières ?");
     },
     Answer::Oui},
    {"continuer", endsWithContinuer, Answer::Oui},
}};

struct RuleAnswer {
  ChosenAnswer chosen;
  bool inEveryMode = false;
};

RuleAnswer autoAnswer(const Question& question) {
  for (const AnswerRule& rule : kAutoRules)
    if (offers(question, rule.answer) && rule.matches(question))
      return {{rule.answer, rule.name, true}, rule.inEveryMode};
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
  if (!chosen.keepsSettings) settingsChanging_ = true;
  const bool message = isMessage(question);
  if (message) {
    lastExchange_ = "---- message ----\n" + printable(question.text) + "\n";
  } else {
    lastExchange_ = "---- question (" + buttonsText(question) + ") ----\n" +
                    printable(question.text) + "\n" +
                    "---- réponse : " + std::string(platform::answerCaption(chosen.answer)) +
                    "  [règle " + std::string(chosen.rule) + "]\n";
  }
  lastExchangePrinted_ = !quiet_ || (message && question.kind == platform::QuestionKind::Error);
  if (lastExchangePrinted_) out_ << lastExchange_ << std::flush;
  return chosen.answer;
}

}  // namespace varek::cli
