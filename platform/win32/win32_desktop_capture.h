// Win32DesktopCapture: the primary screen as GDI shows it now (GetDC of the screen,
// BitBlt with SRCCOPY). Asked while the scene's window is still hidden, it sees the
// desktop as the user left it.
#pragma once

#include "platform/desktop_capture.h"

namespace orvanel {

class Win32DesktopCapture : public DesktopCapture {
 public:
  bool CopyDesktop(Bitmap& dest) override;
};

}  // namespace orvanel
