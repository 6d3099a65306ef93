/*
 * Converts between QDateTime and fractional days counted from 30/12/1899 00:00 UTC, and reads
 * field texts into such days.
 */
#include "ui/qt_dates.h"

#include <cmath>

namespace varek::ui {
namespace {

const QDateTime& dayZero() {
  static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
  return zero;
}

constexpr double kMsPerDay = 86400000.0;

}  // namespace

QDateTime DaysToDateTime(double days) {
  // Rounds to the nearest millisecond; 1.5 gives 31/12/1899 12:00.
  return dayZero().addMSecs(static_cast<qint64>(std::llround(days * kMsPerDay)));
}

double DateTimeToDays(const QDateTime& dateTime) {
  // Keeps the clock reading and relabels it UTC, without shifting it.
  const QDateTime utc(dateTime.date(), dateTime.time(), Qt::UTC);
  return static_cast<double>(dayZero().msecsTo(utc)) / kMsPerDay;
}

double FieldTextToDays(const std::string& text) {
  const QString value = QString::fromLatin1(text.data(), static_cast<int>(text.size())).trimmed();
  for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}) {
    const QDateTime dateTime = QDateTime::fromString(value, QString::fromLatin1(format));
    if (dateTime.isValid()) return DateTimeToDays(dateTime);
  }
  const QTime time = QTime::fromString(value, QStringLiteral("HH:mm:ss"));
  // A time alone gives a fraction of a day, 06:00:00 being 0.25; unreadable text gives 0.0, the
  // same as midnight.
  return time.isValid() ? time.msecsSinceStartOfDay() / kMsPerDay : 0.0;
}

}  // namespace varek::ui
