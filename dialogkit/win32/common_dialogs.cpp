/*
 * Runs the system's folder browser and its file chooser with a picture preview, and draws a
 * picture fitted into an area. ChoosePictureFiles lends the chooser a PreviewState through
 * lCustData; the hook keeps the pointer from WM_INITDIALOG on, refills the state when the
 * selection changes and paints from it. The state is a local variable, which works because the
 * chooser has closed before GetOpenFileNameA returns.
 */
#include "dialogkit/win32/common_dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "bitmaps/bmp_codec.h"
#include "platform/win32/dib_info.h"
#include "platform/win32/win32_file_system.h"

namespace orvanel {

namespace {

// The preview's control in the PICTUREPREVIEW template (common_dialogs.rc).
constexpr int kPreviewId = 1120;

// The browser has no field for its caption (lpszTitle is the text above the tree), so the caption
// is set once the window exists. The title arrives as the lParam given in BROWSEINFOA.
int CALLBACK setBrowserTitle(HWND window, UINT message, LPARAM, LPARAM title) {
  if (message == BFFM_INITIALIZED) SetWindowTextA(window, reinterpret_cast<const char*>(title));
  return 0;
}

struct PreviewState {
  std::optional<Bitmap> picture;
};

UINT_PTR handlePreview(HWND hook, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* request = reinterpret_cast<const OPENFILENAMEA*>(lParam);
      SetWindowLongPtrA(hook, DWLP_USER, static_cast<LONG_PTR>(request->lCustData));
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* notice = reinterpret_cast<const OFNOTIFYA*>(lParam);
      if (notice->hdr.code != CDN_SELCHANGE) return FALSE;
      auto* state = reinterpret_cast<PreviewState*>(GetWindowLongPtrA(hook, DWLP_USER));
      // The old picture goes before the new file is read, so a folder or an unreadable file leaves
      // the preview empty. InvalidateRect only marks the control; its painting comes after the
      // read.
      state->picture.reset();
      InvalidateRect(GetDlgItem(hook, kPreviewId), nullptr, TRUE);
      char path[MAX_PATH] = {};
      // The hook's window is a child of the chooser, so the request for the path goes to its
      // parent.
      const LRESULT length = SendMessageA(GetParent(hook), CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
      // Any file the user points at is outside input: it passes the limits of a ship's picture.
      if (length > 0) state->picture = ReadUserPicture(Win32FileSystem(), path);
      return FALSE;
    }
    case WM_DRAWITEM: {
      const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const auto* state = reinterpret_cast<const PreviewState*>(GetWindowLongPtrA(hook, DWLP_USER));
      FillRect(draw->hDC, &draw->rcItem, GetSysColorBrush(COLOR_BTNFACE));
      if (state != nullptr && state->picture) DrawPictureFitted(draw->hDC, *state->picture, draw->rcItem);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// The hook is called from inside the system's dialog code, which no exception may cross:
// a picture that cannot be read or drawn (memory running out, say) leaves the preview empty.
UINT_PTR CALLBACK previewHook(HWND hook, UINT message, WPARAM, LPARAM lParam) {
  try {
    return handlePreview(hook, message, lParam);
  } catch (...) {
    if (auto* state = reinterpret_cast<PreviewState*>(GetWindowLongPtrA(hook, DWLP_USER))) state->picture.reset();
    return FALSE;
  }
}

// "a|b|c|d" as the dialog wants it: "a\0b\0c\0d\0\0".
std::string filterPairs(const std::string& filter) {
  std::string pairs = filter;
  std::replace(pairs.begin(), pairs.end(), '|', '\0');
  pairs.push_back('\0');
  pairs.push_back('\0');
  return pairs;
}

// One file: its full path. Several: the folder, then each name, each ended by a zero.
std::vector<std::string> chosenPaths(const std::vector<char>& buffer) {
  std::vector<std::string> parts;
  // Each step passes one string and its zero, and an empty string ends the list. A folder
  // "C:\pics" followed by "a.bmp" and "b.bmp" makes three parts and so two paths.
  for (const char* part = buffer.data(); *part != '\0'; part += parts.back().size() + 1) parts.emplace_back(part);
  if (parts.size() <= 1) return parts;
  std::string folder = parts.front();
  // A drive's root, such as "C:\", already ends in a backslash.
  if (folder.back() != '\\') folder.push_back('\\');
  std::vector<std::string> paths;
  for (std::size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
  return paths;
}

}  // namespace

std::optional<std::string> BrowseForFolder(HWND owner, const std::string& title, const std::string& instruction) {
  char display[MAX_PATH] = {};
  BROWSEINFOA browse{};
  browse.hwndOwner = owner;
  browse.pszDisplayName = display;
  browse.lpszTitle = instruction.c_str();
  browse.lpfn = setBrowserTitle;
  browse.lParam = reinterpret_cast<LPARAM>(title.c_str());
  PIDLIST_ABSOLUTE picked = SHBrowseForFolderA(&browse);
  // Cancelling gives no value, while a picked item that has no file system path gives an empty
  // string, so callers can tell the two apart.
  if (picked == nullptr) return std::nullopt;
  char path[MAX_PATH] = {};
  const bool isFolder = SHGetPathFromIDListA(picked, path) != FALSE;
  CoTaskMemFree(picked);
  return isFolder ? std::string(path) : std::string();
}

std::vector<std::string> ChoosePictureFiles(HWND owner, const std::string& title, const std::string& defaultExtension,
                                            const std::string& filter) {
  const std::string pairs = filterPairs(filter);
  // The zeros matter: a first character other than zero would be taken as a proposed file name. A
  // selection too long for these 65536 characters makes the call fail, and the result is then
  // empty, as after Cancel.
  std::vector<char> buffer(1 << 16, '\0');
  PreviewState preview;
  OPENFILENAMEA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.hInstance = GetModuleHandleA(nullptr);
  request.lpstrFilter = pairs.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = buffer.data();
  request.nMaxFile = static_cast<DWORD>(buffer.size());
  request.lpstrTitle = title.c_str();
  request.lpstrDefExt = defaultExtension.c_str();
  // OFN_EXPLORER brings the CDN_SELCHANGE notices and the zero-separated names that chosenPaths
  // splits. With a hook or a template the dialog can be resized only if OFN_ENABLESIZING is set.
  request.Flags = OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING |
                  OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
  request.lpfnHook = previewHook;
  request.lpTemplateName = "PICTUREPREVIEW";
  request.lCustData = reinterpret_cast<LPARAM>(&preview);
  if (!GetOpenFileNameA(&request)) return {};
  return chosenPaths(buffer);
}

void DrawPictureFitted(HDC dc, const Bitmap& picture, const RECT& area) {
  if (picture.empty()) return;
  const int areaWidth = area.right - area.left;
  const int areaHeight = area.bottom - area.top;
  int width = picture.width();
  int height = picture.height();
  // Pictures are only ever shrunk; one that fits keeps its size and is centred.
  if (width > areaWidth || height > areaHeight) {
    // The smaller of the two ratios, in integers: width/areaWidth against height/areaHeight.
    if (static_cast<long long>(width) * areaHeight > static_cast<long long>(height) * areaWidth) {
      // The width is the tighter limit here. A 200 x 100 picture in an 80 x 60 area compares 12000
      // with 8000 and becomes 80 x 40, drawn 10 pixels down. A very flat picture could round to
      // height 0, so 1 is the least.
      height = std::max(1, MulDiv(height, areaWidth, width));
      width = areaWidth;
    } else {
      width = std::max(1, MulDiv(width, areaHeight, height));
      height = areaHeight;
    }
  }
  const auto [info, bits] = DibOf(picture);
  const int oldMode = SetStretchBltMode(dc, HALFTONE);
  StretchDIBits(dc, area.left + (areaWidth - width) / 2, area.top + (areaHeight - height) / 2, width, height, 0, 0,
                picture.width(), picture.height(), bits, &info, DIB_RGB_COLORS, SRCCOPY);
  // The device context is the caller's, so its stretch mode is put back.
  SetStretchBltMode(dc, oldMode);
}

}  // namespace orvanel
