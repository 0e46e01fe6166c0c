// BuiltInResources: the program's own pictures and waves by their resource names, read
// from the art built into the hack: "EXPLODEBMP" is explode.bmp, "PHASERWAV" phaser.wav.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/embedded_file_system.h"
#include "platform/resource_loader.h"

namespace orvanel {

class BuiltInResources : public ResourceLoader {
 public:
  BuiltInResources();

  // Raises std::runtime_error for a name that is no picture of the program.
  Bitmap LoadBitmapResource(const std::string& name) override;
  // The wave's file, or nothing for a name that is no wave of the program.
  std::optional<std::vector<std::uint8_t>> wave(const std::string& name) const;

 private:
  std::optional<std::vector<std::uint8_t>> file(const std::string& name, const std::string& suffix) const;

  EmbeddedFileSystem art_;
};

}  // namespace orvanel
