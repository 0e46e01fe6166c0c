/*
 * Splits the command line into a map of names and texts, then converts a value only when a tool
 * asks for it. Each getter also notes the name it was asked for, and finish() compares the given
 * names with those notes. It therefore has to come after the last getter, or a valid option would
 * be reported as unknown.
 */
#include "tools/options.h"

#include <charconv>
#include <iostream>
#include <stdexcept>

namespace orvanel {

namespace {

// The whole text must be one decimal number: "12x", "+5", " 5" and an empty text all throw, as
// does a value beyond 64 bits. `what` serves only the message.
std::int64_t parseNumber(const std::string& text, const std::string& what) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw std::runtime_error("not a number: " + what);
  return value;
}

}  // namespace

Point ParseSize(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) throw std::runtime_error("not a size WIDTHxHEIGHT: " + text);
  const Point size{static_cast<int>(parseNumber(text.substr(0, x), text)),
                   static_cast<int>(parseNumber(text.substr(x + 1), text))};
  if (size.X < 1 || size.Y < 1 || size.X > 16384 || size.Y > 16384) throw std::runtime_error("size out of range: " + text);
  return size;
}

Options::Options(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) throw std::runtime_error("expected --name=value, got " + arg);
    const auto equals = arg.find('=');
    // "--seed=5" has its "=" at 6, so the name is the 4 characters from 2 and the value is "5".
    // Later "=" signs stay in the value, and a repeated name keeps its last value.
    values_[arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2)] =
        equals == std::string::npos ? "" : arg.substr(equals + 1);
  }
}

std::string Options::text(const std::string& name, const std::string& fallback) {
  asked_.insert(name);
  const auto found = values_.find(name);
  return found == values_.end() ? fallback : found->second;
}

std::int64_t Options::number(const std::string& name, std::int64_t fallback) {
  const std::string value = text(name, "");
  // An empty value counts as absent, so "--seed=" gives the fallback rather than an error.
  return value.empty() ? fallback : parseNumber(value, "--" + name);
}

Point Options::size(const std::string& name, Point fallback) {
  const std::string value = text(name, "");
  return value.empty() ? fallback : ParseSize(value);
}

bool Options::flag(const std::string& name) {
  asked_.insert(name);
  return values_.count(name) > 0;
}

void Options::finish() const {
  for (const auto& [name, value] : values_)
    if (!asked_.count(name)) throw std::runtime_error("unknown option --" + name);
}

int RunTool(const char* name, int (*body)(int, char**), int argc, char** argv) {
  try {
    return body(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << name << ": " << e.what() << '\n';
    return 2;
  }
}

}  // namespace orvanel
