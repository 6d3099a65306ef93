/*
 * Each asking helper builds a Question with a fixed button list and hands it to ask; showMessage
 * drops the answer, the others return it unchanged.
 */
#include "platform/question_box.h"

namespace varek::platform {

void showMessage(QuestionBox& box, QuestionId id, std::string_view text, QuestionKind kind) {
  box.ask({id, kind, std::string(text), {Answer::OK}});
}

Answer askOuiNon(QuestionBox& box, QuestionId id, std::string_view text, QuestionKind kind) {
  return box.ask({id, kind, std::string(text), {Answer::Oui, Answer::Non}});
}

Answer askOuiNonAnnuler(QuestionBox& box, QuestionId id, std::string_view text, QuestionKind kind) {
  // Annuler goes last because closing the box gives the last button.
  return box.ask({id, kind, std::string(text), {Answer::Oui, Answer::Non, Answer::Annuler}});
}

Answer askOuiAnnuler(QuestionBox& box, QuestionId id, std::string_view text, QuestionKind kind) {
  return box.ask({id, kind, std::string(text), {Answer::Oui, Answer::Annuler}});
}

std::string_view answerCaption(Answer answer) {
  switch (answer) {
    case Answer::Oui:
      return "Oui";
    case Answer::Non:
      return "Non";
    case Answer::Annuler:
      return "Annuler";
    case Answer::OK:
      return "OK";
  }
  // Reached only by a value outside the four enumerators, since each has its case.
  return "";
}

}  // namespace varek::platform
