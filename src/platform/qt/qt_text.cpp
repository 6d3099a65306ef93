/*
 * Both directions pass through UTF-8, and the explicit byte length keeps a NUL inside the text
 * from ending it early at that step.
 */
#include "platform/qt/qt_text.h"

#include "toolkit/cp1252.h"

namespace varek::platform {

QString toQString(std::string_view cp1252) {
  const std::string utf8 = toolkit::toUtf8(cp1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return toolkit::fromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace varek::platform
