#pragma once
// A French text of a texts header as the widgets take it.

#include <QString>
#include <cstddef>

#include "toolkit/message_text.h"

namespace varek::ui {

template <std::size_t N>
QString qtText(const toolkit::Utf8Text<N>& text) {
  const std::string_view utf8 = text.utf8();
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace varek::ui
