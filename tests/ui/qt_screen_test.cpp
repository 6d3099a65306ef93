/*
 * Checks the size and pointer functions of the screen port against Qt's own answers. With a window
 * set, the port measures that window's screen; without one, or once the window is destroyed, it
 * falls back on the primary screen.
 */
#include "platform/qt/qt_screen.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "support/qt_application.h"

namespace varek::platform {
namespace {

TEST(QtScreen, MeasuresTheWindowsScreenOrThePrimaryOne) {
  test::ensureQApplication();
  const QSize primary = QGuiApplication::primaryScreen()->geometry().size();
  QtScreen screen;
  EXPECT_EQ(screen.size().width, primary.width());
  EXPECT_EQ(screen.size().height, primary.height());

  auto window = std::make_unique<QWidget>();
  screen.setWindow(window.get());
  const QSize shown = window->screen()->geometry().size();
  EXPECT_EQ(screen.size().width, shown.width());
  EXPECT_EQ(screen.size().height, shown.height());

  window.reset();  // the primary screen again, no dangling window
  EXPECT_EQ(screen.size().width, primary.width());
}

TEST(QtScreen, MovesThePointerFromTheScreensCorner) {
  test::ensureQApplication();
  QtScreen screen;
  screen.movePointer(120, 80);
  // The primary screen need not start at 0,0 on a desktop of several, so the expected point is
  // counted from its corner.
  const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
  EXPECT_EQ(QCursor::pos(), corner + QPoint(120, 80));
}

}  // namespace
}  // namespace varek::platform
