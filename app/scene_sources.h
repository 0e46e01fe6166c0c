// SceneSources: the settings and the files that a host hands the scene, and the
// configuration dialog, so that it opens on the fleet the battle shows. A user who has
// settings reads them, and the disk, as they are. A user with no settings key at all
// reads the out-of-the-box fleet as if chosen (settings/out_of_the_box.h): the
// installed sample fleet when there is one, otherwise the sample fleet built into the
// program, which the files show as the folder kBuiltInFleetFolder. The forms' rules
// are the same either way: they read a folder named by the settings.
#pragma once

#include <string>

#include "platform/embedded_file_system.h"
#include "platform/mounted_file_system.h"
#include "settings/out_of_the_box.h"

namespace orvanel {

// No file name on Windows holds "<" or ">", so no folder of the disk hides behind it.
inline constexpr char kBuiltInFleetFolder[] = "<built-in fleet>\\";

class SceneSources {
 public:
  // `user` and `disk` must outlive it. `installedFleet` is the folder that an installed
  // sample fleet lies in (ProgramFolderIn the all-users data folder), empty when there is
  // none to look for.
  SceneSources(Registry& user, FileSystem& disk, const std::string& installedFleet);
  SceneSources(const SceneSources&) = delete;
  SceneSources& operator=(const SceneSources&) = delete;

  OutOfTheBoxRegistry& registry() { return registry_; }
  FileSystem& files() { return files_; }

 private:
  EmbeddedFileSystem builtIn_;
  MountedFileSystem files_;
  OutOfTheBoxRegistry registry_;
};

}  // namespace orvanel
