/*
 * Stands in for the user: each question is recorded, then answered from the front of a queue
 * filled beforehand. Mismatches are reported as non-fatal failures, and an answer is still
 * returned so that the calling code can go on.
 */
#include "support/scripted_question_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "toolkit/cp1252.h"

namespace varek::platform {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// QuestionId.
void PrintTo(QuestionId id, std::ostream* os) {
  *os << "QuestionId::" << questionName(id);
}

}  // namespace varek::platform

namespace varek::test {

using platform::Answer;

ScriptedQuestionBox::~ScriptedQuestionBox() {
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued answer(s) never asked for";
}

ScriptedQuestionBox& ScriptedQuestionBox::queue(Answer answer) {
  answers_.push_back(answer);
  return *this;
}

Answer ScriptedQuestionBox::ask(const platform::Question& question) {
  asked_.push_back(question);
  const bool messageOnly = question.buttons.size() == 1 && question.buttons[0] == Answer::OK;
  if (answers_.empty()) {
    if (!messageOnly)
      ADD_FAILURE() << "unexpected question: " << toolkit::toUtf8(question.text) << " ("
                    << platform::questionName(question.id) << ")";
    // The last button is the fallback: Non for Oui/Non, Annuler for Oui/Non/Annuler.
    return question.buttons.empty() ? Answer::OK : question.buttons.back();
  }
  // A plain message leaves an answer meant for a later question in the queue, but takes a queued
  // OK.
  if (messageOnly && answers_.front() != Answer::OK) return Answer::OK;
  const Answer answer = answers_.front();
  answers_.pop_front();
  const auto& buttons = question.buttons;
  if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
    ADD_FAILURE() << "queued answer " << platform::answerCaption(answer)
                  << " is not a button of: " << toolkit::toUtf8(question.text) << " ("
                  << platform::questionName(question.id) << ")";
  return answer;
}

std::vector<std::string> ScriptedQuestionBox::askedTexts() const {
  std::vector<std::string> texts;
  for (const auto& question : asked_) texts.push_back(toolkit::toUtf8(question.text));
  return texts;
}

std::vector<platform::QuestionId> ScriptedQuestionBox::askedIds() const {
  std::vector<platform::QuestionId> ids;
  for (const auto& question : asked_) ids.push_back(question.id);
  return ids;
}

}  // namespace varek::test
