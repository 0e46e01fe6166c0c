// The program's error types. Failures are reported, never logged: the dialogs and the
// application's unhandled-error box show what() to the user, so every message here is
// written for a person.
#pragma once

#include <stdexcept>
#include <string>

namespace orvanel {

// A programming error caught by a check in the code (a picture in the wrong pixel
// format, say). what() reads "Assertion failure (<unit>, line <line>)".
class AssertionFailure : public std::logic_error {
 public:
  AssertionFailure(std::string unit, int line);
  const std::string& unit() const { return unit_; }
  int line() const { return line_; }

 private:
  std::string unit_;
  int line_;
};

// The settings store could not read or write a value as asked (wrong type, access).
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file the user asked us to write could not be written; what() names the file.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvanel

// Raises AssertionFailure for `unit` at this line when `condition` is false.
#define ORVANEL_ASSERT(condition, unit) \
  do {                                  \
    if (!(condition)) throw ::orvanel::AssertionFailure((unit), __LINE__); \
  } while (false)
