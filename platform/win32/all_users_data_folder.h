// The all-users data folder (ProgramData), where the installer puts the sample fleet.
#pragma once

#include <string>

namespace orvanel {

// Its path as an ANSI string, without a trailing "\"; empty when the system does not
// name it, or names it with characters that the ANSI code page cannot hold (the
// program's file functions could not reach it).
std::string AllUsersDataFolder();

}  // namespace orvanel
