#pragma once
// The screen port: the size of the screen the main window is on, in pixels,
// and the mouse pointer, which a question may move to the screen's centre.

namespace varek::platform {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual ScreenSize size() const = 0;
  virtual void movePointer(int x, int y) = 0;
};

// A screen of a fixed size whose pointer never moves: a run without a window.
class FixedScreen final : public Screen {
 public:
  explicit FixedScreen(ScreenSize size = {1366, 768}) : size_(size) {}
  ScreenSize size() const override { return size_; }
  void movePointer(int, int) override {}

 private:
  ScreenSize size_;
};

}  // namespace varek::platform
