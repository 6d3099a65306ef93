/*
 * Fills the "{}" places of a template with the arguments in order, in one pass, so a "{}" inside
 * an argument is copied as text.
 */
#include "toolkit/message_text.h"

namespace varek::toolkit::detail {

std::string Compose(std::string_view text, std::span<const TextArgument> arguments) {
  std::string out;
  out.reserve(text.size() + 16 * arguments.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '}' && next < arguments.size()) {
      out += arguments[next++].view();
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace varek::toolkit::detail
