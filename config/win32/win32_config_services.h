// Win32ConfigServices: what the configuration models ask of the user, on Windows:
// message boxes, the common dialogs, the program's own help and the companion forms,
// each modal over the dialog the user is working in.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "config/config_services.h"
#include "platform/win32/application.h"

namespace orvanel {

// A companion form that can be shown modally over a window; true when closed with OK.
class ModalDialog {
 public:
  virtual ~ModalDialog() = default;
  virtual bool Execute(HWND owner) = 0;
};

class Win32ConfigServices : public ConfigServices {
 public:
  // `title` heads the message boxes; `mainWindow` gives the window the boxes belong to
  // when no dialog of ours is active; `focusList` gives one of the lists the focus.
  Win32ConfigServices(Application& app, std::string title, std::function<HWND()> mainWindow,
                      std::function<void(ListId)> focusList);

  void setModalForm(ModalForm form, ModalDialog& dialog) { modalForms_[static_cast<std::size_t>(form)] = &dialog; }

  void showError(const std::string& text) override;
  void showInformation(const std::string& text) override;
  bool confirm(const std::string& text) override;
  bool showModal(ModalForm form) override;
  std::optional<std::string> browseForFolder(const FolderRequest& request) override;
  std::vector<std::string> chooseFiles(const OpenPictureRequest& request) override;
  std::optional<Color> chooseColour(Color initial) override;
  void showHelp(const std::string& helpFile, int topic) override;
  void focusList(ListId list) override;
  std::string currentFolder() const override;
  int compareCaptions(const std::string& a, const std::string& b) const override;

 private:
  // The window a box or dialog opened now is modal over.
  HWND owner() const;

  Application& app_;
  std::string title_;
  std::function<HWND()> mainWindow_;
  std::function<void(ListId)> focusList_;
  std::array<ModalDialog*, 4> modalForms_{};
  std::array<COLORREF, 16> customColours_{};
};

}  // namespace orvanel
