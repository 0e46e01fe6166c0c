// RegUnit: the screen saver's settings in the current user's registry, one read and
// one write operation per setting. Each operation opens the key, does one thing and
// closes it again; nothing is cached.
//
// Reads report a missing key or value by returning false and never write defaults;
// callers apply them. ReadAllowSame, ReadSoundsOn and ReadBackground raise
// RegistryError for a value of the wrong type; the list and folder reads swallow every
// failure into their false result. Writes raise RegistryError when their key cannot be
// opened or created, or a value cannot be written or deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvanel {

class Registry;

inline constexpr const char* kSettingsKey = "Software\\Kestwick\\Orvanel Screen Saver";
inline constexpr const char* kShipFilesKey = "Software\\Kestwick\\Orvanel Screen Saver\\Ship Files";
inline constexpr const char* kPlanetsKey = "Software\\Kestwick\\Orvanel Screen Saver\\Planets";

bool ReadShipList(Registry& registry, std::vector<std::string>& list);
void WriteShipList(Registry& registry, const std::vector<std::string>& list);
bool ReadPlanetList(Registry& registry, std::vector<std::string>& list);
void WritePlanetList(Registry& registry, const std::vector<std::string>& list);

// On success `dir` ends with exactly one guaranteed trailing backslash.
bool ReadShipDir(Registry& registry, std::string& dir);
void WriteShipDir(Registry& registry, const std::string& dir);

bool ReadAllowSame(Registry& registry, bool& flag);
void WriteAllowSame(Registry& registry, bool flag);
bool ReadSoundsOn(Registry& registry, bool& flag);
void WriteSoundsOn(Registry& registry, bool flag);
bool ReadBackground(Registry& registry, std::int32_t& kind);
void WriteBackground(Registry& registry, std::int32_t kind);

}  // namespace orvanel
