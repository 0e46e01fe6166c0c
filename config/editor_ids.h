// Control ids of the ship file editor's and the position picker's layouts
// (dialog_layouts.h), shared by the layouts and the Win32 forms.
#pragma once

// Ship file editor ("SHIPFILE"). A spin field is an edit with its arrows beside it.
#define IDC_BMPFILELBL 1601
#define IDC_BMPFILECOMBO 1602
#define IDC_ADDBMPBTN 1603
#define IDC_HITATLBL 1604
#define IDC_HITXLBL 1605
#define IDC_HITXEDIT 1606
#define IDC_HITYLBL 1607
#define IDC_HITYEDIT 1608
#define IDC_HITPOSBTN 1609
#define IDC_FACESLBL 1610
#define IDC_LEFTSBTN 1611
#define IDC_RIGHTSBTN 1612
#define IDC_SHIELDHITSLBL 1613
#define IDC_SHIELDHITSSPIN 1614
#define IDC_SHIELDHITSARROWS 1615
#define IDC_TRANSPARENTCHECK 1616
#define IDC_TRANSCOLORLBL 1617
#define IDC_TRANSCOLOREDIT 1618
#define IDC_TRANSCOLORBTN 1619
#define IDC_PHASERCHECK 1620
#define IDC_PHASERBOX 1621
#define IDC_PHASERFROMLBL 1622
#define IDC_PHASERXLBL 1623
#define IDC_PHASERXEDIT 1624
#define IDC_PHASERYLBL 1625
#define IDC_PHASERYEDIT 1626
#define IDC_PHASERPOSBTN 1627
#define IDC_PHASERWIDTHLBL 1628
#define IDC_PHASERWIDTHSPIN 1629
#define IDC_PHASERWIDTHARROWS 1630
#define IDC_PHASERCOLOURLBL 1631
#define IDC_PHASERCOLOUREDIT 1632
#define IDC_PHASERCOLOURBTN 1633
// OKBtn, BitBtn1 (Cancel) and HelpBtn are kOkButtonId, kCancelButtonId and kHelpButtonId.

// Position picker ("GETPOS").
#define IDC_POSIMAGE 1701
#define IDC_POSSTATUSBAR 1702

// The window class of the picker's picture.
#define kPickImageClass "OrvanelPickImage"
