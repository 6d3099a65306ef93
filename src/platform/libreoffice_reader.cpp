/*
 * Reads one sheet of a workbook by having soffice convert it to CSV in a scratch folder, then
 * turning that CSV into plain tab-separated text. readSheet leads the way: it finds the program,
 * checks the workbook, runs the conversion and waits for it, then looks for the file written. Each
 * failure comes back as a message in the SheetReading. The scratch folder lives until readSheet
 * returns, so the CSV must be read into memory before that.
 */
#include "platform/libreoffice_reader.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/libreoffice_texts.h"
#include "toolkit/cp1252.h"

extern char** environ;

namespace varek::platform {
namespace {

using toolkit::fromUtf8;
using toolkit::Text;
namespace texts = libreoffice_texts;

// A fresh folder below the system's temporary folder, removed with its
// content when the reading ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp replaces the X's in place, so the pattern then holds the real name; on failure path_
    // stays empty and made() is false.
    std::string pattern = (std::filesystem::temp_directory_path() / "varek-soffice-XXXXXX");
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;  // a folder left behind in /tmp harms nobody
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, or while the other still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool made() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

SheetReading Failure(std::string message) {
  SheetReading reading;
  reading.error = std::move(message);
  return reading;
}

std::string NativeText(const std::filesystem::path& path) {
  return fromUtf8(path.string());
}

// The environment of the child: ours, with LC_ALL and LANG set to the locale.
std::vector<std::string> ChildEnvironment(const std::string& locale) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    // The inherited values are dropped so that the child does not find two entries for one name.
    // Other LC_ variables may stay, as LC_ALL overrides them.
    if (variable.starts_with("LC_ALL=") || variable.starts_with("LANG=")) continue;
    variables.emplace_back(variable);
  }
  variables.push_back("LC_ALL=" + locale);
  variables.push_back("LANG=" + locale);
  return variables;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged. The
// closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs the program with the arguments, its output discarded, and waits for
// it. The exit status, or -1 with `error` set when it could not be started.
int Run(const std::filesystem::path& program, std::vector<std::string> arguments,
        std::vector<std::string> environment, std::string& error) {
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Reading from /dev/null ends at once, so the child cannot sit waiting for input.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // posix_spawn returns its error number instead of setting errno, and does not search PATH: the
  // program must come as a path.
  const int spawned =
      posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    error = std::strerror(spawned);
    return -1;
  }
  int status = 0;
  // A signal can interrupt the wait; giving up then would look for the CSV before the child has
  // finished.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      error = std::strerror(errno);
      return -1;
    }
  }
  // A child killed by signal 9 gives 137. The result is never negative here, which keeps -1 for a
  // run that failed.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The one CSV file soffice wrote into the folder; empty when it wrote none.
std::filesystem::path WrittenCsv(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".csv") return entry.path();
  return {};
}

bool ReadBytes(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool IsExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

LibreOfficeReader::LibreOfficeReader(std::string locale) : locale_(std::move(locale)) {}

// A non-empty VAREK_SOFFICE decides alone: when it names no executable file the result is empty
// and PATH is not tried.
std::filesystem::path LibreOfficeReader::findSoffice() {
  if (const char* chosen = std::getenv("VAREK_SOFFICE"); chosen != nullptr && *chosen != '\0')
    return IsExecutableFile(chosen) ? std::filesystem::path(chosen) : std::filesystem::path();
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "";
  while (!folders.empty()) {
    // With "/usr/bin::/opt/x", the folders tried are /usr/bin and /opt/x; the empty entry between
    // them is skipped.
    const size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / "soffice";
    if (IsExecutableFile(candidate)) return candidate;
  }
  return {};
}

SheetReading LibreOfficeReader::readSheet(const std::filesystem::path& workbook, int sheetNumber) {
  const std::filesystem::path soffice = findSoffice();
  if (soffice.empty()) return Failure(Text(texts::kNoSoffice));
  std::error_code error;
  // An absolute path starts with "/", so a workbook whose name begins with "-" cannot be taken for
  // an option.
  const std::filesystem::path book = std::filesystem::absolute(workbook, error);
  if (error || !std::filesystem::is_regular_file(book, error))
    return Failure(Text(texts::kNoWorkbook, NativeText(workbook)));

  ScratchFolder scratch;
  if (!scratch.made()) return Failure(Text(texts::kNoScratchFolder));
  // A profile of its own keeps this run apart from a soffice the user already has open. It sits
  // beside the output folder, not in it, so that WrittenCsv meets only converted files.
  const std::filesystem::path profile = scratch.path() / "profile";
  const std::filesystem::path output = scratch.path() / "out";
  std::filesystem::create_directories(output, error);

  // Sheets count from 1; zero or a negative number reads the first.
  const int sheet = sheetNumber < 1 ? 1 : sheetNumber;
  // The csv options must stay in step with SheetTextFromCsv, which expects tabs between cells,
  // double quotes around them and UTF-8.
  std::vector<std::string> arguments = {
      "soffice",
      "--headless",
      "-env:UserInstallation=file://" + profile.string(),
      "--convert-to",
      "csv:Text - txt - csv (StarCalc):9,34,76,1,,0,false,true,true,false,false," +
          std::to_string(sheet),
      "--outdir",
      output.string(),
      book.string()};
  std::string runError;
  const int status = Run(soffice, std::move(arguments), ChildEnvironment(locale_), runError);
  if (status < 0) return Failure(Text(texts::kNotLaunched, runError));

  // soffice exits 0 even when it wrote nothing: the file is the verdict.
  const std::filesystem::path csv = WrittenCsv(output);
  std::string bytes;
  if (csv.empty() || !ReadBytes(csv, bytes))
    return Failure(Text(texts::kSheetNotRead, sheet, NativeText(workbook), status));

  SheetReading reading;
  reading.ok = true;
  // The file is <book>-<sheet name>.csv.
  const std::string stem = csv.stem().string();
  // For sales.xls and its sheet May, the stem "sales-May" gives "May"; a stem without the prefix
  // is kept whole.
  const std::string prefix = book.stem().string() + "-";
  reading.sheetName = fromUtf8(stem.starts_with(prefix) ? stem.substr(prefix.size()) : stem);
  reading.text = SheetTextFromCsv(bytes);
  return reading;
}

// Walks the bytes once, gathering a row and ending it with CR LF. Quotes around cells go and line
// breaks inside them become spaces, so one sheet row is one line of text; the tabs between cells
// stay.
std::string SheetTextFromCsv(std::string_view csv) {
  // Left in place, the byte order mark would also hide an opening quote in the first cell.
  if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
  std::string text;
  std::string row;
  bool rowStarted = false;
  size_t i = 0;
  // Converting a whole row at a time never splits a character of several bytes.
  const auto endRow = [&] {
    text += fromUtf8(row);
    text += "\r\n";
    row.clear();
    rowStarted = false;
  };
  while (i < csv.size()) {
    const char c = csv[i];
    // A quote opens a cell only at its start; in 5"x it is an ordinary character.
    if (c == '"' && (i == 0 || csv[i - 1] == '\t' || csv[i - 1] == '\n' || csv[i - 1] == '\r')) {
      // A quoted cell, up to its closing quote; "" stands for one quote.
      for (++i; i < csv.size(); ++i) {
        if (csv[i] == '"') {
          if (i + 1 < csv.size() && csv[i + 1] == '"') {
            row += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else if (csv[i] == '\r' || csv[i] == '\n') {
          if (csv[i] == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
          row += ' ';
        } else {
          row += csv[i];
        }
      }
      // Set even for an empty quoted cell, so that a last row holding only "" is still written.
      rowStarted = true;
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      endRow();
    } else {
      row += c;
      rowStarted = true;
    }
    ++i;
  }
  // Writes a last row that has no line break; text ending with one gains no extra row.
  if (rowStarted) endRow();
  return text;
}

}  // namespace varek::platform
