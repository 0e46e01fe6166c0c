// OwnFleet: a user's fleet is the user's own. A user without settings is offered fleets
// that are not theirs to change (the installed sample fleet, the one built into the
// program: the fleet folders of the out-of-the-box registry). When that user presses OK
// on one of them, the dialog first copies it into the user's own folder and stores that
// folder instead, so the battle they saw is the battle they keep, and every file command
// works on it. A user with settings stores whatever folder the dialog shows, as ever.
//
// The copy takes every file of the fleet's "Ships\" and "Planets\", each written whole
// through FileSystem::writeAtomically, and never over a file that the user's folder
// holds already: that one is the user's own (left by an earlier copy, say) and stays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

class FileSystem;
class OutOfTheBoxRegistry;

class OwnFleet {
 public:
  // `settings` and `files` must outlive it. `folder` is the user's own fleet folder,
  // ending with "\"; empty when the user has none, and an offered fleet is then stored
  // as it is.
  OwnFleet(OutOfTheBoxRegistry& settings, FileSystem& files, std::string folder);

  // The offered fleet folder that a folder text names, as it was offered; nothing when
  // it names none. The folder box keeps such a text as it is: the built-in fleet's folder
  // is no folder of the disk that a full path could name.
  std::optional<std::string> offeredFolder(std::string_view text) const;

  // Where OK keeps the fleet in `folder`: the user's own folder, when the user has no
  // settings and `folder` names an offered fleet; nothing when OK stores `folder` itself.
  std::optional<std::string> keptIn(const std::string& folder);

  // Copies the fleet in `from` (ending with "\") into the user's own folder. Nothing
  // when every file is there; otherwise what failed, in words for the user. What it
  // copied before a failure stays, whole, and a second try copies the rest.
  std::optional<std::string> copy(const std::string& from);

  const std::string& folder() const { return folder_; }

 private:
  OutOfTheBoxRegistry& settings_;
  FileSystem& files_;
  std::string folder_;
};

}  // namespace orvanel
