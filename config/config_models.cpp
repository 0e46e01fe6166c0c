#include "config/config_models.h"

namespace orvanel {

ConfigModels::ConfigModels(Registry& registry, FileSystem& files, ConfigServices& services)
    : help(services),
      filename(services, help),
      picker(files, services),
      editor(files, services, help, filename, picker),
      props(registry, files, services, help, editor) {}

}  // namespace orvanel
