#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace varek::platform {

double SystemClock::now() const {
  using namespace std::chrono;
  const auto stamp = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(stamp);
  // The local date and time of the second, converted once per second and
  // thread: the clock is read once per grid line of a fine grid.
  thread_local std::time_t lastSecond = -1;
  thread_local double days = 0, wholeSeconds = 0;
  if (seconds != lastSecond) {
    std::tm local{};
    localtime_r(&seconds, &local);
    // Days from 30/12/1899 to the local calendar date, then the time of day.
    const year_month_day date{year{local.tm_year + 1900},
                              month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    const auto origin = sys_days{year{1899} / December / 30};
    days = (sys_days{date} - origin).count();
    wholeSeconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    lastSecond = seconds;
  }
  const auto millis = duration_cast<milliseconds>(stamp.time_since_epoch()).count() % 1000;
  const double secondsOfDay = wholeSeconds + millis / 1000.0;
  return days + secondsOfDay / 86400.0;
}

}  // namespace varek::platform
