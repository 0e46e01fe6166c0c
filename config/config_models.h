// ConfigModels: the models of the configuration mode, made once and wired together:
// the properties dialog, the ship file editor, the position picker and the file name
// prompt, sharing one help file, and the user's own fleet. The Win32 layer makes one,
// binds each form to its model, and implements ConfigServices (showModal runs the form
// of the model named).
#pragma once

#include <string>

#include "config/config_services.h"
#include "config/filename_model.h"
#include "config/get_pos_model.h"
#include "config/own_fleet.h"
#include "config/program_help.h"
#include "config/props_model.h"
#include "config/ship_file_model.h"

namespace orvanel {

class FileSystem;
class OutOfTheBoxRegistry;

struct ConfigModels {
  // The settings read as the scene reads them, out of the box included; `ownFleetFolder`
  // is where a user without settings keeps the fleet (OwnFleet).
  ConfigModels(OutOfTheBoxRegistry& settings, FileSystem& files, ConfigServices& services,
               std::string ownFleetFolder);
  ConfigModels(const ConfigModels&) = delete;
  ConfigModels& operator=(const ConfigModels&) = delete;

  ProgramHelp help;
  FilenameModel filename;
  GetPosModel picker;
  ShipFileModel editor;
  OwnFleet ownFleet;
  PropsModel props;
};

}  // namespace orvanel
