#pragma once
// The clipboard port on the system clipboard: the internal Windows-1252
// texts go to and come from the clipboard as Unicode, so that other programs
// read the accents as accents.

#include "platform/clipboard.h"

namespace varek::platform {

class QtClipboard final : public Clipboard {
 public:
  // A character the clipboard holds that Windows-1252 lacks comes back as "?".
  std::string text() const override;
  void setText(std::string_view text) override;
  void clear() override;
};

}  // namespace varek::platform
