/*
 * Checks the Qt ports as a bundle, along with the question box, the text conversion and the
 * watchdog for modal dialogs. A modal dialog blocks its caller in a nested event loop, so the
 * answer is queued before the dialog opens.
 */
#include "platform/qt/qt_ports.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <memory>

#include "platform/decimal_separator.h"
#include "platform/qt/qt_question_box.h"
#include "platform/qt/qt_text.h"
#include "support/fake_ports.h"
#include "support/qt_application.h"

namespace varek::platform {
namespace {

// Presses the button captioned `caption` of the message box once it is open.
void pressWhenOpen(const QString& caption, QString* seenText) {
  // The zero timer fires once the dialog's own event loop runs, so this must be called before the
  // dialog is opened. The caption is copied into the lambda, while seenText has to outlive the
  // dialog.
  QTimer::singleShot(0, [caption, seenText] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only this lambda; the test around it goes on.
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
  // A short limit keeps the wait brief; 5000 ms is set at the end for the tests that follow.
  test::setLongestModalOpenMs(300);
  // Catches the failure the watchdog raises, and fails in its turn if none comes or its text
  // differs.
  EXPECT_NONFATAL_FAILURE(
      {
        QMessageBox box(QMessageBox::Question, "Varek", "Personne ne répond ?");
        box.exec();
      },
      "a modal dialog stayed open: Personne ne");
  test::setLongestModalOpenMs(5000);
}

TEST(QtText, ConvertsWindows1252ToAndFromQString) {
  // Split so that the b behind \xE9 is not read as a further hex digit.
  EXPECT_EQ(toQString("d\xE9"
                      "but \x80"),
            QString::fromUtf8("début €"));
  EXPECT_EQ(fromQString(QString::fromUtf8("début €")),
            "d\xE9"
            "but \x80");
}

TEST(QtPorts, HandsOnTheSystemsPortsAndFollowsTheWindow) {
  test::ensureQApplication();
  test::TempHome home;
  QtPorts owned;
  // Taken before the window is set: the same Ports value must follow later window changes.
  const Ports ports = owned.ports();
  EXPECT_EQ(ports.folders.settingsFolder(), home.path());
  EXPECT_EQ(ports.decimalSeparator, localeDecimalSeparator());
  ports.clipboard.setText("\xE9t\xE9");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("été"));
  EXPECT_FALSE(ports.launcher.start("varek-programme-absent", {}));

  auto window = std::make_unique<QWidget>();
  owned.setParentWindow(window.get());
  EXPECT_EQ(ports.screen.size().width, window->screen()->geometry().width());
  window.reset();  // the window may go first: the ports forget it
  EXPECT_EQ(ports.screen.size().width, QGuiApplication::primaryScreen()->geometry().width());
}

}  // namespace
}  // namespace varek::platform
