/*
 * Reduces paths to a comparable key and tests by prefix whether one key lies under another.
 */
#include "platform/path_key.h"

#include <cctype>

namespace orvanel {

std::string PathKey(std::string_view path) {
  std::string key;
  key.reserve(path.size());
  for (char c : path) key += c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  while (!key.empty() && key.back() == '\\') key.pop_back();
  return key;
}

// Both arguments must already be PathKey results, as the characters are compared exactly.
std::optional<std::string_view> PathInside(std::string_view key, std::string_view folderKey) {
  if (!key.starts_with(folderKey)) return std::nullopt;
  std::string_view rest = key.substr(folderKey.size());
  if (rest.empty()) return rest;
  // The prefix must end at a separator, or a sibling with a longer name would match.
  if (rest.front() != '\\') return std::nullopt;
  return rest.substr(1);
}

}  // namespace orvanel
