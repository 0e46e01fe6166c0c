// Feeds arbitrary bytes to the ship-file reader as a parsed INI document. Besides not
// crashing, the engine must give back an untouched document byte for byte, and any
// record it reads must survive being written into the same document and read again;
// writing the same record twice must change nothing. A failed check aborts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ships/ini_file.h"
#include "ships/ship_file.h"

namespace {

// No picture lies there, so a missing "TransparentColor" reads as black.
const std::string kFileName = "/nonexistent/fuzz.shp";

orvanel::TShipDef readBack(const std::string& text, orvanel::TShipDef start) {
  orvanel::ReadShipDef(orvanel::IniFile(text), kFileName, start);
  return start;
}

void checkWrite(const orvanel::IniFile& original, const orvanel::TShipDef& def) {
  orvanel::IniFile written = original;
  orvanel::WriteShipDef(written, def);
  const std::string text = written.text();
  if (!(readBack(text, def) == def)) std::abort();
  orvanel::IniFile again(text);
  orvanel::WriteShipDef(again, def);
  if (again.text() != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > orvanel::kMaxShipFileBytes) return 0;  // ReadShipFile refuses these unread
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const orvanel::IniFile ini(text);
  if (ini.text() != text) std::abort();

  orvanel::TShipDef def;
  orvanel::ReadShipDef(ini, kFileName, def);
  checkWrite(ini, def);
  def.Phaser = !def.Phaser;
  checkWrite(ini, def);
  return 0;
}
