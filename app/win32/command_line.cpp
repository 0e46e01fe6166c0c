/*
 * Fetches the process's wide command line, lets the shell split it, and converts each argument
 * after the program name to the ANSI code page.
 */
#include "app/win32/command_line.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>

namespace orvanel {

namespace {

std::string toAnsi(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // The size counts the terminating null, so 1 means empty text and 0 a failed conversion; both
  // give an empty string.
  if (size <= 1) return {};
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, result.data(), size, nullptr, nullptr);
  result.resize(static_cast<std::size_t>(size - 1));
  return result;
}

}  // namespace

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  std::unique_ptr<LPWSTR, decltype(&LocalFree)> argv(CommandLineToArgvW(GetCommandLineW(), &count),
                                                    &LocalFree);
  std::vector<std::string> arguments;
  if (!argv) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(toAnsi(argv.get()[i]));
  return arguments;
}

}  // namespace orvanel
