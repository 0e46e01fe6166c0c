/*
 * Finds, loads and locks a named bitmap resource, then decodes its bytes where they lie in the
 * module, and throws when a step fails.
 */
#include "platform/win32/resource_loader.h"

#include <cstdint>
#include <span>
#include <stdexcept>

#include "bitmaps/bmp_codec.h"

namespace orvanel {

Bitmap Win32ResourceLoader::LoadBitmapResource(const std::string& name) {
  const HRSRC found = FindResourceA(module_, name.c_str(), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
  // A failed step passes null on, so the one test below catches all three.
  const HGLOBAL loaded = found != nullptr ? LoadResource(module_, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw std::runtime_error("Bitmap resource " + name + " not found");
  const std::span<const std::uint8_t> dib(static_cast<const std::uint8_t*>(data),
                                          SizeofResource(module_, found));
  return DecodeDib(dib);
}

}  // namespace orvanel
