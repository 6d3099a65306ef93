#pragma once
// The question port: every message box and every question the system asks
// goes through here, so that workflows can be tested with scripted answers.
// Each carries the identifier of its situation (question_id.h), by which it
// is recognised; its text, a Windows-1252 byte string as everywhere in the
// core, is only shown.

#include <string>
#include <string_view>
#include <vector>

#include "platform/question_id.h"

namespace varek::platform {

enum class QuestionKind { Plain, Information, Warning, Error, Confirmation };

enum class Answer { Oui, Non, Annuler, OK };

struct Question {
  QuestionId id;
  QuestionKind kind = QuestionKind::Plain;
  std::string text;
  std::vector<Answer> buttons;  // in the order shown
};

class QuestionBox {
 public:
  virtual ~QuestionBox() = default;
  // Shows the question modally and returns the button pressed. Closing the
  // box without a button gives the last button (Annuler or Non or OK).
  virtual Answer ask(const Question& question) = 0;
};

// A message with only an OK button.
void showMessage(QuestionBox& box, QuestionId id, std::string_view text,
                 QuestionKind kind = QuestionKind::Plain);
Answer askOuiNon(QuestionBox& box, QuestionId id, std::string_view text,
                 QuestionKind kind = QuestionKind::Confirmation);
Answer askOuiNonAnnuler(QuestionBox& box, QuestionId id, std::string_view text,
                        QuestionKind kind = QuestionKind::Confirmation);
Answer askOuiAnnuler(QuestionBox& box, QuestionId id, std::string_view text,
                     QuestionKind kind = QuestionKind::Confirmation);

// The French caption of a button: "Oui", "Non", "Annuler", "OK".
std::string_view answerCaption(Answer answer);

}  // namespace varek::platform
