#include "platform/program_folders.h"

#include <cstdlib>
#include <system_error>

namespace varek::platform {
namespace {

std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path xdgFolder(const char* variable, const char* homeRelative) {
  std::filesystem::path base = fromEnvironment(variable);
  if (base.empty()) {
    std::filesystem::path home = fromEnvironment("HOME");
    base = home.empty() ? std::filesystem::temp_directory_path() : home / homeRelative;
  }
  return base / "varek";
}

}  // namespace

EnvironmentFolders::EnvironmentFolders() {
  const std::filesystem::path home = fromEnvironment("VAREK_HOME");
  settings_ = home.empty() ? xdgFolder("XDG_CONFIG_HOME", ".config") : home;
  work_ = home.empty() ? xdgFolder("XDG_CACHE_HOME", ".cache") : home;
  // A folder that cannot be made shows up later as a file error naming it.
  std::error_code ignored;
  std::filesystem::create_directories(settings_, ignored);
  std::filesystem::create_directories(work_, ignored);
}

}  // namespace varek::platform
