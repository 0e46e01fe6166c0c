// Control ids of the configuration dialogs, shared by their layouts (dialog_layouts.h)
// and the Win32 forms. Plain macros: the resource compiler reads this file too, for the
// help texts, which the string table holds for topic N at kHelpTextBase + N. OK, Cancel
// and Help are kOkButtonId, kCancelButtonId and kHelpButtonId (dialogkit/dialog_layout.h).
#pragma once

#define kHelpTextBase 30000

// Properties dialog ("PROPS").
#define IDC_SHIPDIRLABEL 1001
#define IDC_DIREDIT 1002
#define IDC_SHIPDIRBTN 1003
#define IDC_PROPSPCL 1004
#define IDC_ABOUTBTN 1005
#define IDC_TWOSAMEBTN 1006
#define IDC_SOUNDBTN 1007
#define IDC_BACKCOMBO 1008
#define IDC_FLEETLBL 1009
#define IDC_SIZELABEL 1010
#define IDC_SIZECOMBO 1011
#define IDC_MONITORSLABEL 1012
#define IDC_MONITORSCOMBO 1013

// The Ships page ("SHIPSHT").
#define IDC_USEDPNL 1101
#define IDC_USEDLIST 1102
#define IDC_ADDBTN 1103
#define IDC_REMOVEBTN 1104
#define IDC_EDITBTN 1105
#define IDC_CREATEBTN 1106
#define IDC_AVAILABLEPNL 1107
#define IDC_AVAILABLELIST 1108
#define IDC_ADDSHIPFILEBTN 1109
#define IDC_DELETESHIPFILEBTN 1110

// The Planets page ("PLANETSHT").
#define IDC_PLANETUSEDPNL 1201
#define IDC_PLANETUSEDLIST 1202
#define IDC_ADDPLANETBTN 1203
#define IDC_REMOVEPLANETBTN 1204
#define IDC_PLANETAVAILABLEPNL 1205
#define IDC_PLANETAVAILABLELIST 1206
#define IDC_ADDPLANETFILEBTN 1207
#define IDC_DELETEPLANETFILEBTN 1208

// File name prompt ("FILENAME").
#define IDC_LABEL1 1301
#define IDC_FILENAMEEDIT 1302

// About box ("ABOUT").
#define IDC_LOGOIMG 1401
#define IDC_TITLELBL 1402
#define IDC_CREDITSLBL 1403
#define IDC_BANNERIMG 1404
#define IDC_CONTACTLBL 1405
#define IDC_NOTICELBL 1406

// The program's help ("HELPVIEW").
#define IDC_HELPTEXT 1501
