// ConfigServices: what the configuration dialogs' models ask of the user and of the
// system. The Win32 layer implements it with message boxes, the common dialogs and its
// own modal forms; native tests script it. Every text the user reads (messages, dialog
// titles, filters) comes from the models: an implementation shows it as given.
//
// Message boxes are modal over the active dialog, one at a time. showModal runs one of
// the companion forms over the active dialog, bound to its model (the model is what the
// form shows and edits), and returns when it closes: true when it closed with OK.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

enum class ModalForm { ShipFile, GetPos, Filename, About };

// The four lists of the properties dialog.
enum class ListId { UsedList, AvailableList, PlanetUsedList, PlanetAvailableList };

// An open-picture dialog: the system's file-open dialog with a preview of the selected
// picture; read-only box hidden, several files selectable, path and file must exist,
// resizable. `filter` is pairs of description and patterns separated by "|"; the first
// pair is selected at the start.
struct OpenPictureRequest {
  std::string title;
  std::string defaultExtension;
  std::string filter;
};

// The system's folder-browsing dialog.
struct FolderRequest {
  std::string title;        // window title
  std::string instruction;  // text above the folder tree
};

class ConfigServices {
 public:
  virtual ~ConfigServices() = default;

  virtual void showError(const std::string& text) = 0;        // error box, OK button
  virtual void showInformation(const std::string& text) = 0;  // information box, OK button
  virtual bool confirm(const std::string& text) = 0;          // Yes and No; true for Yes only

  virtual bool showModal(ModalForm form) = 0;

  // The picked folder's full path (empty when the item picked is no file-system folder),
  // or nothing when the user cancelled.
  virtual std::optional<std::string> browseForFolder(const FolderRequest& request) = 0;
  // The full paths of the chosen files in the dialog's order; empty when cancelled.
  virtual std::vector<std::string> chooseFiles(const OpenPictureRequest& request) = 0;
  // The system's colour dialog opened on `initial`; nothing when the user cancelled.
  virtual std::optional<Color> chooseColour(Color initial) = 0;
  // Shows topic `topic` of the program's help; `helpFile` is the help file the
  // properties dialog last pointed into the chosen folder (never empty here).
  virtual void showHelp(const std::string& helpFile, int topic) = 0;
  // Gives the list the input focus (its focused item is the model's).
  virtual void focusList(ListId list) = 0;

  // The process's current folder, with or without a final "\".
  virtual std::string currentFolder() const = 0;
  // The system's locale-aware comparison of two captions, as lstrcmp: <0, 0 or >0.
  virtual int compareCaptions(const std::string& a, const std::string& b) const = 0;
};

}  // namespace orvanel
