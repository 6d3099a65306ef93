/*
 * Replaces PATH with a single folder, fills it with recorder scripts and reads back what they
 * wrote. A script and its reader share only the file "<name>.arguments" beside the script, and the
 * end line tells the reader that the record is complete.
 */
#include "support/recording_program.h"

#include <cstdlib>
#include <fstream>
#include <thread>

namespace varek::test {
namespace {

// The line the recorder writes after the last argument.
constexpr const char* kEndLine = "--end of arguments--";

}  // namespace

RecordingPath::RecordingPath(const std::filesystem::path& home) : folder_(home / "bin") {
  std::filesystem::create_directories(folder_);
  if (const char* path = std::getenv("PATH")) {
    previousPath_ = path;
    hadPath_ = true;
  }
  setenv("PATH", folder_.c_str(), 1);
}

RecordingPath::~RecordingPath() {
  if (hadPath_)
    setenv("PATH", previousPath_.c_str(), 1);
  else
    unsetenv("PATH");
}

std::filesystem::path RecordingPath::addRecorder(const std::string& name) const {
  // Shell built-ins only: PATH holds nothing else.
  const std::filesystem::path script = folder_ / name;
  {
    // The inner scope closes the script before anyone runs it; Linux refuses to execute a file
    // still open for writing.
    std::ofstream out(script, std::ios::binary);
    out << "#!/bin/sh\n"
        << "{ for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done\n"
        << "  printf '%s\\n' '" << kEndLine << "'; } > \"${0%/*}/" << name << ".arguments\"\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

std::optional<std::vector<std::string>> RecordingPath::recordedArguments(
    const std::string& name, std::chrono::milliseconds wait) const {
  const std::filesystem::path record = folder_ / (name + ".arguments");
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // Each pass reads the file afresh, since it may be absent or half written; lines read without
  // the end line are dropped.
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(record, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (line == kEndLine) return lines;
      lines.push_back(line);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

}  // namespace varek::test
