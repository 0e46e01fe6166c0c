// The preview form TPreviewForm bound to a child window of the system's preview window,
// to that window as its PreviewParent and to the program's bitmap resources.
//
//   auto& window = app.CreateForm<SceneWindow>(PreviewWindowStyle(parentWnd));
//   window.attach(MakeHostedPreviewForm(window, parentWnd));
//
// The window is exactly WS_CHILD | WS_VISIBLE, of class "TPreviewForm"; the form gives
// it its place and size. `parentWnd` must name a window when the window is created.
#pragma once

#include <windows.h>

#include <memory>

#include "platform/win32/scene_window.h"

namespace orvanel {

FormStyle PreviewWindowStyle(HWND parentWnd);

std::unique_ptr<SceneForm> MakeHostedPreviewForm(SceneWindow& window, HWND parentWnd);

}  // namespace orvanel
