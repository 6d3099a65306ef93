/*
 * Checks the clipboard port from both sides: text set through one side is read back through the
 * other, with Windows-1252 bytes in the port and Unicode in Qt.
 */
#include "platform/qt/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "support/qt_application.h"

namespace varek::platform {
namespace {

// Split after \xB0 and \xE9 because a hex escape takes in every hex digit behind it: "\xB0C" would
// be one escape, not a degree sign and a C.
const std::string kAccented =
    "Temp\xE9rature (\xB0"
    "C)\t12,5 \x80\r\n\xC0 d\xE9"
    "couper";

TEST(QtClipboard, RoundTripsAccentedTextThroughTheSystemClipboard) {
  test::ensureQApplication();
  QtClipboard clipboard;
  clipboard.setText(kAccented);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QString::fromUtf8("Température (°C)\t12,5 €\r\nÀ découper"));
  EXPECT_EQ(clipboard.text(), kAccented);
}

TEST(QtClipboard, ReadsWhatAnotherProgramPutAndClears) {
  test::ensureQApplication();
  QtClipboard clipboard;
  QGuiApplication::clipboard()->setText(QString::fromUtf8("début → fin"));
  EXPECT_EQ(clipboard.text(),
            "d\xE9"
            "but ? fin")
      << "a character Windows-1252 lacks";
  clipboard.clear();
  EXPECT_EQ(clipboard.text(), "");
}

}  // namespace
}  // namespace varek::platform
