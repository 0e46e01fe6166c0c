// The system's common dialogs as the configuration dialogs use them: the folder browser
// and the open-picture dialog (the file-open dialog with a preview of the selected
// picture beside the file list). Texts come from the caller as they are to be shown.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

// The browser's window is titled `title`, with `instruction` above the folder tree.
// The picked folder's full path (empty when the item picked is no file-system folder),
// or nothing when the user cancelled.
std::optional<std::string> BrowseForFolder(HWND owner, const std::string& title, const std::string& instruction);

// The file-open dialog, read-only box hidden, several files selectable, path and file
// must exist, resizable; `filter` is "description|patterns|..." with the first pair
// selected. The full paths of the chosen files in the dialog's order; empty when the
// user cancelled. The preview shows a file only when it passes the limits of a ship's
// picture (ReadUserPicture); anything else leaves it empty.
std::vector<std::string> ChoosePictureFiles(HWND owner, const std::string& title, const std::string& defaultExtension,
                                            const std::string& filter);

// Draws `picture` centred in `area`, shrunk to fit (never enlarged) with its aspect kept.
void DrawPictureFitted(HDC dc, const Bitmap& picture, const RECT& area);

}  // namespace orvanel
