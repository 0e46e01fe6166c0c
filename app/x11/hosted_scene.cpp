#include "app/x11/hosted_scene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "scene/headless/headless_battle.h"
#include "scene/main_form.h"

namespace orvanel {

namespace {

// The program's effect pictures and waves, as files of the installed art folder (or of
// $ORVANEL_ART_DIR, a build's resources/art).
std::filesystem::path artFolder() {
  const char* given = std::getenv("ORVANEL_ART_DIR");
  return given != nullptr && *given != '\0' ? given : ORVANEL_INSTALLED_ART;
}

std::optional<std::vector<std::uint8_t>> programWave(const std::string& name) {
  static const std::map<std::string, std::string> files = {
      {"PHASERWAV", "phaser.wav"}, {"EXPLODEWAV", "explode.wav"}, {"WARPWAV", "warp.wav"}};
  const auto file = files.find(name);
  if (file == files.end()) return std::nullopt;
  std::ifstream in(artFolder() / file->second, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HostedScene : public X11SceneForm {
 public:
  HostedScene(FormHost& host, Timer& timer, HackServices& s)
      : form_(host, timer, {s.registry, s.files, s.text, s.random, *s.resources, s.sound, s.desktop}) {}

  void FormCreate() override { form_.FormCreate(); }
  void FormShow() override { form_.FormShow(); }
  void FormClose() override { form_.FormClose(); }
  void TimerTick() override { form_.Timer1Timer(); }

 private:
  TMainForm form_;
};

}  // namespace

HackServices::HackServices(FileSystem& files, Registry& registry, std::optional<Bitmap> desktop)
    : files(files),
      registry(registry),
      resources(std::make_unique<PlantedResources>(EffectPicturesFromDisk(artFolder()))),
      sound(programWave),
      desktop(std::move(desktop)) {}

std::unique_ptr<X11SceneForm> MakeHostedScene(FormHost& host, Timer& timer, HackServices& services) {
  return std::make_unique<HostedScene>(host, timer, services);
}

}  // namespace orvanel
