/*
 * Looks the screen up again at each call, from the window first and else the primary one, so size
 * and movePointer agree after the window moves to another monitor.
 */
#include "platform/qt/qt_screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace varek::platform {

QScreen* QtScreen::screen() const {
  if (window_ != nullptr && window_->screen() != nullptr) return window_->screen();
  return QGuiApplication::primaryScreen();
}

ScreenSize QtScreen::size() const {
  const QScreen* shown = screen();
  if (shown == nullptr) return {};
  const QSize size = shown->geometry().size();
  return {size.width(), size.height()};
}

void QtScreen::movePointer(int x, int y) {
  QScreen* shown = screen();
  if (shown == nullptr) return;
  // x and y count from this screen's corner: on a screen starting at 1920, x = 10 becomes 1930.
  const QPoint origin = shown->geometry().topLeft();
  QCursor::setPos(shown, origin.x() + x, origin.y() + y);
}

}  // namespace varek::platform
