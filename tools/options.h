// Options: the "--name=value" arguments of the battle tools, read by name with a default.
// Unknown names, a missing "=" and values that do not read are errors (std::runtime_error)
// so that a typo never runs a different battle than the one asked for.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "bitmaps/bitmap.h"

namespace orvanel {

class Options {
 public:
  Options(int argc, char** argv);

  std::string text(const std::string& name, const std::string& fallback);
  std::int64_t number(const std::string& name, std::int64_t fallback);
  Point size(const std::string& name, Point fallback);  // "WIDTHxHEIGHT"
  bool flag(const std::string& name);                   // "--name" alone
  // Throws when an argument was given that no call asked for.
  void finish() const;

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> asked_;
};

// A tool's main: runs `body` and turns an error that escapes it into "<name>: <what>"
// on standard error and the exit code 2.
int RunTool(const char* name, int (*body)(int, char**), int argc, char** argv);

Point ParseSize(const std::string& text);  // throws std::runtime_error

}  // namespace orvanel
