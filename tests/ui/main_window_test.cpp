#include "ui/main_window.h"

#include <gtest/gtest.h>

#include "support/qt_application.h"

namespace varek::ui {
namespace {

TEST(MainWindow, IsTitledWithTheProgramTitleAndTheExecutablePath) {
  test::ensureQApplication();
  MainWindow window(QStringLiteral("/usr/bin/varek"));
  EXPECT_EQ(window.windowTitle(),
            QString::fromUtf8("V a r e k  -  séries temporelles régulières de mesures  v7.4") +
                QString(20, QLatin1Char(' ')) + QStringLiteral("/usr/bin/varek"));
}

}  // namespace
}  // namespace varek::ui
