// ConfigurationForms: the configuration mode put together, as hosted_main_form.h puts the
// scene together. It owns what the configuration's models work with on Windows (the
// registry and the files as the scene reads them, the random numbers of the page tabs,
// the Win32 ConfigServices) and the models, and creates the mode's forms in the
// application, each bound to its model: the properties dialog first (the main form),
// then the ship file editor, the position picker, the file name prompt and the About
// box. A user without settings keeps the fleet in the user's application data.
//
// The application owns the forms, and the forms use what this owns: it must outlive
// the application's forms (make it before the Application and fill it afterwards).
#pragma once

#include <windows.h>

#include "app/scene_sources.h"
#include "config/config_models.h"
#include "config/win32/props_form.h"
#include "config/win32/win32_config_services.h"
#include "platform/random_generator.h"
#include "platform/win32/application.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_registry.h"

namespace orvanel {

class ConfigurationForms {
 public:
  // `owner` is the window the dialog belongs to ("/c:<window>"), or none.
  ConfigurationForms(Application& app, HWND owner);
  ConfigurationForms(const ConfigurationForms&) = delete;
  ConfigurationForms& operator=(const ConfigurationForms&) = delete;

  TPropertiesForm& props() { return *props_; }
  ConfigModels& models() { return models_; }
  Win32ConfigServices& services() { return services_; }

 private:
  Win32Registry registry_;
  Win32FileSystem files_;
  // A user without settings sees the fleet the battle shows, as if chosen.
  SceneSources sources_;
  RandomGenerator random_;
  Win32ConfigServices services_;
  ConfigModels models_;
  TPropertiesForm* props_ = nullptr;
};

}  // namespace orvanel
