#pragma once
// The question port of varek-batch: there is nobody to answer, so every
// question is answered by a small ordered table of named rules, and every
// question and message is printed on the error stream with the answer taken.
// A rule names the questions it answers by their identifiers, never by their
// texts. With --answer auto (the default) each rule gives the answer that
// keeps the description's settings and lets the work go on: Non to "...
// Annuler ce traitement ?", Non to the grid's correction advice, Annuler
// ("continuer") to the listing checks, Oui to the confirmations that
// continue, Non to the overwrite question. A question that no rule knows gets
// the answer of a box closed without a button, its last button. With --answer oui every yes/no
// question (Oui and a refusal, Non or else Annuler) is answered Oui, with
// --answer non by its refusal; the others (messages, Oui / OK) follow the
// rules, and so does the overwrite question in every mode.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "platform/question_box.h"

namespace varek::cli {

enum class AnswerMode { Auto, Oui, Non };

// One rule: its name (printed with the answer), the questions it answers
// and the answer it takes, when the question offers it.
struct AnswerRule {
  std::string_view name;
  std::span<const platform::QuestionId> questions = {};
  platform::Answer answer;
  // Taken whatever --answer says: a result file is never overwritten.
  bool inEveryMode = false;
  // Answers every message (a box with only OK), whatever its identifier.
  bool everyMessage = false;
};

// The rules of --answer auto, in the order they are tried.
std::span<const AnswerRule> AutoAnswerRules();

// The name of the fallback: the box closed without a button.
inline constexpr std::string_view kFallbackRule = "fermeture-sans-bouton";

struct ChosenAnswer {
  platform::Answer answer;
  std::string_view rule;  // the rule's name, or "--answer oui" / "--answer non"
  // False when the answer differs from the one --answer auto would take,
  // which may change the description's settings.
  bool keepsSettings = true;
};

// The answer to a question in a mode; always one of the question's buttons.
ChosenAnswer ChooseAnswer(const platform::Question& question, AnswerMode mode);

class BatchQuestionBox final : public platform::QuestionBox {
 public:
  // Questions and messages go to `out` as UTF-8; with `quiet` only the
  // messages of kind Error are printed.
  BatchQuestionBox(AnswerMode mode, std::ostream& out, bool quiet);

  platform::Answer ask(const platform::Question& question) override;

  // True once an answer other than the settings-keeping one was given.
  bool settingsChangingAnswerGiven() const { return settingsChanging_; }
  // The last question or message as the box prints it (UTF-8), and whether
  // it was printed: with --quiet a failure prints it afterwards as its cause.
  const std::string& lastExchange() const { return lastExchange_; }
  bool lastExchangePrinted() const { return lastExchangePrinted_; }

 private:
  AnswerMode mode_;
  std::ostream& out_;
  bool quiet_;
  bool settingsChanging_ = false;
  std::string lastExchange_;
  bool lastExchangePrinted_ = false;
};

}  // namespace varek::cli
