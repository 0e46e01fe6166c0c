// The program's own command line, split by the Windows rules (quotes, backslashes)
// into ANSI strings, without the program name.
#pragma once

#include <string>
#include <vector>

namespace orvanel {

std::vector<std::string> CommandLineArguments();

}  // namespace orvanel
