// The properties dialog: Arial 13 pixels, the folder label and the caption panels Arial
// 17 pixels. Tab order is reading order: the folder, the page control (its page's
// controls follow it), the buttons on the right, then the two bottom rows. A line under
// them says where the fleet lives when the folder box does not.
#include "config/dialog_ids.h"
#include "config/dialog_layouts.h"

namespace orvanel {

namespace {

constexpr LayoutFont kArial{"Arial", 13};
constexpr LayoutFont kArialLarge{"Arial", 17};

constexpr ControlLayout kPropsControls[] = {
    {IDC_SHIPDIRLABEL, ControlKind::Label, {8, 11, 111, 19}, "QELTA Folder", kNoWrap, nullptr, {.font = kArialLarge}},
    {IDC_DIREDIT, ControlKind::Edit, {120, 8, 337, 24}, "", kTabStop},
    {IDC_SHIPDIRBTN, ControlKind::PictureButton, {457, 8, 24, 24}, "Browse", kTabStop},
    {IDC_PROPSPCL, ControlKind::PageTabs, {8, 40, 426, 218}, "", kTabStop | kClipsSiblings},
    {IDC_ABOUTBTN, ControlKind::PictureButton, {446, 40, 34, 34}, "About", kTabStop, "About Orvanel Screen Saver"},
    {IDC_TWOSAMEBTN, ControlKind::PictureToggle, {442, 102, 38, 38}, "Two ships the same", kTabStop,
     "Click to disable/enable allowing two ships the same"},
    {IDC_SOUNDBTN, ControlKind::PictureToggle, {442, 140, 38, 38}, "Sounds", kTabStop,
     "Click to switch sounds on/off"},
    {IDC_BACKCOMBO, ControlKind::DropDownList, {442, 178, 52, 38}, "", kTabStop,
     "Set the background kind for the screensaver", {.itemHeight = 32, .dropRows = 3}},
    {kOkButtonId, ControlKind::DefaultButton, {14, 264, 80, 25}, "OK", kTabStop, "Close the properties and save changes"},
    {kCancelButtonId, ControlKind::Button, {102, 264, 75, 25}, "Cancel", kTabStop,
     "Close the properties without saving any changes"},
    {IDC_SIZELABEL, ControlKind::Label, {250, 269, 28, 16}, "Size", kNoWrap},
    {IDC_SIZECOMBO, ControlKind::DropDownTexts, {282, 265, 120, 24}, "", kTabStop,
     "Set the size of the battle on large screens", {.itemHeight = 16, .dropRows = 2}},
    {kHelpButtonId, ControlKind::Button, {414, 264, 80, 25}, "&Help", kTabStop, "Show the help file"},
    {IDC_MONITORSLABEL, ControlKind::Label, {194, 298, 84, 16}, "Other monitors", kNoWrap},
    {IDC_MONITORSCOMBO, ControlKind::DropDownTexts, {282, 294, 212, 24}, "", kTabStop,
     "Set what monitors other than the main one show", {.itemHeight = 16, .dropRows = 2}},
    // Where the fleet shown will live on OK, or lives now, when that is not the folder box.
    {IDC_FLEETLBL, ControlKind::Label, {14, 323, 480, 16}, "", kPathEllipsis},
};

// The used list on the left, the buttons between the lists, the available list and its
// two small buttons on the right.
constexpr ControlLayout kShipsPageControls[] = {
    {IDC_USEDPNL, ControlKind::CaptionPanel, {0, 0, 120, 32}, "Ships Used", 0, nullptr, {.font = kArialLarge}},
    {IDC_USEDLIST, ControlKind::List, {0, 32, 177, 152}, "", kTabStop},
    {IDC_ADDBTN, ControlKind::PictureButton, {177, 32, 38, 38}, "Add", kTabStop, "Add selected ship"},
    {IDC_REMOVEBTN, ControlKind::PictureButton, {177, 70, 38, 38}, "Remove", kTabStop, "Remove selected ship"},
    {IDC_EDITBTN, ControlKind::PictureButton, {177, 108, 38, 38}, "Edit", kTabStop, "Edit selected ship"},
    {IDC_CREATEBTN, ControlKind::PictureButton, {177, 146, 38, 38}, "Create", kTabStop, "Create new ship"},
    {IDC_AVAILABLEPNL, ControlKind::CaptionPanel, {215, 0, 140, 32}, "Ships Available", 0, nullptr,
     {.font = kArialLarge}},
    {IDC_AVAILABLELIST, ControlKind::List, {215, 32, 177, 152}, "", kTabStop | kSelectionShown},
    {IDC_ADDSHIPFILEBTN, ControlKind::PictureButton, {393, 32, 25, 25}, "Add file", kTabStop,
     "Add a bmp or shp file  to the Ships folder"},
    {IDC_DELETESHIPFILEBTN, ControlKind::PictureButton, {393, 57, 25, 25}, "Delete file", kTabStop,
     "Delete the selected shp file and it's associated bmp  from the Ships folder"},
};

constexpr ControlLayout kPlanetsPageControls[] = {
    {IDC_PLANETUSEDPNL, ControlKind::CaptionPanel, {0, 0, 120, 32}, "Planets Used", 0, nullptr,
     {.font = kArialLarge}},
    {IDC_PLANETUSEDLIST, ControlKind::List, {0, 32, 177, 152}, "", kTabStop},
    {IDC_ADDPLANETBTN, ControlKind::PictureButton, {177, 32, 38, 38}, "Add", kTabStop, "Add selected planet"},
    {IDC_REMOVEPLANETBTN, ControlKind::PictureButton, {177, 70, 38, 38}, "Remove", kTabStop, "Remove selected planet"},
    {IDC_PLANETAVAILABLEPNL, ControlKind::CaptionPanel, {215, 0, 140, 32}, "Planets Available", 0, nullptr,
     {.font = kArialLarge}},
    {IDC_PLANETAVAILABLELIST, ControlKind::List, {215, 32, 177, 152}, "", kTabStop | kSelectionShown},
    {IDC_ADDPLANETFILEBTN, ControlKind::PictureButton, {393, 32, 25, 25}, "Add file", kTabStop,
     "Add a bmp file to the Planets folder"},
    {IDC_DELETEPLANETFILEBTN, ControlKind::PictureButton, {393, 57, 25, 25}, "Delete file", kTabStop,
     "Delete the selected planets bmp file from the Planets  folder"},
};

}  // namespace

const DialogLayout kPropsLayout{
    "PROPS", "Orvanel Screen Saver Properties", {502, 343}, kArial, DialogFrame::MainDialog, kPropsControls};

// The pages' captions are their tabs' captions.
const DialogLayout kShipsPageLayout{"SHIPSHT", "Ships", {418, 184}, kArial, DialogFrame::Page, kShipsPageControls};
const DialogLayout kPlanetsPageLayout{
    "PLANETSHT", "Planets", {418, 184}, kArial, DialogFrame::Page, kPlanetsPageControls};

}  // namespace orvanel
