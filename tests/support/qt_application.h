#pragma once
// The one QApplication of the Qt tests, created on first use. Tests run
// offscreen (QT_QPA_PLATFORM=offscreen, set by the test runner). A watchdog
// fails the test and closes the dialog when a modal dialog stays open for
// more than a few seconds, so that a question no test answers cannot hang
// the suite.

namespace varek::test {

void ensureQApplication();
// How long a modal dialog may stay open before the watchdog fails the test.
void setLongestModalOpenMs(int ms);

// A fixture's first member, so that the QApplication exists before its widgets.
struct QtFirst {
  QtFirst() { ensureQApplication(); }
};

}  // namespace varek::test
