// The ship file editor and the position picker: MS Sans Serif 13 pixels. The editor's
// controls inside the phaser box stand at their place in the box plus the box's place
// (0, 145); the phaser check box comes before the box, so that it lies on its edge.
#include "config/dialog_layouts.h"
#include "config/editor_ids.h"

namespace orvanel {

namespace {

// A spin field is an edit with its arrows beside it. The two facing buttons are one
// group, which the Tab key visits once; the colour fields show their colour and are
// not typed in, and the phaser's is no tab stop.
constexpr ControlLayout kShipFileControls[] = {
    {IDC_BMPFILELBL, ControlKind::Label, {16, 20, 87, 16}, "Bmp Filename"},
    {IDC_BMPFILECOMBO, ControlKind::DropDownEdit, {112, 16, 289, 24}, "", kTabStop, nullptr,
     {.itemHeight = 16, .dropRows = 8}},
    {IDC_ADDBMPBTN, ControlKind::PictureButton, {400, 16, 24, 24}, "Add picture", kTabStop,
     "Add a bmp file to the Ships folder"},
    {IDC_HITATLBL, ControlKind::Label, {16, 56, 104, 16}, "Ship Gets Hit At:"},
    {IDC_HITXLBL, ControlKind::Label, {184, 56, 12, 16}, "X"},
    {IDC_HITXEDIT, ControlKind::Edit, {200, 52, 73, 24}, "", kTabStop},
    {IDC_HITYLBL, ControlKind::Label, {312, 56, 12, 16}, "Y"},
    {IDC_HITYEDIT, ControlKind::Edit, {328, 52, 73, 24}, "", kTabStop},
    {IDC_HITPOSBTN, ControlKind::PictureButton, {401, 52, 24, 24}, "Pick hit point", kTabStop,
     "Pick the point where the ship gets hit on its picture"},
    {IDC_FACESLBL, ControlKind::Label, {16, 88, 68, 16}, "Ship Faces"},
    {IDC_LEFTSBTN, ControlKind::PictureButton, {88, 84, 24, 24}, "Faces left", kGroup | kTabStop,
     "The ship faces left"},
    {IDC_RIGHTSBTN, ControlKind::PictureButton, {112, 84, 24, 24}, "Faces right", 0, "The ship faces right"},
    {IDC_SHIELDHITSLBL, ControlKind::Label, {185, 89, 181, 16}, "Number of hits shield can take "},
    {IDC_SHIELDHITSSPIN, ControlKind::Edit, {368, 84, 41, 26}, "", kTabStop},
    {IDC_SHIELDHITSARROWS, ControlKind::SpinArrows, {409, 84, 16, 26}},
    {IDC_TRANSPARENTCHECK, ControlKind::CheckBox, {16, 120, 160, 17}, "Draw Ship Transparent", kTabStop},
    {IDC_TRANSCOLORLBL, ControlKind::Label, {210, 120, 112, 16}, "Transparent Colour"},
    {IDC_TRANSCOLOREDIT, ControlKind::Edit, {328, 116, 57, 24}, "", kReadOnly | kTabStop},
    {IDC_TRANSCOLORBTN, ControlKind::PictureButton, {385, 116, 24, 24}, "Pick transparent colour", kTabStop,
     "Pick the transparent colour on the ship's picture"},
    {IDC_PHASERCHECK, ControlKind::CheckBox, {16, 145, 65, 17}, "Phaser", kTabStop},
    {IDC_PHASERBOX, ControlKind::GroupBox, {0, 145, 436, 97}, "", kClipsSiblings},
    {IDC_PHASERFROMLBL, ControlKind::Label, {16, 174, 120, 16}, "Phaser Fires From:"},
    {IDC_PHASERXLBL, ControlKind::Label, {184, 174, 12, 16}, "X"},
    {IDC_PHASERXEDIT, ControlKind::Edit, {200, 170, 73, 24}, "", kTabStop},
    {IDC_PHASERYLBL, ControlKind::Label, {312, 174, 12, 16}, "Y"},
    {IDC_PHASERYEDIT, ControlKind::Edit, {328, 170, 73, 24}, "", kTabStop},
    {IDC_PHASERPOSBTN, ControlKind::PictureButton, {401, 170, 24, 24}, "Pick phaser origin", kTabStop,
     "Pick the point the phaser fires from on the ship's picture"},
    {IDC_PHASERWIDTHLBL, ControlKind::Label, {16, 206, 90, 16}, "Phaser Width"},
    {IDC_PHASERWIDTHSPIN, ControlKind::Edit, {112, 201, 33, 26}, "", kTabStop},
    {IDC_PHASERWIDTHARROWS, ControlKind::SpinArrows, {145, 201, 16, 26}},
    {IDC_PHASERCOLOURLBL, ControlKind::Label, {224, 206, 90, 16}, "Phaser Colour"},
    {IDC_PHASERCOLOUREDIT, ControlKind::Edit, {320, 202, 57, 24}, "", kReadOnly},
    {IDC_PHASERCOLOURBTN, ControlKind::PictureButton, {377, 202, 24, 24}, "Choose phaser colour", kTabStop,
     "Choose the phaser's colour"},
    {kOkButtonId, ControlKind::DefaultButton, {8, 250, 80, 25}, "OK", kGroup | kTabStop},
    {kCancelButtonId, ControlKind::Button, {104, 250, 80, 25}, "Cancel", kTabStop},
    {kHelpButtonId, ControlKind::Button, {348, 250, 80, 25}, "&Help", kTabStop},
};

// The picture in a 40-pixel margin and a 2-pixel sunken frame, the status bar below.
constexpr ControlLayout kGetPosControls[] = {
    {IDC_POSIMAGE, ControlKind::Custom, {42, 42, 100, 50}, "", 0, nullptr, {.windowClass = kPickImageClass}},
    {IDC_POSSTATUSBAR, ControlKind::StatusBar, {0, 134, 184, 24}},
};

}  // namespace

const DialogLayout kShipFileLayout{
    "SHIPFILE", "Edit Ship File", {436, 279}, kSansSerif, DialogFrame::Dialog, kShipFileControls};
const DialogLayout kGetPosLayout{
    "GETPOS", "Select a position", {184, 158}, kSansSerif, DialogFrame::ToolWindow, kGetPosControls};

}  // namespace orvanel
