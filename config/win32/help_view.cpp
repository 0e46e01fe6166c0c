#include "config/win32/help_view.h"

#include "config/win32/dialog_ids.h"
#include "platform/win32/dialog_window.h"

namespace orvanel {

namespace {

class HelpView : public DialogWindow {
 public:
  HelpView(Application& app, std::string text) : DialogWindow(app, "HELPVIEW"), text_(std::move(text)) {}

  void Execute(HWND owner) { runModal(owner); }

 protected:
  void onInitDialog() override {
    SetDlgItemTextA(handle(), IDC_HELPTEXT, text_.c_str());
    // Focus on OK, not on the text, which would show all selected.
    PostMessageA(handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item(IDOK)), TRUE);
  }
  bool onCommand(int id, int, HWND) override {
    if (id != IDOK && id != IDCANCEL) return false;
    endModal(id);
    return true;
  }

 private:
  std::string text_;
};

}  // namespace

std::string ProgramHelpText(int topic) {
  // LoadString with a zero length gives a pointer to the resource's own text.
  const char* text = nullptr;
  const int length = LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(kHelpTextBase + topic),
                                 reinterpret_cast<LPSTR>(&text), 0);
  if (length <= 0) return {};
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(kHelpTextBase + topic), buffer.data(),
                                 static_cast<int>(buffer.size()));
  buffer.resize(static_cast<std::size_t>(copied));
  return buffer;
}

void ShowProgramHelp(Application& app, HWND owner, int topic) {
  std::string text = ProgramHelpText(topic);
  if (text.empty()) return;
  HelpView(app, std::move(text)).Execute(owner);
}

}  // namespace orvanel
