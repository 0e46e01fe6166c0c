/*
 * Loads a help topic's text from the program's string table and shows it in a modal dialog.
 * ShowProgramHelp fetches the text first and builds the dialog only when there is some, so a topic
 * without text opens no window.
 */
#include "config/win32/help_view.h"

#include <algorithm>

#include "config/dialog_ids.h"
#include "config/dialog_layouts.h"
#include "dialogkit/win32/dialog_window.h"

namespace orvanel {

namespace {

class HelpView : public DialogWindow {
 public:
  HelpView(Application& app, std::string text) : DialogWindow(app, kHelpViewLayout), text_(std::move(text)) {}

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
  // A string table entry holds at most 4097 characters.
  std::string text(4098, '\0');
  // The string's id is kHelpTextBase plus the topic. The result is the number of characters
  // copied, without the terminating null, and 0 when there is no such string, which the resize
  // below turns into an empty text.
  const int length = LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(kHelpTextBase + topic), text.data(),
                                 static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  return text;
}

void ShowProgramHelp(Application& app, HWND owner, int topic) {
  std::string text = ProgramHelpText(topic);
  if (text.empty()) return;
  HelpView(app, std::move(text)).Execute(owner);
}

}  // namespace orvanel
