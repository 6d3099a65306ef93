#pragma once
// The clipboard port. Texts are Windows-1252.

#include <string>
#include <string_view>

namespace varek::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(std::string_view text) = 0;
  virtual void clear() = 0;
};

// A clipboard of its own, for a run without a window: what is put on it
// stays inside the process.
class MemoryClipboard final : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(std::string_view text) override { text_ = std::string(text); }
  void clear() override { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace varek::platform
