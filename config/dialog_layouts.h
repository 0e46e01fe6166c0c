// The layouts of the configuration's dialogs (see dialogkit/dialog_layout.h): what each
// dialog shows at 96 DPI, pixel for pixel, in Tab order. The Win32 forms are built from
// them and the tests read them. Ids are in dialog_ids.h and editor_ids.h.
#pragma once

#include "dialogkit/dialog_layout.h"

namespace orvanel {

// The font of the ship file editor, the position picker, the file name prompt and the
// About box.
inline constexpr LayoutFont kSansSerif{"MS Sans Serif", 13};

// The properties dialog and its two pages, which stand in the page control.
extern const DialogLayout kPropsLayout;
extern const DialogLayout kShipsPageLayout;
extern const DialogLayout kPlanetsPageLayout;

// The ship file editor, and the position picker as it stands for a 100 x 50 picture (it
// sizes itself to the picture it shows).
extern const DialogLayout kShipFileLayout;
extern const DialogLayout kGetPosLayout;

// The file name prompt, the About box and the window of the program's own help.
extern const DialogLayout kFilenameLayout;
extern const DialogLayout kAboutLayout;
extern const DialogLayout kHelpViewLayout;

}  // namespace orvanel
