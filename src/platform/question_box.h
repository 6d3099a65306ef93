#pragma once
// The question port: every message box and every question the system asks
// goes through here, so that workflows can be tested with scripted answers.
// Texts are Windows-1252 byte strings, as everywhere in the core.

#include <string>
#include <string_view>
#include <vector>

namespace varek::platform {

enum class QuestionKind { Plain, Information, Warning, Error, Confirmation };

enum class Answer { Oui, Non, Annuler, OK };

struct Question {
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
void showMessage(QuestionBox& box, std::string_view text,
                 QuestionKind kind = QuestionKind::Plain);
Answer askOuiNon(QuestionBox& box, std::string_view text,
                 QuestionKind kind = QuestionKind::Confirmation);
Answer askOuiNonAnnuler(QuestionBox& box, std::string_view text,
                        QuestionKind kind = QuestionKind::Confirmation);

// The French caption of a button: "Oui", "Non", "Annuler", "OK".
std::string_view answerCaption(Answer answer);

}  // namespace varek::platform
