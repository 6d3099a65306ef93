#pragma once
// The Qt edge of the text: the core's Windows-1252 byte strings to and from
// QString.

#include <QString>
#include <string>
#include <string_view>

namespace varek::platform {

QString toQString(std::string_view cp1252);
std::string fromQString(const QString& text);

}  // namespace varek::platform
