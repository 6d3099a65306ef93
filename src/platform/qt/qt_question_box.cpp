/*
 * Shows a question as a modal message box. ask adds one button per requested answer, remembers
 * which button stands for which answer, and looks the clicked one up in that list afterwards.
 */
#include "platform/qt/qt_question_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/qt_text.h"

namespace varek::platform {
namespace {

QMessageBox::Icon iconFor(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::Information:
      return QMessageBox::Information;
    case QuestionKind::Warning:
      return QMessageBox::Warning;
    case QuestionKind::Error:
      return QMessageBox::Critical;
    case QuestionKind::Confirmation:
      return QMessageBox::Question;
    case QuestionKind::Plain:
      break;
  }
  return QMessageBox::NoIcon;
}

// The role lets Qt place the button by the desktop's habits, so the order on screen may differ
// from the order in the question.
QMessageBox::ButtonRole roleFor(Answer answer) {
  switch (answer) {
    case Answer::Oui:
      return QMessageBox::YesRole;
    case Answer::Non:
      return QMessageBox::NoRole;
    case Answer::Annuler:
      return QMessageBox::RejectRole;
    case Answer::OK:
      return QMessageBox::AcceptRole;
  }
  return QMessageBox::AcceptRole;
}

}  // namespace

Answer QtQuestionBox::ask(const Question& question) {
  QMessageBox box(iconFor(question.kind), QStringLiteral("Varek"), toQString(question.text),
                  QMessageBox::NoButton, parent_);
  std::vector<std::pair<QAbstractButton*, Answer>> buttons;
  for (Answer answer : question.buttons) {
    QPushButton* button =
        box.addButton(toQString(std::string(answerCaption(answer))), roleFor(answer));
    buttons.emplace_back(button, answer);
  }
  // A question without buttons is not shown at all and counts as answered OK.
  if (buttons.empty()) return Answer::OK;
  // Escape or closing the window acts as the last button listed: with Oui, Non, Annuler it answers
  // Annuler. The order of question.buttons therefore matters.
  box.setEscapeButton(buttons.back().first);
  box.exec();
  for (const auto& [button, answer] : buttons)
    if (box.clickedButton() == button) return answer;
  return buttons.back().second;
}

}  // namespace varek::platform
