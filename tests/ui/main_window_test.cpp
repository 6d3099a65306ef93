#include "ui/main_window.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"
#include "support/qt_application.h"

namespace varek::ui {
namespace {

struct MainWindowTest : ::testing::Test {
  struct QtFirst {
    QtFirst() { test::ensureQApplication(); }
  } qtFirst;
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

}  // namespace
}  // namespace varek::ui
