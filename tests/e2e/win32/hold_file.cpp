// hold_file: keeps a file open the way another program would, so that the end-to-end
// tests can meet a file in use. It prints "held" once the file is open and then waits
// until it is ended.
//
//   hold_file <path> shown      open for reading, others may read it too but neither
//                               write nor delete it (a picture viewer)
//   hold_file <path> locked     open for writing, no one else may open it at all (an
//                               editor that locks what it edits)
//
// Exit code 1 when the file cannot be opened so.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[2], "shown") != 0 && std::strcmp(argv[2], "locked") != 0)) {
    std::fprintf(stderr, "usage: hold_file <path> shown|locked\n");
    return 1;
  }
  const bool shown = std::strcmp(argv[2], "shown") == 0;
  const HANDLE file = CreateFileA(argv[1], shown ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                                  shown ? FILE_SHARE_READ : 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  Sleep(INFINITE);
}
