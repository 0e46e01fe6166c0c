/*
 * Finds a picture by its exact, case-sensitive name and copies it out, so it can be loaded again.
 */
#include "platform/headless/planted_resources.h"

#include <stdexcept>

namespace orvanel {

Bitmap PlantedResources::LoadBitmapResource(const std::string& name) {
  auto found = pictures_.find(name);
  if (found == pictures_.end()) throw std::runtime_error("No bitmap resource \"" + name + "\"");
  return found->second;
}

}  // namespace orvanel
