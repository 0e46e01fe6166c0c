/*
 * Builds the configuration models, passing those made first to those that need them.
 */
#include "config/config_models.h"

#include "settings/out_of_the_box.h"

namespace orvanel {

// Construction follows the header's member order, not this list: a model must be declared there
// before any that takes it.
ConfigModels::ConfigModels(OutOfTheBoxRegistry& settings, FileSystem& files, ConfigServices& services,
                           std::string ownFleetFolder)
    : help(services),
      filename(services, help),
      picker(files, services),
      editor(files, services, help, filename, picker),
      ownFleet(settings, files, std::move(ownFleetFolder)),
      props(settings, files, services, help, editor, ownFleet) {}

}  // namespace orvanel
