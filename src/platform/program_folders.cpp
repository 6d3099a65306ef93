#include "platform/program_folders.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>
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

// Where the private working folders are made. Without any home the system's
// temporary folder itself: the working folder made there is private and
// unique, never a fixed name that another user could take first.
std::filesystem::path cacheBase(const std::filesystem::path& varekHome) {
  if (!varekHome.empty()) return varekHome;
  if (std::filesystem::path cache = fromEnvironment("XDG_CACHE_HOME"); !cache.empty())
    return cache / "varek";
  if (std::filesystem::path home = fromEnvironment("HOME"); !home.empty())
    return home / ".cache" / "varek";
  return std::filesystem::temp_directory_path();
}

// A new folder of mode 0700 below `base`; empty when none can be made.
std::filesystem::path makePrivateFolder(const std::filesystem::path& base) {
  std::string pattern = (base / "varek-travail-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

EnvironmentFolders::EnvironmentFolders() {
  const std::filesystem::path home = fromEnvironment("VAREK_HOME");
  settings_ = home.empty() ? xdgFolder("XDG_CONFIG_HOME", ".config") : home;
  cache_ = cacheBase(home);
  // A folder that cannot be made shows up later as a file error naming it.
  std::error_code ignored;
  std::filesystem::create_directories(settings_, ignored);
  std::filesystem::create_directories(cache_, ignored);
  work_ = makePrivateFolder(cache_);
  // Still private when the cache folder cannot be written: the system's
  // temporary folder, under a unique name.
  if (work_.empty()) work_ = makePrivateFolder(std::filesystem::temp_directory_path());
  // Nowhere to write at all: a name in the cache folder that will not exist,
  // so that every working file fails with a file error naming it.
  if (work_.empty()) work_ = cache_ / "varek-travail-indisponible";
}

EnvironmentFolders::~EnvironmentFolders() {
  if (work_.filename() == "varek-travail-indisponible") return;
  std::error_code ignored;
  std::filesystem::remove_all(work_, ignored);
}

}  // namespace varek::platform
