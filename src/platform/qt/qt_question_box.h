#pragma once
// The question port shown as a QMessageBox with French buttons.

#include "platform/question_box.h"

class QWidget;

namespace varek::platform {

class QtQuestionBox final : public QuestionBox {
 public:
  explicit QtQuestionBox(QWidget* parent = nullptr) : parent_(parent) {}
  Answer ask(const Question& question) override;

 private:
  QWidget* parent_;
};

}  // namespace varek::platform
