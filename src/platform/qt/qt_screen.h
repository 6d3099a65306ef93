#pragma once
// The screen port on QScreen: the screen the main window is on (the primary
// screen until there is a window), in device-independent pixels, and the
// mouse pointer placed on that screen.

#include <QPointer>
#include <QWidget>

#include "platform/screen.h"

class QScreen;

namespace varek::platform {

class QtScreen final : public Screen {
 public:
  explicit QtScreen(QWidget* window = nullptr) : window_(window) {}
  void setWindow(QWidget* window) { window_ = window; }

  // {0, 0} without any screen.
  ScreenSize size() const override;
  // (x, y) from the screen's top-left corner, so that half the size is its
  // centre on a desktop of several screens too.
  void movePointer(int x, int y) override;

 private:
  QScreen* screen() const;
  QPointer<QWidget> window_;
};

}  // namespace varek::platform
