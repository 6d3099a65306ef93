#pragma once
// A PATH of one folder holding stand-in programs that record the arguments
// they were started with: the launcher's tests start those, never a real
// program. While a RecordingPath lives, PATH names its folder only, so that
// no real program can be found by name.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varek::test {

class RecordingPath {
 public:
  // The folder is made below `home` (a TempHome's path).
  explicit RecordingPath(const std::filesystem::path& home);
  ~RecordingPath();
  RecordingPath(const RecordingPath&) = delete;
  RecordingPath& operator=(const RecordingPath&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // Writes an executable shell script `name` that writes each of its
  // arguments on a line of its own (UTF-8, as the system handed them).
  std::filesystem::path addRecorder(const std::string& name) const;
  // The arguments the recorder `name` was started with, once it has written
  // them all; nothing when it was not started within `wait`.
  std::optional<std::vector<std::string>> recordedArguments(
      const std::string& name, std::chrono::milliseconds wait = std::chrono::seconds(10)) const;

 private:
  std::filesystem::path folder_;
  std::string previousPath_;
  bool hadPath_ = false;
};

}  // namespace varek::test
