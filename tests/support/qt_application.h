#pragma once
// The one QApplication of the Qt tests, created on first use. Tests run
// offscreen (QT_QPA_PLATFORM=offscreen, set by the test runner).

namespace varek::testing {

void ensureQApplication();

}  // namespace varek::testing
