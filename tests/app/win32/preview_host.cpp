// preview_host: plays the display settings for measurements. It opens a preview area
// of the display settings' usual size, starts the given orvanel.scr with /P and the
// area's handle, keeps its window answering for the given number of seconds, then
// closes the area (which ends the preview) and waits for the program to end. A switch
// given after the seconds goes to the program after its /P and handle.
//
//   preview_host <orvanel.scr> <seconds> [switch]
//
// Exit code 0 when the preview started and ended with its window, 1 otherwise.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display_settings.h"

int main(int argc, char** argv) {
  using orvanel::test::pumpUntilSignalled;
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: preview_host <orvanel.scr> <seconds> [switch]\n");
    return 1;
  }
  const std::chrono::seconds duration(std::atoi(argv[2]));
  const HWND area = orvanel::test::makePreviewArea(100, 100, 152, 112);
  std::string commandLine = "\"";
  commandLine.append(argv[1]).append("\" /P ").append(std::to_string(reinterpret_cast<INT_PTR>(area)));
  if (argc == 4) commandLine.append(" ").append(argv[3]);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (area == nullptr || !CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                         nullptr, &startup, &process)) {
    std::fprintf(stderr, "cannot start %s\n", argv[1]);
    return 1;
  }
  const bool ranToTheEnd = !pumpUntilSignalled(process.hProcess, duration);
  DestroyWindow(area);
  const bool endedWithItsWindow = ranToTheEnd && pumpUntilSignalled(process.hProcess, std::chrono::seconds(15));
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return endedWithItsWindow ? 0 : 1;
}
