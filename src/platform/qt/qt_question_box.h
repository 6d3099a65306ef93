#pragma once
// The question port shown as a QMessageBox with French buttons.

#include <QPointer>
#include <QWidget>

#include "platform/question_box.h"

namespace varek::platform {

class QtQuestionBox final : public QuestionBox {
 public:
  explicit QtQuestionBox(QWidget* parent = nullptr) : parent_(parent) {}
  // The questions open over this window (none: over no window).
  void setParent(QWidget* parent) { parent_ = parent; }
  Answer ask(const Question& question) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace varek::platform
