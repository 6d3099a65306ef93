/*
 * Asks QGuiApplication for the clipboard afresh at each call and converts at the border with
 * fromQString or toQString, so the application object must exist first.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_text.h"

namespace varek::platform {

std::string QtClipboard::text() const {
  return fromQString(QGuiApplication::clipboard()->text());
}

void QtClipboard::setText(std::string_view text) {
  QGuiApplication::clipboard()->setText(toQString(text));
}

void QtClipboard::clear() {
  QGuiApplication::clipboard()->clear();
}

}  // namespace varek::platform
