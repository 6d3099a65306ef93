/*
 * Drives a whole main window over faked ports and checks both directions of its binding: what the
 * model holds must appear on the widgets after a render, and keys, clicks and close requests must
 * reach the model or raise a question. Each test builds its own window on the fixture's model, so
 * no state passes between tests. Answers are queued before the action that asks for them, and the
 * texts asked are read back afterwards to prove how often the user was disturbed.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>

#include "support/fake_ports.h"
#include "support/qt_application.h"

namespace varek::ui {
namespace {

// The order of the members matters, since they are built from top to bottom and destroyed in
// reverse: Qt's support comes before everything else, and the fakes must exist before the model
// takes their ports.
struct MainWindowTest : ::testing::Test {
  test::QtFirst qtFirst;
  test::FakePorts fakes;
  app::MainWindowModel model{fakes.ports(), "/usr/bin/varek"};
};

TEST_F(MainWindowTest, IsTitledWithTheProgramTitleAndTheExecutablePath) {
  MainWindow window(model);
  EXPECT_EQ(window.windowTitle(),
            QString::fromUtf8("V a r e k  -  séries temporelles régulières de mesures  v7.4") +
                QString(20, QLatin1Char(' ')) + QStringLiteral("/usr/bin/varek"));
  model.windowTitle = "autre titre";
  window.binder().render();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("autre titre"));
}

TEST_F(MainWindowTest, EachControlNameIsOneWidget) {
  MainWindow window(model);
  std::map<QString, int> widgets;
  // Qt names some of its own inner widgets with the prefix "qt_", and two scroll areas may well
  // repeat such a name, so these are left out of the count.
  for (const QWidget* widget : window.findChildren<QWidget*>())
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QStringLiteral("qt_")))
      ++widgets[widget->objectName()];
  QStringList twice;
  for (const auto& [name, count] : widgets)
    if (count > 1) twice << name;
  EXPECT_TRUE(twice.isEmpty()) << "bound twice: " << twice.join(QStringLiteral(", ")).toStdString();
}

TEST_F(MainWindowTest, AnyKeyPressedInTheWindowIsNoted) {
  MainWindow window(model);
  auto* table = window.findChild<QWidget*>(QStringLiteral("StringGrid1"));
  ASSERT_NE(table, nullptr);
  // The key goes to a child and not to the window, so the test also fails if the window notices a
  // key just when it has the focus itself.
  QTest::keyPress(table, Qt::Key_A);
  EXPECT_TRUE(model.run.keyPressed) << "the shutdown countdown stops at a key";
}

TEST_F(MainWindowTest, TheFloatingPanelsShowWhatTheAppLayerShows) {
  MainWindow window(model);
  window.resize(1366, 768);
  window.show();
  auto* countdown = window.findChild<QWidget*>(QStringLiteral("Panel_arret_PC"));
  auto* colours = window.findChild<QWidget*>(QStringLiteral("Panel_couleurs"));
  ASSERT_TRUE(countdown && colours);
  EXPECT_FALSE(countdown->isVisible());
  EXPECT_FALSE(colours->isVisible());
  model.controls.show(toolkit::Controls::kShutdownPanel, true);
  model.controls.setCaption(toolkit::Controls::kShutdownLabel, "    4.50 mn");
  window.binder().render();
  EXPECT_TRUE(countdown->isVisible());
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label_arret_PC"))->text(),
            QStringLiteral("    4.50 mn"));
  // rect() starts at 0,0 while geometry() is in the coordinates of the panel's parent; the whole
  // panel must fit, not merely overlap.
  EXPECT_TRUE(window.centralWidget()->rect().contains(countdown->geometry()));
}

TEST_F(MainWindowTest, ClosingOrEscapeLeavesTheProgramOnlyAfterItsQuestion) {
  MainWindow window(model);
  window.show();
  fakes.questions.queue(platform::Answer::Non);
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{"Quitter  ?\n"});

  // Drops the first question, so that the texts compared below count what Escape alone has asked.
  fakes.questions.clear();
  fakes.questions.queue(platform::Answer::Oui);
  // No widget has the focus when the window was not activated, as can happen without a desktop;
  // the key then goes to the window itself.
  QWidget* focus = QApplication::focusWidget();
  QTest::keyRelease(focus ? focus : &window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{"Quitter  ?\n"})
      << "asked once: the window closes without asking again";
}

TEST_F(MainWindowTest, ExitLeavesTheProgramAfterItsQuestion) {
  MainWindow window(model);
  window.show();
  auto* exit = window.findChild<QPushButton*>(QStringLiteral("SpeedButton_exit"));
  ASSERT_NE(exit, nullptr);
  fakes.questions.queue(platform::Answer::Non);
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_TRUE(window.isVisible());
  fakes.questions.queue(platform::Answer::Oui);
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  // Nothing was cleared between the two clicks, so the refused attempt and the accepted one each
  // leave one text.
  EXPECT_EQ(fakes.questions.askedTexts(),
            (std::vector<std::string>{"Quitter  ?\n", "Quitter  ?\n"}));
}

}  // namespace
}  // namespace varek::ui
