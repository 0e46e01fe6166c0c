// PlantedResources: a ResourceLoader that hands out pictures planted by name, for tests
// and headless runs. An unplanted name raises std::runtime_error, as a missing
// resource does in the program.
#pragma once

#include <map>
#include <string>

#include "platform/resource_loader.h"

namespace orvanel {

class PlantedResources : public ResourceLoader {
 public:
  void plant(const std::string& name, Bitmap picture) { pictures_[name] = std::move(picture); }
  Bitmap LoadBitmapResource(const std::string& name) override;

 private:
  std::map<std::string, Bitmap> pictures_;
};

}  // namespace orvanel
