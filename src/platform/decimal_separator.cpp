/*
 * Switches the process's numeric locale to the environment's just long enough to read its decimal
 * point, then restores it.
 */
#include "platform/decimal_separator.h"

#include <clocale>
#include <string>

namespace varek::platform {

char localeDecimalSeparator() {
  // Ask the environment's locale without changing the program's own.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, since the next setlocale call may overwrite the string behind the pointer.
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_NUMERIC, "");
  const std::lconv* conventions = std::localeconv();
  const char separator = conventions && conventions->decimal_point && *conventions->decimal_point
                             ? *conventions->decimal_point
                             : '.';
  std::setlocale(LC_NUMERIC, saved.c_str());
  return separator;
}

}  // namespace varek::platform
