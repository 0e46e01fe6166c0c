// A configuration mode over an in-memory registry and folder: the models wired as the
// program wires them, a scripted user, and a fleet folder "C:\Fleet\" to plant files in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bitmaps/bmp_codec.h"
#include "config/config_models.h"
#include "platform/headless/memory_file_system.h"
#include "settings/memory_registry.h"
#include "settings/out_of_the_box.h"
#include "tests/config/scripted_services.h"

namespace orvanel::test {

inline const std::string kFleet = "C:\\Fleet\\";
inline const std::string kShips = "C:\\Fleet\\Ships\\";
inline const std::string kPlanets = "C:\\Fleet\\Planets\\";

// A BMP file of the given size, black but for its top-left pixel.
inline std::vector<std::uint8_t> bmpFile(int width, int height, Color topLeft = 0) {
  Bitmap picture(width, height);
  picture.setPixel(0, 0, topLeft);
  return EncodeBmp(picture);
}

// One configuration mode: what a test drives. Tables of cases make a fresh one per case.
// A user without settings is offered the fleets in `offered` and keeps them in `own`;
// by default none is offered, and the settings read as stored.
struct ConfigWorld {
  explicit ConfigWorld(std::vector<std::string> offered = {}, std::string own = {})
      : settings(registry, files, std::move(offered)), models(settings, files, services, std::move(own)) {}

  void plantFleet() {
    files.addDirectory(kShips);
    files.addDirectory(kPlanets);
  }
  std::string textOf(const std::string& path) const {
    const auto bytes = files.bytesOf(path);
    return {bytes.begin(), bytes.end()};
  }

  MemoryRegistry registry;
  MemoryFileSystem files;
  ScriptedServices services;
  OutOfTheBoxRegistry settings;
  ConfigModels models;
};

class ConfigTest : public ::testing::Test {
 protected:
  void plantFleet() { world.plantFleet(); }
  std::string textOf(const std::string& path) const { return world.textOf(path); }
  static std::vector<std::string> captionsOf(const FileList& list) { return list.captions(); }

  ConfigWorld world;
  MemoryRegistry& registry = world.registry;
  MemoryFileSystem& files = world.files;
  ScriptedServices& services = world.services;
  PropsModel& props = world.models.props;
  ShipFileModel& editor = world.models.editor;
  GetPosModel& picker = world.models.picker;
  FilenameModel& prompt = world.models.filename;
};

}  // namespace orvanel::test
