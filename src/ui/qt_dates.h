#pragma once
// Date-time values (days since 30/12/1899 00:00:00, wall-clock time without
// a time zone) to and from the pickers' QDateTime, kept in UTC so that no
// daylight-saving gap or fold shifts a value.

#include <QDateTime>
#include <string>

namespace varek::ui {

QDateTime DaysToDateTime(double days);
double DateTimeToDays(const QDateTime& dateTime);
// A field's text, dd/mm/yyyy hh:mm:ss, dd/mm/yyyy or hh:mm:ss, as days; 0
// for any other text.
double FieldTextToDays(const std::string& text);

}  // namespace varek::ui
