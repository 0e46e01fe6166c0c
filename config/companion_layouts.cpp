// The file name prompt and the About box (MS Sans Serif 13 pixels), and the window of the
// program's own help (Arial 13 pixels).
#include "config/dialog_ids.h"
#include "config/dialog_layouts.h"

namespace orvanel {

namespace {

constexpr ControlLayout kFilenameControls[] = {
    {IDC_LABEL1, ControlKind::Label, {8, 16, 56, 16}, "Filename"},
    {IDC_FILENAMEEDIT, ControlKind::Edit, {80, 12, 204, 24}, "", kTabStop},
    {kOkButtonId, ControlKind::DefaultButton, {8, 48, 80, 25}, "OK", kTabStop},
    {kCancelButtonId, ControlKind::Button, {96, 48, 80, 25}, "Cancel", kTabStop},
    {kHelpButtonId, ControlKind::Button, {204, 48, 80, 25}, "&Help", kTabStop},
};

// Every part but the notice closes the box when clicked; the notice takes its clicks
// too, so that they do not fall through to the box.
constexpr ControlLayout kAboutControls[] = {
    {IDC_LOGOIMG, ControlKind::Picture, {8, 8, 32, 32}, "", kClickable},
    {IDC_TITLELBL, ControlKind::Label, {56, 16, 232, 16}, "Orvanel Screen Saver v2.0", kClickable, nullptr,
     {.font = {"MS Sans Serif", 13, true}}},
    {IDC_CREDITSLBL, ControlKind::CentredLabel, {56, 40, 129, 97},
     "Made by the people of\nthe Orvanel Screen\nSaver project.\n\nThanks to everyone who\nshares ships and planets.",
     kClickable},
    {IDC_BANNERIMG, ControlKind::Picture, {208, 51, 130, 75}, "", kClickable},
    {IDC_CONTACTLBL, ControlKind::CentredLabel, {40, 152, 280, 26},
     "Suggestions or errors? Tell us\nin the project's issue tracker.", kClickable, nullptr,
     {.font = {"Courier New", 13}}},
    {IDC_NOTICELBL, ControlKind::Label, {0, 192, 357, 26},
     "Every ship and planet shown is fictional. Windows is a trademark of Microsoft Corporation.", kClickable,
     nullptr, {.font = {"MS Sans Serif", 12}}},
};

constexpr ControlLayout kHelpViewControls[] = {
    {IDC_HELPTEXT, ControlKind::TextView, {8, 8, 404, 247}, "", kTabStop},
    {kOkButtonId, ControlKind::DefaultButton, {332, 265, 80, 25}, "OK", kTabStop},
};

}  // namespace

const DialogLayout kFilenameLayout{
    "FILENAME", "Enter name for ship file", {292, 77}, kSansSerif, DialogFrame::Dialog, kFilenameControls};
const DialogLayout kAboutLayout{"ABOUT", "About", {357, 218}, kSansSerif, DialogFrame::Dialog, kAboutControls};
const DialogLayout kHelpViewLayout{
    "HELPVIEW", "Orvanel Screen Saver Help", {420, 300}, {"Arial", 13}, DialogFrame::Dialog, kHelpViewControls};

}  // namespace orvanel
