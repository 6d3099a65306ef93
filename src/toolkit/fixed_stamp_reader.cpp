/*
 * Turns a time stamp whose fields sit at known places into a day-number value without the parser's
 * general pattern work. prepare takes the places from the parser's pattern, locate resolves them
 * for one date-item length, and readStamp checks the fields and remembers the day, the date item
 * and the digits. readTimeOnly and writeText build on that memory, so prepare comes first and
 * writeText follows an accepted stamp.
 */
#include "toolkit/fixed_stamp_reader.h"

#include <algorithm>

#include "toolkit/date_value.h"

namespace varek::toolkit {
namespace {

constexpr int kPartLength[] = {2, 2, 4, 2, 2, 2};

void appendTwoDigits(DateTextBuffer& out, int n) {
  out.append(static_cast<char>('0' + n / 10));
  out.append(static_cast<char>('0' + n % 10));
}

}  // namespace

void FixedStampReader::prepare(const TDateParser& parser, std::string_view pattern, bool twoItems) {
  const TDateParser::FixedPlaces places = parser.fixedPlaces(pattern);
  *this = FixedStampReader();
  usable_ = places.usable;
  twoItems_ = twoItems;
  const int from1[kPartCount] = {places.day,  places.month,  places.year,
                                 places.hour, places.minute, places.second};
  // The parser's places count from 1, so a place of 0 becomes -1, the mark for a missing field.
  for (int part = 0; part < kPartCount; ++part) offset_[part] = from1[part] - 1;
}

bool FixedStampReader::locate(size_t dateLength) {
  placesKnown_ = true;
  placesFit_ = true;
  dateLength_ = dateLength;
  shortestTime_ = 0;
  for (int part = 0; part < kPartCount; ++part) {
    if (offset_[part] < 0) {  // no seconds: "00"
      item_[part] = 2;
      at_[part] = 0;
      continue;
    }
    const size_t offset = static_cast<size_t>(offset_[part]);
    const size_t length = static_cast<size_t>(kPartLength[part]);
    if (offset + length <= dateLength) {
      item_[part] = 0;
      at_[part] = offset;
    } else if (twoItems_ && offset > dateLength) {
      item_[part] = 1;
      // The joined stamp has a space at dateLength: with a 10-byte date, an hour at offset 11 is
      // byte 0 of the time item, and seconds at 17 give a shortestTime_ of 6 + 2 = 8.
      at_[part] = offset - dateLength - 1;
      shortestTime_ = std::max(shortestTime_, at_[part] + length);
    } else {
      placesFit_ = false;
    }
  }
  // Two 8-byte loads cover every byte only for lengths 8 to 16; a time field inside the date item
  // would be missed by readTimeOnly, hence the last three tests.
  dateItemKept_ = twoItems_ && dateLength >= 8 && dateLength <= 16 && item_[kDay] == 0 &&
                  item_[kMonth] == 0 && item_[kYear] == 0 && item_[kHour] != 0 &&
                  item_[kMinute] != 0 && item_[kSecond] != 0;
  packedTime_ = dateItemKept_ && item_[kHour] == 1 && item_[kMinute] == 1 && item_[kSecond] == 1 &&
                at_[kMinute] == at_[kHour] + 3 && at_[kSecond] == at_[kHour] + 6;
  lastDateValid_ = false;
  return placesFit_;
}

bool FixedStampReader::readStamp(TDateParser& parser, std::string_view date, std::string_view time,
                                 double& value) {
  if (!usable_) return false;
  if ((!placesKnown_ || date.size() != dateLength_) && !locate(date.size())) return false;
  if (!placesFit_ || (twoItems_ && time.size() < shortestTime_)) return false;
  // The parser takes a leading quote off, which moves every field.
  if (!date.empty() && date.front() == '"') return false;
  const char* const items[] = {date.data(), time.data(), "00"};
  const auto at = [&](int part) { return items[item_[part]] + at_[part]; };
  // The date item as eight bytes from each end (it has 8 to 16).
  std::uint64_t dateHead = 0, dateTail = 0;
  if (dateItemKept_) {
    std::memcpy(&dateHead, date.data(), 8);
    std::memcpy(&dateTail, date.data() + date.size() - 8, 8);
    if (lastDateValid_ && dateHead == lastDateHead_ && dateTail == lastDateTail_)
      return readTimeOnly(parser, time.data(), value);
  }
  const int day = twoDigits(at(kDay)), month = twoDigits(at(kMonth));
  const int hour = twoDigits(at(kHour)), minute = twoDigits(at(kMinute));
  const int second = twoDigits(at(kSecond));
  const char* const yearText = at(kYear);
  const int century = twoDigits(yearText), yearInCentury = twoDigits(yearText + 2);
  // A field that is not digits reads as -1 here.
  if ((day | month | hour | minute | second | century | yearInCentury) < 0 || day < 1 || day > 31 ||
      month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59)
    return false;
  const int year = century * 100 + yearInCentury;
  // Month is below 16 and day below 32, so no two dates share a key: 15/03/2024 gives (2024 * 16 +
  // 3) * 32 + 15 = 1036399.
  const int dayKey = (year * 16 + month) * 32 + day;
  if (dayKey != dayKey_) {
    DateParts midnight;
    midnight.day = day;
    midnight.month = month;
    midnight.year = year;
    double dayNumber = 0;
    if (!EncodeDateTime(midnight, dayNumber)) return false;
    // Stored only once the calendar date is accepted: a refused day leaves the former key and its
    // number paired.
    dayKey_ = dayKey;
    dayNumber_ = dayNumber;
  }
  // As NormalisedDateToValue counts.
  value = dayNumber_ + secondsInDays_[(hour * 60 + minute) * 60 + second];
  // Reached only by an accepted stamp, so writeText never shows parts of a refused one.
  digits_[kDay] = day;
  digits_[kMonth] = month;
  digits_[kYear] = year;
  digits_[kHour] = hour;
  digits_[kMinute] = minute;
  digits_[kSecond] = second;
  if (dateItemKept_) {
    lastDateHead_ = dateHead;
    lastDateTail_ = dateTail;
    lastDateValid_ = true;
  }
  parser.noteFourDigitYear();
  return true;
}

void FixedStampReader::writeText(DateTextBuffer& out) const {
  out.clear();
  appendTwoDigits(out, digits_[kDay]);
  out.append('/');
  appendTwoDigits(out, digits_[kMonth]);
  out.append('/');
  appendTwoDigits(out, digits_[kYear] / 100);
  appendTwoDigits(out, digits_[kYear] % 100);
  out.append(' ');
  appendTwoDigits(out, digits_[kHour]);
  out.append(':');
  appendTwoDigits(out, digits_[kMinute]);
  out.append(':');
  appendTwoDigits(out, digits_[kSecond]);
}

}  // namespace varek::toolkit
