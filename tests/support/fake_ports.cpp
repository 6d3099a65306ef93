/*
 * Creates and removes the temporary home, and gives tests helpers to write files below it and list
 * a folder's names.
 */
#include "support/fake_ports.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "toolkit/native_files.h"

namespace varek::test {

TempHome::TempHome() {
  std::random_device random;
  // An existing folder would be accepted without error, so the random name alone keeps homes
  // apart.
  path_ = std::filesystem::temp_directory_path() /
          ("varek-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
  if (const char* previous = std::getenv("VAREK_HOME")) {
    // Copied before setenv replaces it; the flag tells an empty value from an unset one.
    previous_ = previous;
    hadPrevious_ = true;
  }
  setenv("VAREK_HOME", path_.c_str(), 1);
}

TempHome::~TempHome() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
  if (hadPrevious_)
    setenv("VAREK_HOME", previous_.c_str(), 1);
  else
    unsetenv("VAREK_HOME");
}

std::string TempHome::text() const {
  return toolkit::InternalPath(path_) + "/";
}

std::string TempHome::writeFile(const std::string& relativeUtf8Name,
                                const std::string& bytes) const {
  const std::filesystem::path file = path_ / relativeUtf8Name;
  // Lets a name such as "data/a.txt" work before its folder exists.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  return toolkit::InternalPath(file);
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace varek::test
