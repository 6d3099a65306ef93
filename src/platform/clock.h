#pragma once
// The clock port. A date-time value is a count of days since 30/12/1899
// 00:00:00 in local wall-clock time, the time of day as the fraction.

namespace varek::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
};

// The computer's local time.
class SystemClock final : public Clock {
 public:
  double now() const override;
};

}  // namespace varek::platform
