#include "config/win32/win32_config_services.h"

#include <commdlg.h>

#include "config/win32/help_view.h"
#include "dialogkit/win32/common_dialogs.h"

namespace orvanel {

Win32ConfigServices::Win32ConfigServices(Application& app, std::string title, std::function<HWND()> mainWindow,
                                         std::function<void(ListId)> focusList)
    : app_(app),
      title_(std::move(title)), mainWindow_(std::move(mainWindow)), focusList_(std::move(focusList)) {}

HWND Win32ConfigServices::owner() const {
  // The active window of this thread is the dialog the user works in (the editor over the
  // properties, say); a box over it keeps the order of the modal stack.
  const HWND active = GetActiveWindow();
  return active != nullptr ? active : mainWindow_();
}

void Win32ConfigServices::showError(const std::string& text) {
  MessageBoxA(owner(), text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

void Win32ConfigServices::showInformation(const std::string& text) {
  MessageBoxA(owner(), text.c_str(), title_.c_str(), MB_OK | MB_ICONINFORMATION);
}

bool Win32ConfigServices::confirm(const std::string& text) {
  return MessageBoxA(owner(), text.c_str(), title_.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool Win32ConfigServices::showModal(ModalForm form) {
  ModalDialog* dialog = modalForms_[static_cast<std::size_t>(form)];
  return dialog != nullptr && dialog->Execute(owner());
}

std::optional<std::string> Win32ConfigServices::browseForFolder(const FolderRequest& request) {
  return BrowseForFolder(owner(), request.title, request.instruction);
}

std::vector<std::string> Win32ConfigServices::chooseFiles(const OpenPictureRequest& request) {
  return ChoosePictureFiles(owner(), request.title, request.defaultExtension, request.filter);
}

std::optional<Color> Win32ConfigServices::chooseColour(Color initial) {
  CHOOSECOLORA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner();
  choose.rgbResult = initial;  // both are 0x00BBGGRR
  choose.lpCustColors = customColours_.data();
  choose.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!ChooseColorA(&choose)) return std::nullopt;
  return static_cast<Color>(choose.rgbResult);
}

void Win32ConfigServices::showHelp(const std::string& /*helpFile*/, int topic) {
  // WinHelp is gone from Windows 10 and 11: the program shows its own help for the topic.
  ShowProgramHelp(app_, owner(), topic);
}

void Win32ConfigServices::focusList(ListId list) { focusList_(list); }

std::string Win32ConfigServices::currentFolder() const {
  char folder[MAX_PATH] = {};
  const DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
  return length > 0 && length < MAX_PATH ? std::string(folder, length) : std::string();
}

int Win32ConfigServices::compareCaptions(const std::string& a, const std::string& b) const {
  return lstrcmpA(a.c_str(), b.c_str());
}

}  // namespace orvanel
