// The open-picture dialog's preview, driven as a user would by selecting files in its
// list: it shows a picture, and a file that only claims to be a huge one is refused from
// its header, as a ship's picture is, instead of filling memory for minutes.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"
#include "bitmaps/bmp_codec.h"
#include "dialogkit/win32/common_dialogs.h"
#include "tests/bitmaps/bmp_builder.h"
#include "tests/config/win32/dialog_fixture.h"

namespace orvanel {
namespace {

constexpr int kPreviewId = 1120;  // in the PICTUREPREVIEW template

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

// 16384 x 16384 pixels in RLE8, all of them colour 0 (green): 257 KiB of end-of-line
// commands are just enough for the codec's own limit, which allows 805 MB of picture.
std::vector<std::uint8_t> pictureClaimingToBeHuge() {
  test::BmpBuilder huge;
  huge.width = huge.height = 16384;
  huge.bitCount = 8;
  huge.compression = 1;
  huge.palette = {0x00FF00};
  huge.pixels.assign(std::size_t{257} << 10, 0);
  huge.pixels.insert(huge.pixels.end(), {0, 1});
  return huge.file();
}

std::vector<std::uint8_t> redPicture() {
  Bitmap red(40, 40);
  for (int y = 0; y < red.height(); ++y)
    for (int x = 0; x < red.width(); ++x) red.row(y)[x * 3 + 2] = 0xFF;
  return EncodeBmp(red);
}

SIZE_T peakMemory() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize;
}

// Selects the file whose shown name starts with `stem` in the dialog's file list, as a
// click would, and gives the colour at the middle of the preview once it has drawn.
COLORREF previewAfterSelecting(HWND dialog, const char* stem) {
  const HWND view = FindWindowExA(dialog, nullptr, "SHELLDLL_DefView", nullptr);
  const HWND files = FindWindowExA(view, nullptr, WC_LISTVIEWA, nullptr);
  LVFINDINFOA find{};
  find.flags = LVFI_STRING | LVFI_PARTIAL;
  find.psz = stem;
  const int row = ListView_FindItem(files, -1, &find);
  if (row < 0) return CLR_INVALID;
  ListView_SetItemState(files, -1, 0, LVIS_SELECTED);
  ListView_SetItemState(files, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  test::pumpMessages();
  const HWND preview = GetDlgItem(FindWindowExA(dialog, nullptr, "#32770", nullptr), kPreviewId);
  UpdateWindow(preview);
  RECT area{};
  GetClientRect(preview, &area);
  const HDC dc = GetDC(preview);
  const COLORREF middle = GetPixel(dc, area.right / 2, area.bottom / 2);
  ReleaseDC(preview, dc);
  return middle;
}

TEST(PicturePreview, ShowsAPictureAndRefusesOneThatOnlyClaimsAHugeSize) {
  test::TempFolder folder;
  writeFile(folder.file("good.bmp"), redPicture());
  writeFile(folder.file("huge.bmp"), pictureClaimingToBeHuge());
  // The dialog opens in the current folder when it holds files of the chosen type.
  char previousFolder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, previousFolder);
  SetCurrentDirectoryA(folder.file("").c_str());

  const SIZE_T peakBefore = peakMemory();
  COLORREF good = CLR_INVALID, huge = CLR_INVALID, afterHuge = CLR_INVALID;
  std::string shownFolder;
  test::whenModalRuns([&] {
    const HWND dialog = FindWindowA("#32770", "Pictures");
    ASSERT_NE(dialog, nullptr);
    char path[MAX_PATH] = {};
    SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof path, reinterpret_cast<LPARAM>(path));
    shownFolder = path;
    // At 200% the dialog is wider than the test's screen: it moves so that the preview,
    // on its right, stands on the screen to be read.
    RECT preview{};
    GetWindowRect(GetDlgItem(FindWindowExA(dialog, nullptr, "#32770", nullptr), kPreviewId), &preview);
    RECT place{};
    GetWindowRect(dialog, &place);
    const int overflow = std::max(0L, preview.right - GetSystemMetrics(SM_CXSCREEN));
    SetWindowPos(dialog, nullptr, place.left - overflow, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    good = previewAfterSelecting(dialog, "good");
    huge = previewAfterSelecting(dialog, "huge");
    afterHuge = previewAfterSelecting(dialog, "good");
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  const std::vector<std::string> chosen = ChoosePictureFiles(nullptr, "Pictures", "bmp", "Pictures (*.bmp)|*.bmp");
  SetCurrentDirectoryA(previousFolder);

  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(shownFolder + "\\", folder.file(""));
  EXPECT_EQ(good, RGB(0xFF, 0, 0)) << "the preview shows the selected picture";
  EXPECT_EQ(huge, GetSysColor(COLOR_BTNFACE)) << "nothing shows for a picture no ship could use";
  EXPECT_EQ(afterHuge, RGB(0xFF, 0, 0));
  EXPECT_LT(peakMemory() - peakBefore, SIZE_T{100} << 20) << "the huge picture was decoded after all";
}

}  // namespace
}  // namespace orvanel
