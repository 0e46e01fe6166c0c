// RegUnit: the screen saver's settings (settings/settings_table.h) in the current user's
// registry, one read and one write operation per setting. Each operation opens the key,
// does one thing and closes it again; nothing is cached.
//
// Reads report a missing key or value by returning false and never write defaults;
// callers apply them. Flag and number reads (ReadAllowSame, ReadSoundsOn, ReadBackground,
// ReadSize and ReadOtherMonitors) raise RegistryError for a value of the wrong type; the list and folder
// reads swallow every failure into their false result. Writes raise RegistryError when
// their key cannot be opened or created, or a value cannot be written or deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings_table.h"

namespace orvanel {

class Registry;

// The operations of every setting of one type, by its row; the named operations below
// are these for each setting. A Setting of another type is a programming error: it raises
// AssertionFailure.
// On success `dir` ends with exactly one guaranteed trailing backslash.
bool ReadFolder(Registry& registry, Setting setting, std::string& dir);
void WriteFolder(Registry& registry, Setting setting, const std::string& dir);
// Appends to `list`, which keeps what was read before a failure.
bool ReadList(Registry& registry, Setting setting, std::vector<std::string>& list);
void WriteList(Registry& registry, Setting setting, const std::vector<std::string>& list);
bool ReadFlag(Registry& registry, Setting setting, bool& flag);
void WriteFlag(Registry& registry, Setting setting, bool flag);
bool ReadNumber(Registry& registry, Setting setting, std::int32_t& number);
void WriteNumber(Registry& registry, Setting setting, std::int32_t number);

bool ReadShipList(Registry& registry, std::vector<std::string>& list);
void WriteShipList(Registry& registry, const std::vector<std::string>& list);
bool ReadPlanetList(Registry& registry, std::vector<std::string>& list);
void WritePlanetList(Registry& registry, const std::vector<std::string>& list);

bool ReadShipDir(Registry& registry, std::string& dir);
void WriteShipDir(Registry& registry, const std::string& dir);

bool ReadAllowSame(Registry& registry, bool& flag);
void WriteAllowSame(Registry& registry, bool flag);
bool ReadSoundsOn(Registry& registry, bool& flag);
void WriteSoundsOn(Registry& registry, bool flag);
bool ReadBackground(Registry& registry, std::int32_t& kind);
void WriteBackground(Registry& registry, std::int32_t kind);
bool ReadSize(Registry& registry, std::int32_t& size);
void WriteSize(Registry& registry, std::int32_t size);
bool ReadOtherMonitors(Registry& registry, std::int32_t& shown);

}  // namespace orvanel
