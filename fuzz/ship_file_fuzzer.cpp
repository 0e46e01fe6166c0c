// Feeds arbitrary bytes to the ship-file reader as a file in an in-memory folder.
// Besides not crashing, the INI engine must give back an untouched document byte for
// byte, and any record read must survive being written over the same file and read
// again; writing the same record twice must change nothing. A failed check aborts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/memory_file_system.h"
#include "ships/ini_file.h"
#include "ships/ship_file.h"

namespace {

// No picture lies beside it, so a missing "TransparentColor" reads as black.
const std::string kFileName = "C:\\Fuzz\\fuzz.shp";

orvanel::TShipDef readBack(const orvanel::MemoryFileSystem& files, orvanel::TShipDef start) {
  if (!orvanel::ReadShipFile(files, kFileName, start)) std::abort();
  return start;
}

// A write that fails throws FileWriteError, which escapes and counts as a finding.
void checkWrite(const std::vector<std::uint8_t>& original, const orvanel::TShipDef& def) {
  orvanel::MemoryFileSystem files;
  files.addFile(kFileName, original);
  orvanel::WriteShipFile(files, kFileName, def);
  const auto written = files.bytesOf(kFileName);
  if (!(readBack(files, def) == def)) std::abort();
  orvanel::WriteShipFile(files, kFileName, def);
  if (files.bytesOf(kFileName) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > orvanel::kMaxShipFileBytes) return 0;  // ReadShipFile refuses these unread
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (orvanel::IniFile(text).text() != text) std::abort();

  const std::vector<std::uint8_t> bytes(data, data + size);
  orvanel::MemoryFileSystem files;
  files.addFile(kFileName, bytes);
  orvanel::TShipDef def = readBack(files, {});
  checkWrite(bytes, def);
  def.Phaser = !def.Phaser;
  checkWrite(bytes, def);
  return 0;
}
