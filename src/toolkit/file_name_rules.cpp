#include "toolkit/file_name_rules.h"

#include <algorithm>
#include <cstddef>

#include "platform/clock.h"
#include "toolkit/date_value.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::toolkit {

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
// Longer masks are cut: a station or date field never needs more.
constexpr std::size_t kMaxMaskLength = 24;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool Holds(std::string_view text, std::string_view what) {
  return text.find(what) != kNotFound;
}

bool OnlyDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

int CountDigits(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), IsDigit));
}

std::string ReplaceEachOf(std::string_view text, std::string_view chars, char replacement) {
  std::string result(text);
  for (char& c : result)
    if (chars.find(c) != kNotFound) c = replacement;
  return result;
}

// Syllable n (from 1) of a name; numbers below 1 name no syllable.
std::string Syllable(std::string_view name, int n, char separator) {
  return n < 1 ? std::string() : ListItem(name, n, separator);
}

// --- Station ----------------------------------------------------------------

// A rule typed as "Station Nord" (in double quotes) means Station Nord.
std::string UnquotedRule(std::string_view rule) {
  std::string result(rule);
  if (!result.empty() && result.front() == '"') result.erase(0, 1);
  const std::size_t quote = result.find('"');
  if (quote != kNotFound && quote + 1 == result.size()) result.pop_back();
  return result;
}

bool IsConstantRule(std::string_view rule) {
  return !Holds(rule, ",") && !OnlyDigits(rule) && !(Holds(rule, "(") && Holds(rule, ")"));
}

// "N,K?": syllable N, with "-K" when the name holds the keyword K.
std::string KeywordStation(std::string_view name, std::string_view rule) {
  const std::string_view head = rule.substr(0, rule.find('?') + 1);
  const std::size_t lastComma = head.rfind(',');
  std::string keyword = TrimSpaces(head.substr(lastComma == kNotFound ? 0 : lastComma + 1));
  keyword.pop_back();  // the "?"
  std::string station = Syllable(name, ItemAsInteger(rule, 1, ',', 1), '_');
  if (!keyword.empty() && Holds(UpperCase(name), UpperCase(keyword))) station += "-" + keyword;
  return station;
}

// The characters of a syllable where the mask has "x"; nothing when the
// syllable is shorter than the mask.
std::string MaskedSyllable(std::string_view syllable, std::string_view mask) {
  mask = mask.substr(0, kMaxMaskLength);
  if (syllable.size() < mask.size()) return {};
  std::string picked;
  for (std::size_t i = 0; i < mask.size(); ++i)
    if (mask[i] == 'x') picked += syllable[i];
  return picked;
}

// What one item of a station rule adds: "N" or "N(mask)" read the name,
// anything else is written as it stands.
std::string StationItem(std::string_view name, std::string_view item) {
  const std::size_t digits =
      static_cast<std::size_t>(std::find_if_not(item.begin(), item.end(), IsDigit) - item.begin());
  if (digits > 0 && (digits == item.size() || item[digits] == '(')) {
    int n = 0;
    if (!ReadWholeNumber(item.substr(0, digits), n)) return {};
    const std::string syllable = Syllable(name, n, '_');
    if (digits == item.size()) return syllable;
    std::string_view mask = item.substr(digits + 1);
    if (!mask.empty()) mask.remove_suffix(1);  // the ")"
    return MaskedSyllable(syllable, mask);
  }
  if (item == "E" || item == "e" || item == "\" \"") return " ";
  if (!item.empty() && item.front() == '"') item.remove_prefix(1);
  if (!item.empty() && item.back() == '"') item.remove_suffix(1);
  return std::string(item);
}

// --- File date --------------------------------------------------------------

// The reading of one file date: the name and the rule are rewritten step
// by step, and both are shown as rewritten when the fields are not a date.
class FileDateReading {
 public:
  FileDateReading(std::string_view fileName, std::string_view rule, const platform::Clock& clock,
                  TTrackingLog& log)
      : name_(fileName), rule_(rule), clock_(clock), log_(log) {}

  // 1. turn round "3,aaaammjj"; 2. syllables; 3. century prefix or syllable
  // selection; 4. enough digits?; 5. cut before a leading "-"; 6. a plain
  // pattern narrows the name to its digits; 7. read the fields; 8. check.
  FileDate read() {
    turnRound();
    name_ = NameToSyllables(name_);
    selectPrefixOrSyllable();
    if (name_.empty() || rule_.empty() || CountDigitLike(name_) < 6) return nothingToRead();
    cutBeforeDash();
    if (!Holds(rule_, ",") && !Holds(rule_, "(") && !narrowToDigitRun()) return nothingToRead();
    switch (readFields()) {
      case Fields::NothingToRead:
        return nothingToRead();
      case Fields::NotADate:
        return {};
      case Fields::Read:
        break;
    }
    return checkedDate();
  }

 private:
  enum class Fields { Read, NothingToRead, NotADate };

  FileDate nothingToRead() const { return FileDate{std::string(), true, clock_.now()}; }

  // "3,aaaammjj" means "aaaammjj,3".
  void turnRound() {
    if (CountChar(',', rule_) != 1) return;
    const std::string first = ListItem(rule_, 1, ',');
    const std::string second = ListItem(rule_, 2, ',');
    if (!Holds(first, "aa") && Holds(second, "aa")) rule_ = second + "," + first;
  }

  // "(20)4,3,2": century 20, then syllables 4, 3, 2. "pattern,N": the
  // pattern is read in syllable N.
  void selectPrefixOrSyllable() {
    if (Holds(rule_, "(")) {
      if (CountChar('(', rule_) == 1 && CountChar(',', rule_) == 2 && rule_.front() == '(') {
        const std::size_t close = rule_.find(')');
        if (close == kNotFound) {
          // An unclosed prefix leaves no rule to read.
          prefix_ = rule_.substr(1);
          rule_.clear();
        } else {
          prefix_ = rule_.substr(1, close - 1);
          rule_ = rule_.substr(close + 1);
        }
      }
      return;
    }
    if (CountChar(',', rule_) != 1) return;
    const std::string pattern = ListItem(rule_, 1, ',');
    const int n = ItemAsInteger(rule_, 2, ',', 0);
    if (n > 0) name_ = Syllable(name_, n, '_');
    rule_ = pattern;
    prefix_.clear();
    for (char c : pattern)
      if (IsDigit(c)) prefix_ += c;
  }

  // level-m_2405... : the date is not in front of the "-".
  void cutBeforeDash() {
    if (CountChar('-', name_) != 1) return;
    const std::size_t dash = name_.find('-');
    const std::size_t underscore = name_.find('_');
    if (underscore != kNotFound && dash < underscore) name_.erase(dash);
  }

  // A plain pattern: the name becomes its digits from the first run of six,
  // and the rule a pattern on the first syllable. False: nothing to read.
  bool narrowToDigitRun() {
    const std::size_t run = FirstSixDigitRun(name_);
    if (run == kNotFound) {
      if (rule_ != "aaaa_mm_jj" && rule_ != "jj_mm_aaaa") return false;
      rule_ += ",1";
      name_ += ",z";
      return true;
    }
    const int digits = CountDigits(name_);
    if (digits == 8) {
      name_ = name_.substr(run, 8) + ",z";
      rule_ = "aaaammjj,1";
      return true;
    }
    name_ = name_.substr(run, static_cast<std::size_t>(digits)) + ",z";
    if (CountDigitLike(rule_) == 2) {
      // "20aammjj": the century written in the rule goes in front of the name.
      const std::size_t years = rule_.find("aa");
      if (years != kNotFound) {
        const std::size_t from = years >= 2 ? years - 2 : 0;
        name_ = rule_.substr(from, years - from) + name_;
      }
      rule_ = DigitsTo(rule_, 'a');
    } else {
      rule_ = "aaaammjj";
    }
    rule_ += ",1";
    return true;
  }

  static std::size_t FirstSixDigitRun(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      length = IsDigit(text[i]) ? length + 1 : 0;
      if (length == 6) return i + 1 - 6;
    }
    return kNotFound;
  }

  Fields readFields() {
    const char itemSeparator = Holds(rule_, ";") ? ';' : ',';
    const char last = rule_.back();
    const char syllableSeparator = last == 'E' ? ' ' : IsDigit(last) ? '_' : last;
    Fields fields = Fields::Read;
    if (Holds(rule_, "aa")) {
      fields = readByPositions(itemSeparator, syllableSeparator);
    } else if (!Holds(rule_, "(")) {
      fields = readBySyllables(itemSeparator, syllableSeparator);
    } else {
      readByMasks();
    }
    month_ = PadTwoDigits(month_);
    day_ = PadTwoDigits(day_);
    return fields;
  }

  // "aaaammjj,N": year, month and day at the positions of "aaaa" (or "aa"),
  // "mm" and "jj" in the rule, within syllable N.
  Fields readByPositions(char itemSeparator, char syllableSeparator) {
    int n = 0;
    if (!ReadWholeNumber(ListItem(rule_, 2, itemSeparator), n)) return Fields::NothingToRead;
    const std::string syllable = Syllable(name_, n, syllableSeparator);
    const bool fullYear = Holds(rule_, "aaaa");
    year_ = Substring(syllable, Position(fullYear ? "aaaa" : "aa", rule_), fullYear ? 4 : 2);
    month_ = Substring(syllable, Position("mm", rule_), 2);
    day_ = Substring(syllable, Position("jj", rule_), 2);
    return Fields::Read;
  }

  // "Y,M,D": the syllable numbers of the year, month and day.
  Fields readBySyllables(char itemSeparator, char syllableSeparator) {
    int y = 0, m = 0, d = 0;
    if (!ReadWholeNumber(ListItem(rule_, 1, itemSeparator), y) ||
        !ReadWholeNumber(ListItem(rule_, 2, itemSeparator), m) ||
        !ReadWholeNumber(ListItem(rule_, 3, itemSeparator), d))
      return Fields::NothingToRead;
    year_ = prefix_ + Syllable(name_, y, syllableSeparator);
    month_ = PadTwoDigits(Syllable(name_, m, syllableSeparator));
    day_ = PadTwoDigits(Syllable(name_, d, syllableSeparator));
    const bool plausible = day_ >= "01" && day_ <= "31" && month_ >= "01" && month_ <= "12" &&
                           year_.size() >= 2 && IsDigit(year_[0]) && IsDigit(year_[1]);
    if (plausible) return Fields::Read;
    log_.AddTrackingLine(" - erreur date : " + year_ + "/" + month_ + "/" + day_ + "  <" + name_ +
                         ">");
    return Fields::NotADate;
  }

  // "3(xxxx),/,3(0000xx),/,3(000000xx)": the station rule builds the date
  // text yyyy/mm/dd, dd/mm/yyyy or yyyymmdd.
  void readByMasks() {
    const std::string text = StationFromFileName(name_, rule_);
    if (text.size() == 10 && !IsDigit(text[4])) {
      year_ = text.substr(0, 4);
      month_ = text.substr(5, 2);
      day_ = text.substr(8, 2);
    } else if (text.size() == 10 && !IsDigit(text[2])) {
      day_ = text.substr(0, 2);
      month_ = text.substr(3, 2);
      year_ = text.substr(6, 4);
    } else if (text.size() == 8) {
      year_ = text.substr(0, 4);
      month_ = text.substr(4, 2);
      day_ = text.substr(6, 2);
    }
  }

  FileDate checkedDate() {
    const std::string fields = year_ + month_ + day_;
    int year = 0, month = 0, day = 0;
    const bool isDate = CountLetters(fields) == 0 && CountDigitLike(fields) == 8 &&
                        ReadWholeNumber(year_, year) && ReadWholeNumber(month_, month) &&
                        ReadWholeNumber(day_, day) && year >= 1900 && year <= 2100 && month >= 1 &&
                        month <= 12 && day >= 1 && day <= 31;
    if (!isDate) {
      log_.AddTrackingLine("");
      log_.AddTrackingLine("erreur : " + rule_ + "  ne fournit pas de date avec <" + name_ + ">");
      return {};
    }
    FileDate date;
    date.text = year_ + "/" + month_ + "/" + day_;
    date.valueWritten = true;
    DateParts parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    // 31/04 keeps its text; its value is the marker 1.0 (31/12/1899).
    if (!EncodeDateTime(parts, date.value)) date.value = 1.0;
    return date;
  }

  std::string name_;
  std::string rule_;
  std::string prefix_;
  std::string year_, month_, day_;
  const platform::Clock& clock_;
  TTrackingLog& log_;
};

}  // namespace

bool IsContentRule(std::string_view stationRule) {
  const std::string upper = UpperCase(stationRule);
  return Holds(upper, "LIGNE") || Holds(upper, "COLONNE");
}

std::string StationFromFileName(std::string_view fileName, std::string_view rule) {
  std::string name = TrimSpaces(fileName);
  std::string items = UnquotedRule(rule);
  if (name.empty()) return {};
  if (IsConstantRule(items)) return items;
  if (!Holds(items, ",")) items += ',';
  name = ReplaceEachOf(name, " -,;.", '_');
  if (Holds(items, "?")) return KeywordStation(name, items);
  std::string station;
  const int count = CountChar(',', items) + 1;
  for (int i = 1; i <= count; ++i) station += StationItem(name, ListItem(items, i, ','));
  return station;
}

std::string StationFromContent(const TextLines* lines, std::string_view rule) {
  if (!lines) return std::string(kUnreadStation);
  const int line = std::max(1, NumberAfterWord(rule, "LIGNE", 0));
  const int column = NumberAfterWord(rule, "COLONNE", 0);
  const std::string upper = UpperCase(rule);
  char separator = ' ';
  if (Holds(upper, "TABULATION")) separator = '\t';
  if (Holds(upper, "VIRGULE")) separator = ',';
  if (Holds(upper, "POINT-VIRGULE")) separator = ';';
  if (static_cast<std::size_t>(line) > lines->size()) return {};
  const std::string_view text = (*lines)[static_cast<std::size_t>(line) - 1];
  return RepairAccents(column < 1 ? std::string(text) : ListItem(text, column, separator));
}

std::string NameToSyllables(std::string_view fileName) {
  std::string name(fileName);
  const std::size_t dot = name.rfind('.');
  if (dot != kNotFound) name.erase(dot);
  if (!Holds(name, "_")) name = ReplaceChar(name, '-', '_');
  return ReplaceEachOf(name, " ,;", '_');
}

FileDate FileDateFromName(std::string_view fileName, std::string_view rule,
                          const platform::Clock& clock, TTrackingLog& log) {
  return FileDateReading(fileName, rule, clock, log).read();
}

}  // namespace varek::toolkit
