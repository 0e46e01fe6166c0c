// File name patterns as the system's file search matches them: "*" any run of
// characters, "?" any one character, letters without regard to ASCII case.
#pragma once

#include <string_view>

namespace orvanel {

bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace orvanel
