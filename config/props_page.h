// One page of the properties dialog as the list rules see it: the Ships page and the
// Planets page differ only in these facts. Private to the PropsModel sources.
#pragma once

#include <string>
#include <string_view>

#include "config/props_model.h"

namespace orvanel {

struct PropsModel::Page {
  TFolderKind kind;
  ListId usedId;
  ListId availableId;
  FileList& used;
  FileList& available;
  std::string& dir;     // ShipsDir or PlanetsDir
  const char* pattern;  // the files the page lists
  OpenPictureRequest copyDialog;
  std::string (*makeName)(std::string_view);  // tidies a typed name
  const char* existsMessage;                  // "A ship file called "...
};

}  // namespace orvanel
