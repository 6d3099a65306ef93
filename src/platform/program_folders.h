#pragma once
// The program's folders: what the original desktop program kept beside its
// executable lives in a per-user folder here. $VAREK_HOME, when set, holds
// everything (tests always set it); otherwise the settings files go to
// $XDG_CONFIG_HOME/varek and the working files below $XDG_CACHE_HOME/varek
// (~/.config and ~/.cache when unset). Paths are native (UTF-8).
//
// The working files ("~tmp.txt", "~presse-papier.ppp" ...) of each program
// live in a private folder of their own, made afresh below the cache folder
// (mode 0700, a unique name) and removed with its contents when the program
// ends: two programs at once, two windows or two batch runs, never see each
// other's working files, and no other user can read them or plant a link
// among them.

#include <filesystem>

namespace varek::platform {

class ProgramFolders {
 public:
  virtual ~ProgramFolders() = default;
  // Where the program-settings file (.prm) and the period file (.2dt) are.
  virtual std::filesystem::path settingsFolder() const = 0;
  // Where the "~tmp*" working files are written.
  virtual std::filesystem::path workFolder() const = 0;
  // "The program's own directory": the default output and description
  // directories of a description.
  virtual std::filesystem::path programFolder() const = 0;
};

// Reads the environment once, at construction, and creates the folders;
// the private working folder goes with the object.
class EnvironmentFolders final : public ProgramFolders {
 public:
  EnvironmentFolders();
  ~EnvironmentFolders() override;
  EnvironmentFolders(const EnvironmentFolders&) = delete;
  EnvironmentFolders& operator=(const EnvironmentFolders&) = delete;

  std::filesystem::path settingsFolder() const override { return settings_; }
  std::filesystem::path workFolder() const override { return work_; }
  std::filesystem::path programFolder() const override { return settings_; }
  // The folder below which the private working folder was made.
  const std::filesystem::path& cacheFolder() const { return cache_; }

 private:
  std::filesystem::path settings_;
  std::filesystem::path cache_;
  std::filesystem::path work_;
};

}  // namespace varek::platform
