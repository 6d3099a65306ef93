// generate_records: writes the benchmark's family of logger files.
//
//   generate_records FOLDER [F=100] [N=86400]
//
// F files of N one-second records each, in time order from 01/01/2024
// 00:00:00 (file f starts where file f-1 ended): a heading line, then
// "dd/mm/yyyy;hh:mm:ss;v1;v2;v3;v4" with a decimal comma, CR LF line ends.
// About 0.5 % of the values are -99999 and 0.1 % are NA. The output depends
// on F and N only (a fixed pseudo-random sequence), and the covered period
// is written to FOLDER/period.txt: the start, then the end, dd/mm/yyyy
// hh:mm:ss, so that a run can take exactly the period the files cover.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// xorshift64*: fast, and the same sequence everywhere.
class Random {
 public:
  std::uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
  }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

struct Civil {
  int year, month, day;
};

// The calendar date of a day count since 01/01/1970 (H. Hinnant's algorithm).
Civil civilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

constexpr long long kStartDay = 19723;  // 01/01/2024, in days since 01/01/1970

void twoDigits(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

std::string dateText(long long second) {
  const Civil date = civilFromDays(kStartDay + second / 86400);
  const int time = static_cast<int>(second % 86400);
  std::string text;
  twoDigits(text, date.day);
  text += '/';
  twoDigits(text, date.month);
  text += '/';
  text += std::to_string(date.year);
  text += ' ';
  twoDigits(text, time / 3600);
  text += ':';
  twoDigits(text, time / 60 % 60);
  text += ':';
  twoDigits(text, time % 60);
  return text;
}

// One value: mostly a number with two decimals, sometimes a missing value.
void appendValue(std::string& out, Random& random) {
  const std::uint64_t draw = random.next();
  const unsigned perMille = static_cast<unsigned>((draw >> 40) % 1000);
  if (perMille < 5) {
    out += "-99999";
    return;
  }
  if (perMille < 6) {
    out += "NA";
    return;
  }
  const unsigned hundredths = static_cast<unsigned>(draw % 200000);  // 0,00 to 1999,99
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, hundredths / 100).ptr;
  out.append(digits, end);
  out += ',';
  twoDigits(out, static_cast<int>(hundredths % 100));
}

bool writeFile(const std::filesystem::path& path, long long firstSecond, long long records,
               Random& random) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::string buffer = "Date;Heure;V1;V2;V3;V4\r\n";
  buffer.reserve(1 << 20);
  std::string day = dateText(firstSecond).substr(0, 10);
  for (long long i = 0; i < records; ++i) {
    const long long second = firstSecond + i;
    const int time = static_cast<int>(second % 86400);
    if (time == 0 && i > 0) day = dateText(second).substr(0, 10);
    buffer += day;
    buffer += ';';
    twoDigits(buffer, time / 3600);
    buffer += ':';
    twoDigits(buffer, time / 60 % 60);
    buffer += ':';
    twoDigits(buffer, time % 60);
    for (int column = 0; column < 4; ++column) {
      buffer += ';';
      appendValue(buffer, random);
    }
    buffer += "\r\n";
    if (buffer.size() > (1 << 20) - 128) {
      std::fwrite(buffer.data(), 1, buffer.size(), file);
      buffer.clear();
    }
  }
  std::fwrite(buffer.data(), 1, buffer.size(), file);
  return std::fclose(file) == 0;
}

long long positiveArgument(const char* text, const char* name) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (*end != '\0' || value < 1) {
    std::fprintf(stderr, "generate_records : %s invalide : %s\n", name, text);
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage : generate_records DOSSIER [F=100] [N=86400]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const long long files = argc > 2 ? positiveArgument(argv[2], "F") : 100;
  const long long records = argc > 3 ? positiveArgument(argv[3], "N") : 86400;
  std::filesystem::create_directories(folder);
  Random random;
  for (long long f = 0; f < files; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "rec_%05lld.csv", f + 1);
    if (!writeFile(folder / name, f * records, records, random)) {
      std::fprintf(stderr, "generate_records : impossible d'écrire %s\n", (folder / name).c_str());
      return 1;
    }
  }
  const std::string period = dateText(0) + "\n" + dateText(files * records) + "\n";
  std::FILE* file = std::fopen((folder / "period.txt").c_str(), "wb");
  if (!file || std::fputs(period.c_str(), file) < 0 || std::fclose(file) != 0) {
    std::fprintf(stderr, "generate_records : impossible d'écrire period.txt\n");
    return 1;
  }
  return 0;
}
