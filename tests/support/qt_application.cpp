#include "support/qt_application.h"

#include <QApplication>

namespace varek::testing {

void ensureQApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "varek-tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the test program ends
}

}  // namespace varek::testing
