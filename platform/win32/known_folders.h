// The system's known folders that the program keeps fleets in, as ANSI paths: the
// all-users data folder (ProgramData), where the installer puts the sample fleet, and
// the user's application data, where a user's own fleet lies.
#pragma once

#include <string>

namespace orvanel {

// Each is the folder's path without a trailing "\"; empty when the system does not name
// it, or names it with characters that the ANSI code page cannot hold (the program's
// file functions could not reach it).
std::string AllUsersDataFolder();
std::string UserDataFolder();

}  // namespace orvanel
