/*
 * Draws a whole fleet, files and lists, from one random generator. MakeRandomFleet decides for
 * each entry whether to copy a sample file or to make one up, and the helpers add both the list
 * entry and whatever files it gets. Lists and files are filled separately on purpose of the mix:
 * an entry may name a file that was not planted. All draws share the caller's generator, so
 * adding, removing or moving one changes everything drawn after it.
 */
#include "tools/random_fleet.h"

#include <array>
#include <cstdint>

#include "bitmaps/bmp_codec.h"

namespace orvanel {

namespace {

constexpr char kFolder[] = "C:\\Soak";

// Holds a reference to the caller's generator, which must outlive it; every draw advances that
// generator.
class Dice {
 public:
  explicit Dice(std::mt19937_64& random) : random_(random) {}
  // Gives 0 to n - 1, so upTo(6) is 0 to 5, and n must be at least 1. between() includes both of
  // its ends.
  int upTo(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random_)); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return upTo(100) < percent; }
  template <typename T, std::size_t N>
  T pick(const std::array<T, N>& values) {
    return values[static_cast<std::size_t>(upTo(static_cast<int>(N)))];
  }

 private:
  std::mt19937_64& random_;
};

// Values a ship file may hold, from the ordinary to the absurd.
std::string extremeNumber(Dice& dice, int ordinary) {
  // Besides the 32-bit limits there is a number too long even for 64 bits, forms that a plain
  // decimal reader does not take whole, an empty value and a word.
  static constexpr std::array<const char*, 9> kAbsurd = {
      "-1", "0", "-2147483648", "2147483647", "99999999999999999999", "1e9", "0x7fffffff", "", "twelve"};
  // Six in ten values are ordinary; the rest fall evenly on the nine texts, about 4 in 100 each.
  return dice.chance(60) ? std::to_string(ordinary) : kAbsurd[static_cast<std::size_t>(dice.upTo(kAbsurd.size()))];
}

Bitmap noisePicture(Dice& dice, int width, int height) {
  Bitmap picture(width, height);
  // One of the two colours that shipFileText may write as TransparentColor. The two are drawn
  // independently, so a ship's key need not match its picture. About three pixels in ten get this
  // colour, the others a random 24-bit one.
  const Color key = dice.chance(50) ? 0 : 0xFF00FF;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, dice.chance(30) ? key : static_cast<Color>(dice.upTo(1 << 24)));
  return picture;
}

// A picture file: mostly sound, of any size up to taller than a 4K screen, or broken.
std::vector<std::uint8_t> pictureFile(Dice& dice) {
  // Cases 0 to 3 are the broken files, one in ten each; the other six draws give a sound picture.
  switch (dice.upTo(10)) {
    case 0: {  // cut short
      std::vector<std::uint8_t> bytes = EncodeBmp(noisePicture(dice, dice.between(1, 80), dice.between(1, 80)));
      // The new length is at most one byte short of the full one and may be 0, so something is
      // always missing.
      bytes.resize(static_cast<std::size_t>(dice.upTo(static_cast<int>(bytes.size()))));
      return bytes;
    }
    case 1: {  // noise
      std::vector<std::uint8_t> bytes(static_cast<std::size_t>(dice.upTo(400)));
      for (auto& b : bytes) b = static_cast<std::uint8_t>(dice.upTo(256));
      // Half of the noise starts with the BMP signature, so that it gets past a check of the first
      // two bytes.
      if (bytes.size() >= 2 && dice.chance(50)) bytes[0] = 'B', bytes[1] = 'M';
      return bytes;
    }
    case 2: {  // headers that promise a huge picture over a few bytes
      std::vector<std::uint8_t> bytes = EncodeBmp(noisePicture(dice, 4, 4));
      // Writes the low byte first, as BMP headers store numbers: 60000 is 0xEA60 and becomes 60 EA
      // 00 00.
      auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
      };
      // Width is at byte 18 and height at 22, and each is drawn on its own. 60000 x 60000 at 3
      // bytes a pixel is 10.8 billion bytes, more than 32 bits hold; 0x80000001 read as signed is
      // a negative height, which in a BMP means rows stored top down.
      put32(18, dice.chance(50) ? 60000u : 0x7fffffffu);
      put32(22, dice.chance(50) ? 60000u : 0x80000001u);
      return bytes;
    }
    case 3:
      return {};
    default: {
      const int width = dice.chance(10) ? 1 : dice.between(1, 500);
      const int height = dice.chance(10) ? dice.between(1100, 2400) : dice.between(1, 300);
      return EncodeBmp(noisePicture(dice, width, height));
    }
  }
}

std::string shipFileText(Dice& dice, const std::string& picture) {
  std::string text = "[Ship]\nBMPName=" + picture + "\nFacesRight=" + extremeNumber(dice, dice.upTo(2)) +
                     "\nHitAtX=" + extremeNumber(dice, dice.between(-50, 600)) +
                     "\nHitAtY=" + extremeNumber(dice, dice.between(-50, 400)) +
                     "\nShieldHits=" + extremeNumber(dice, dice.upTo(6)) +
                     "\nTransparent=" + extremeNumber(dice, dice.upTo(2));
  // Three ships in ten have no key colour line, and one in four has no [Phaser] section.
  if (dice.chance(70)) text += "\nTransparentColor=" + extremeNumber(dice, dice.chance(50) ? 0 : 0xFF00FF);
  if (dice.chance(75))
    text += "\n[Phaser]\nAtX=" + extremeNumber(dice, dice.between(-50, 600)) +
            "\nAtY=" + extremeNumber(dice, dice.between(-50, 400)) +
            "\nColour=" + extremeNumber(dice, dice.upTo(1 << 24)) + "\nWidth=" + extremeNumber(dice, dice.between(1, 8));
  return text + "\n";
}

std::string garbageText(Dice& dice) {
  std::string text(static_cast<std::size_t>(dice.upTo(300)), ' ');
  for (char& c : text) c = static_cast<char>(dice.upTo(256));
  // With the section header in front, the noise is read as the contents of [Ship] instead of text
  // before any section.
  return dice.chance(50) ? "[Ship]\n" + text : text;
}

void addMadeUpShip(RandomFleet& fleet, Dice& dice, int number) {
  const std::string name = "Soak" + std::to_string(number);
  const std::string ships = fleet.folder + "\\Ships\\";
  // Listed before anything is drawn, so the entry stays even when the cases below plant no file
  // for it.
  fleet.ships.push_back(name + ".shp");
  switch (dice.upTo(10)) {
    case 0:  // listed, but no such file
      return;
    case 1:
      fleet.files.addFile(ships + name + ".shp", garbageText(dice));
      return;
    case 2:
      fleet.files.addUnreadableFile(ships + name + ".shp");
      return;
    default:
      break;
  }
  fleet.files.addFile(ships + name + ".shp", shipFileText(dice, name + ".bmp"));
  if (dice.chance(10)) return;  // the picture is missing
  if (dice.chance(5))
    fleet.files.addUnreadableFile(ships + name + ".bmp");
  else
    fleet.files.addFile(ships + name + ".bmp", pictureFile(dice));
}

void addMadeUpPlanet(RandomFleet& fleet, Dice& dice, int number) {
  const std::string name = "Soak" + std::to_string(number) + ".bmp";
  fleet.planets.push_back(name);
  if (dice.chance(10)) return;  // listed, but no such file
  // Of all made-up planets, 10 in 100 have no file, 36 get a picture from pictureFile and 54 a
  // sound, possibly very wide one.
  if (dice.chance(40)) {
    fleet.files.addFile(fleet.folder + "\\Planets\\" + name, pictureFile(dice));
  } else {  // wide planets, up to wider than a 4K screen
    fleet.files.addFile(fleet.folder + "\\Planets\\" + name,
                        EncodeBmp(noisePicture(dice, dice.between(1, 4000), dice.between(1, 200))));
  }
}

// Copies one listed file of the sample fleet under the soak folder.
void copySample(RandomFleet& fleet, const MemoryFileSystem& sample, const std::string& from, const std::string& to) {
  // A file that the sample lacks is passed over silently, and the caller still lists its name.
  if (sample.FileExists(from)) fleet.files.addFile(to, sample.bytesOf(from));
}

}  // namespace

RandomFleet MakeRandomFleet(std::mt19937_64& random, const MemoryFileSystem& sample, const std::string& sampleFolder) {
  Dice dice(random);
  RandomFleet fleet;
  fleet.folder = kFolder;
  fleet.files.addDirectory(fleet.folder + "\\Ships");
  fleet.files.addDirectory(fleet.folder + "\\Planets");

  const std::vector<std::string> sampleShips = sample.listFiles(sampleFolder + "\\Ships\\", "*.shp");
  const std::vector<std::string> samplePlanets = sample.listFiles(sampleFolder + "\\Planets\\", "*.bmp");
  const int shipCount = dice.between(1, 6);
  for (int i = 0; i < shipCount; ++i) {
    // With no sample ships the test stops before the dice are rolled, and every ship is made up.
    // The same sample ship may be picked more than once and is then listed more than once.
    if (!sampleShips.empty() && dice.chance(40)) {
      const std::string& ship = sampleShips[static_cast<std::size_t>(dice.upTo(static_cast<int>(sampleShips.size())))];
      // The listing pattern ensures the four characters cut off are the extension; the picture is
      // looked for under the ship file's own name, not under its BMPName.
      const std::string picture = ship.substr(0, ship.size() - 4) + ".bmp";
      for (const std::string& file : {ship, picture})
        copySample(fleet, sample, sampleFolder + "\\Ships\\" + file, fleet.folder + "\\Ships\\" + file);
      fleet.ships.push_back(ship);
    } else {
      addMadeUpShip(fleet, dice, i);
    }
  }
  // Gives 0 to 3 planets, so the planet list may be empty, while there is always at least one
  // ship.
  const int planetCount = dice.upTo(4);
  for (int i = 0; i < planetCount; ++i) {
    if (!samplePlanets.empty() && dice.chance(50)) {
      const std::string& planet =
          samplePlanets[static_cast<std::size_t>(dice.upTo(static_cast<int>(samplePlanets.size())))];
      copySample(fleet, sample, sampleFolder + "\\Planets\\" + planet, fleet.folder + "\\Planets\\" + planet);
      fleet.planets.push_back(planet);
    } else {
      addMadeUpPlanet(fleet, dice, i);
    }
  }
  return fleet;
}

}  // namespace orvanel
