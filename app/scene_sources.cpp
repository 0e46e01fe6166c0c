/*
 * Joins the built-in fleet to the disk's files first, because the registry then looks for its
 * fleets through them.
 */
#include "app/scene_sources.h"

#include "orvanel_built_in_fleet.h"

namespace orvanel {

SceneSources::SceneSources(Registry& user, FileSystem& disk, const std::string& installedFleet)
    : builtIn_(kBuiltInFleetFolder, BuiltInFleet()),
      files_(disk, builtIn_),
      registry_(user, files_, {installedFleet, kBuiltInFleetFolder}) {}

}  // namespace orvanel
