#pragma once
// The scripted question port: a test queues the answers a workflow will be
// asked for, runs it, then reads every question asked, in order, word for
// word, and by identifier. A question with a choice that no queued answer
// covers fails the test and shows its text; a message with only OK is
// answered OK by itself, and still recorded.

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/question_box.h"

namespace varek::platform {
// GoogleTest shows an identifier by its name.
void PrintTo(QuestionId id, std::ostream* os);
}  // namespace varek::platform

namespace varek::test {

class ScriptedQuestionBox final : public platform::QuestionBox {
 public:
  ~ScriptedQuestionBox() override;

  ScriptedQuestionBox& queue(platform::Answer answer);
  platform::Answer ask(const platform::Question& question) override;

  const std::vector<platform::Question>& asked() const { return asked_; }
  // The texts asked, converted to UTF-8 for readable comparisons.
  std::vector<std::string> askedTexts() const;
  // The identifiers asked, in order.
  std::vector<platform::QuestionId> askedIds() const;
  void clear() { asked_.clear(); }

 private:
  std::deque<platform::Answer> answers_;
  std::vector<platform::Question> asked_;
};

}  // namespace varek::test
