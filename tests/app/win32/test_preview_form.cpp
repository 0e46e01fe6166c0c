// The preview's window: a black child covering the system's preview window, and the
// end of the program when the system takes the preview window away.
#include <gtest/gtest.h>

#include "platform/win32/application.h"
#include "preview/win32/preview_form.h"

namespace orvanel {
namespace {

// The system's preview window, as the display settings would own it.
HWND makePreviewParent() {
  return CreateWindowExA(0, "STATIC", "preview area", WS_POPUP | WS_VISIBLE, 50, 60, 152, 112,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

TEST(TPreviewForm, IsAChildCoveringThePreviewWindowAndEndsTheProgramWithIt) {
  const HWND parent = makePreviewParent();
  ASSERT_NE(parent, nullptr);
  Application app;
  TPreviewForm& preview = app.CreateForm<TPreviewForm>(parent);

  EXPECT_EQ(GetParent(preview.handle()), parent);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(preview.handle(), GWL_STYLE)),
            static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  RECT client{};
  GetClientRect(preview.handle(), &client);
  EXPECT_EQ(client.right, 152);
  EXPECT_EQ(client.bottom, 112);

  // The system closes the preview by destroying its own window: the loop must end.
  SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    DestroyWindow(FindWindowA("STATIC", "preview area"));
  });
  app.Run();
  EXPECT_EQ(preview.handle(), nullptr);
}

}  // namespace
}  // namespace orvanel
