// The program's own help: one topic's text (from the string table) in a modal window
// with an OK button. It stands in for the old WinHelp viewer, which Windows 10 and 11
// no longer have.
#pragma once

#include <windows.h>

#include "platform/win32/application.h"

namespace orvanel {

// Shows help topic `topic` modally over `owner`; a topic without text shows nothing.
void ShowProgramHelp(Application& app, HWND owner, int topic);

// The help text of a topic; empty when the program has none.
std::string ProgramHelpText(int topic);

}  // namespace orvanel
