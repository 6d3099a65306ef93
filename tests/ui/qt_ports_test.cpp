#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/qt_question_box.h"
#include "platform/qt/qt_text.h"
#include "support/qt_application.h"

namespace varek::platform {
namespace {

// Presses the button captioned `caption` of the message box once it is open.
void pressWhenOpen(const QString& caption, QString* seenText) {
  QTimer::singleShot(0, [caption, seenText] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    *seenText = box->text();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == caption) button->click();
  });
}

TEST(QtQuestionBox, ShowsTheFrenchButtonsAndReturnsThePressedOne) {
  test::ensureQApplication();
  QtQuestionBox box;
  QString seen;
  pressWhenOpen(QStringLiteral("Annuler"), &seen);
  const Answer answer = askOuiNonAnnuler(box, QuestionId::GridCreate,
                                         "Cr\xE9"
                                         "er ?");
  EXPECT_EQ(answer, Answer::Annuler);
  EXPECT_EQ(seen, QString::fromUtf8("Créer ?"));
}

TEST(ModalWatchdog, FailsTheTestAndClosesADialogNobodyAnswers) {
  test::ensureQApplication();
  test::setLongestModalOpenMs(300);
  EXPECT_NONFATAL_FAILURE(
      {
        QMessageBox box(QMessageBox::Question, "Varek", "Personne ne répond ?");
        box.exec();
      },
      "a modal dialog stayed open: Personne ne");
  test::setLongestModalOpenMs(5000);
}

TEST(QtText, ConvertsWindows1252ToAndFromQString) {
  EXPECT_EQ(toQString("d\xE9"
                      "but \x80"),
            QString::fromUtf8("début €"));
  EXPECT_EQ(fromQString(QString::fromUtf8("début €")),
            "d\xE9"
            "but \x80");
}

}  // namespace
}  // namespace varek::platform
