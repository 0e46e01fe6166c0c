/*
 * Maps a resource name to a file in the embedded art by splitting off the type that the name ends
 * in; pictures are then decoded, while waves are returned as raw bytes.
 */
#include "app/x11/built_in_resources.h"

#include <cctype>
#include <stdexcept>

#include "bitmaps/bmp_codec.h"
#include "orvanel_built_in_art.h"

namespace orvanel {

namespace {
constexpr std::size_t kLargestArt = 4 * 1024 * 1024;
}  // namespace

BuiltInResources::BuiltInResources() : art_("<built-in art>/", BuiltInArt()) {}

// Resource names, as Windows finds them, do not heed case.
std::optional<std::vector<std::uint8_t>> BuiltInResources::file(const std::string& name,
                                                                 const std::string& suffix) const {
  std::string lower = name;
  // tolower is undefined for most negative values, which a plain char above 127 can have, hence
  // the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A name needs at least one character before the type: "BMP" alone is 3 long, no longer than the
  // suffix, and finds nothing.
  if (lower.size() <= suffix.size() || !lower.ends_with(suffix)) return std::nullopt;
  return art_.readFile(art_.folder() + lower.substr(0, lower.size() - suffix.size()) + "." + suffix, kLargestArt);
}

Bitmap BuiltInResources::LoadBitmapResource(const std::string& name) {
  const auto bytes = file(name, "bmp");
  if (!bytes) throw std::runtime_error("the program has no picture " + name);
  return DecodeBmp(*bytes);
}

std::optional<std::vector<std::uint8_t>> BuiltInResources::wave(const std::string& name) const {
  return file(name, "wav");
}

}  // namespace orvanel
