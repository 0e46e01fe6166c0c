/*
 * Runs the settings window: a frame dialog with a tab control, two page dialogs and four list
 * views, all showing the state of a PropsModel. Model handlers go through run(), which copies the
 * edit box and the two toggles into the model, calls the handler and then brings the controls into
 * line with the model. Combo choices, row selection and the active page are written to the model
 * as their notifications arrive. busy_ counts the handlers in progress, so that a return to the
 * program waits for them, and closing_ turns new handlers away once the window is going.
 */
#include "config/win32/props_form.h"

#include <commctrl.h>

#include <algorithm>
#include <span>

#include "config/tab_look.h"
#include "config/dialog_ids.h"
#include "config/dialog_layouts.h"
#include "config/win32/file_list_view.h"

namespace orvanel {

namespace {

// Ties one of the model's lists to its list view. The views with showsImages get the small image
// list in onDpiChanged.
struct ListControl {
  ListId list;
  int id;
  bool showsImages;
};

constexpr ListControl kListControls[] = {
    {ListId::UsedList, IDC_USEDLIST, true},
    {ListId::AvailableList, IDC_AVAILABLELIST, false},
    {ListId::PlanetUsedList, IDC_PLANETUSEDLIST, true},
    {ListId::PlanetAvailableList, IDC_PLANETAVAILABLELIST, false},
};

// The drop-downs of texts, each with its items and the model's index of the chosen one.
struct ComboControl {
  int id;
  std::span<const char* const> items;
  // A pointer to member lets one loop serve every combo: showControls sets the selection from this
  // field, and onCommand stores a new choice in it.
  int PropsModel::*index;
};

constexpr ComboControl kComboControls[] = {
    {IDC_BACKCOMBO, kBackComboItems, &PropsModel::BackComboIndex},
    {IDC_SIZECOMBO, kSizeComboItems, &PropsModel::SizeComboIndex},
    {IDC_MONITORSCOMBO, kMonitorsComboItems, &PropsModel::MonitorsComboIndex},
};

// The search result is dereferenced without a check for the end, so every ListId needs its row in
// kListControls.
const ListControl& controlOf(ListId list) {
  return *std::find_if(std::begin(kListControls), std::end(kListControls),
                       [list](const ListControl& c) { return c.list == list; });
}

bool onShipsPage(ListId list) { return list == ListId::UsedList || list == ListId::AvailableList; }

// Bitmap buttons and the resource of their picture.
constexpr ButtonPicture kButtonPictures[] = {
    {IDC_SHIPDIRBTN, "BTN_FOLDER", 18},
    {IDC_ABOUTBTN, "ABOUT_EMBLEM", 32},
    {IDC_ADDBTN, "BTN_ARROW_LEFT", 32},
    {IDC_REMOVEBTN, "BTN_ARROW_RIGHT", 32},
    {IDC_EDITBTN, "BTN_EDIT", 32},
    {IDC_CREATEBTN, "BTN_CREATE", 32},
    {IDC_ADDSHIPFILEBTN, "BTN_PLUS", 16},
    {IDC_DELETESHIPFILEBTN, "BTN_DELETE", 16},
    {IDC_ADDPLANETBTN, "BTN_ARROW_LEFT", 32},
    {IDC_REMOVEPLANETBTN, "BTN_ARROW_RIGHT", 32},
    {IDC_ADDPLANETFILEBTN, "BTN_PLUS", 16},
    {IDC_DELETEPLANETFILEBTN, "BTN_DELETE", 16},
};

constexpr int kTabWidth = 80;
constexpr int kTabHeight = 22;
// The tabs' captions: Arial 13 pixels, bold on the active tab.
constexpr LayoutFont kTabFont{"Arial", 13};

COLORREF colorRef(Color colour) { return static_cast<COLORREF>(colour); }  // both 0x00BBGGRR

}  // namespace

TPropertiesForm::TPropertiesForm(Application& app, PropsModel& props, RandomSource& random, HWND owner)
    : DialogWindow(app, kPropsLayout),
      owner_(owner),
      props_(props),
      random_(random),
      shipsPage_(app, kShipsPageLayout),
      planetsPage_(app, kPlanetsPageLayout) {
  // With no owner given, the application's window serves as owner here, but owner_ stays null, and
  // Show and close then neither disable nor enable anything.
  createModeless(owner_ != nullptr ? owner_ : app.handle());
}

TPropertiesForm::~TPropertiesForm() {
  if (tabFont_ != nullptr) DeleteObject(tabFont_);
  if (activeTabFont_ != nullptr) DeleteObject(activeTabFont_);
}

// Looks in the frame first, then on the ships page, then on the planets page. The first match
// wins, so a control id must not be used twice across the three dialogs.
HWND TPropertiesForm::control(int id) const {
  for (const DialogWindow* dialog : {static_cast<const DialogWindow*>(this), static_cast<const DialogWindow*>(&shipsPage_),
                                     static_cast<const DialogWindow*>(&planetsPage_)}) {
    if (const HWND found = dialog->item(id)) return found;
  }
  return nullptr;
}

HWND TPropertiesForm::listControl(ListId list) const { return control(controlOf(list).id); }

std::optional<ListId> TPropertiesForm::listOf(HWND window) const {
  for (const ListControl& list : kListControls) {
    // The null test matters because control() also gives null for an id it cannot find, and two
    // nulls would otherwise count as a match.
    if (window != nullptr && window == control(list.id)) return list.list;
  }
  return std::nullopt;
}

void TPropertiesForm::onInitDialog() {
  // The pages come first: their window captions become the tab texts, and control() has to find
  // the lists and the edit button on them further down.
  shipsPage_.create(*this);
  planetsPage_.create(*this);

  const HWND tabs = item(IDC_PROPSPCL);
  for (const DialogWindow* page : {&shipsPage_, &planetsPage_}) {
    std::string caption = WindowText(page->handle());
    TCITEMA tab{};
    tab.mask = TCIF_TEXT | TCIF_IMAGE;
    tab.pszText = caption.data();
    // Ships is 0 and planets 1. The same number is the tab's position, its picture and the value
    // of ActivePage, so a change of order must be made in all these places.
    tab.iImage = page == &shipsPage_ ? 0 : 1;
    SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(tab.iImage), reinterpret_cast<LPARAM>(&tab));
  }
  for (const ComboControl& combo : kComboControls) {
    for (const char* text : combo.items) SendMessageA(item(combo.id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }

  for (const ListControl& list : kListControls) {
    const HWND view = control(list.id);
    ListView_SetExtendedListViewStyle(view, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    // A report view shows no rows without a column. Its width is set in onDpiChanged.
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    SendMessageA(view, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  }
  // The subclass lets the form see the mouse or the focus arriving at the button, while it can
  // still tell which list the user came from. onDestroy removes it with the same procedure and the
  // same id, 1.
  SetWindowSubclass(control(IDC_EDITBTN), &TPropertiesForm::editButtonProc, 1, reinterpret_cast<DWORD_PTR>(this));
  // The first pictures, fonts and page positions are made by the same code that handles a later
  // change of DPI.
  onDpiChanged();
}

// The pictures are made first, since makePictures replaces shipImages_ and the list views must
// then be given the handle of the new image list.
void TPropertiesForm::onDpiChanged() {
  makePictures();
  placePages();
  for (const ListControl& list : kListControls) {
    const HWND view = control(list.id);
    RECT client{};
    GetClientRect(view, &client);
    // The single column takes the whole client width, so it has to be set again whenever the
    // view's size changes.
    ListView_SetColumnWidth(view, 0, client.right);
    if (list.showsImages) ListView_SetImageList(view, shipImages_.handle(), LVSIL_SMALL);
  }
  InvalidateRect(handle(), nullptr, TRUE);
}

void TPropertiesForm::makePictures() {
  shipImages_ = PictureList("IMG_SHIPSTATE", 16, dpi());
  tabImages_ = PictureList("IMG_TABS", 16, dpi());
  buttonPictures_ = ButtonPictureLists(kButtonPictures, dpi());
  twoSamePictures_ = {PictureList("BTN_TWOSAME_UP", 32, dpi()), PictureList("BTN_TWOSAME_DISABLED", 32, dpi()),
                      PictureList("BTN_TWOSAME_DOWN", 32, dpi())};
  soundPictures_ = {PictureList("BTN_SOUND_UP", 32, dpi()), PictureList("BTN_SOUND_DISABLED", 32, dpi()),
                    PictureList("BTN_SOUND_DOWN", 32, dpi())};

  // On a change of DPI these are the fonts of the previous one; on the first call both are still
  // null.
  if (tabFont_ != nullptr) DeleteObject(tabFont_);
  if (activeTabFont_ != nullptr) DeleteObject(activeTabFont_);
  tabFont_ = MakeDialogFont(kTabFont, dpi());
  activeTabFont_ = MakeDialogFont({kTabFont.face, kTabFont.height, true}, dpi());
}

void TPropertiesForm::placePages() {
  const HWND tabs = item(IDC_PROPSPCL);
  // The tab size must be set before the display area is asked for below, because that area begins
  // under the row of tabs.
  SendMessageA(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(scaled(kTabWidth), scaled(kTabHeight)));
  RECT display{};
  GetClientRect(tabs, &display);
  // FALSE turns the control's whole rectangle into the area left for a page. MapWindowPoints then
  // moves both corners from the tab control's coordinates to the frame's, in which the pages are
  // placed.
  TabCtrl_AdjustRect(tabs, FALSE, &display);
  MapWindowPoints(tabs, handle(), reinterpret_cast<POINT*>(&display), 2);
  // Just after the page control in the Tab order, before the buttons on the right.
  HWND after = tabs;
  for (Page* page : {&shipsPage_, &planetsPage_}) {
    // Each page goes behind the window before it, which gives the order tab control, ships page,
    // planets page. Only position and order change; a page keeps its own size.
    SetWindowPos(page->handle(), after, display.left, display.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    after = page->handle();
  }
}

void TPropertiesForm::Show() {
  // The tab drawing's stars differ from run to run.
  random_.Randomize();
  run([this] { props_.FormShow(); });
  // The window is modeless, and disabling the owner is what makes it behave as modal. close() must
  // enable the owner again.
  if (owner_ != nullptr) EnableWindow(owner_, FALSE);
  DialogWindow::Show();
  SetFocus(item(IDC_DIREDIT));
}

void TPropertiesForm::close() {
  // A second call does nothing. Since run() also tests closing_, a notification sent while the
  // window is being destroyed, such as the edit box losing the focus, no longer reaches the model.
  if (closing_) return;
  closing_ = true;
  // The owner first, so that activation returns to it and not to another program.
  if (owner_ != nullptr) EnableWindow(owner_, TRUE);
  destroy();
}

void TPropertiesForm::onDestroy() { RemoveWindowSubclass(control(IDC_EDITBTN), &TPropertiesForm::editButtonProc, 1); }

// Calls can nest: a handler may open a box whose message loop delivers further notifications, so
// busy_ is a count and not a flag. The controls are read first so that the handler works with what
// the user has typed. If it throws, the count is put back and the controls are shown before the
// exception goes on.
void TPropertiesForm::run(const std::function<void()>& handler) {
  if (closing_) return;
  readControls();
  ++busy_;
  try {
    handler();
  } catch (...) {
    --busy_;
    showControls();
    throw;
  }
  --busy_;
  showControls();
  // The user came back to the program while a box of the handler was open.
  if (busy_ == 0 && activationPending_) {
    // Only the outermost run gets here, with busy_ back at 0. However many activations came in
    // meanwhile, the flag leads to one AppActivate, and clearing it first keeps the nested run
    // from starting another.
    activationPending_ = false;
    run([this] { props_.AppActivate(); });
  }
}

// Only the edit box and the toggles are read here. The combos, the list selection and the active
// page reach the model through their own notifications.
void TPropertiesForm::readControls() {
  PropsModel& props = props_;
  props.DirEdit = WindowText(item(IDC_DIREDIT));
  props.TwoSameBtnDown = IsChecked(item(IDC_TWOSAMEBTN));
  props.SoundBtnDown = IsChecked(item(IDC_SOUNDBTN));
}

void TPropertiesForm::showControls() {
  // The window may already be gone when a handler ends.
  if (handle() == nullptr) return;
  const PropsModel& props = props_;
  // Setting the text of an edit box moves its caret to the start, so the text is replaced only
  // when it differs from the model's.
  if (WindowText(item(IDC_DIREDIT)) != props.DirEdit) SetDlgItemTextA(handle(), IDC_DIREDIT, props.DirEdit.c_str());
  if (WindowText(item(IDC_FLEETLBL)) != props.FleetLbl) SetDlgItemTextA(handle(), IDC_FLEETLBL, props.FleetLbl.c_str());
  for (const ListControl& list : kListControls) showList(list.list);
  EnableWindow(control(IDC_AVAILABLEPNL), props.AvailablePnlEnabled);
  EnableWindow(control(IDC_PLANETAVAILABLEPNL), props.PlanetAvailablePnlEnabled);
  for (const ComboControl& combo : kComboControls)
    SendMessageA(item(combo.id), CB_SETCURSEL, static_cast<WPARAM>(props.*combo.index), 0);
  SetChecked(item(IDC_TWOSAMEBTN), props.TwoSameBtnDown);
  SetChecked(item(IDC_SOUNDBTN), props.SoundBtnDown);
  showPage();
}

void TPropertiesForm::showList(ListId listId) {
  FileList& list = props_.list(listId);
  const ListChanges changes = list.takeChanges();
  // Without changes the view is not touched, so calling this after every handler costs little.
  if (changes.none()) return;
  // The list view reports what is done to its rows here; the model knows it already.
  showingList_ = true;
  ShowListChanges(listControl(listId), list, changes);
  showingList_ = false;
}

void TPropertiesForm::showPage() {
  const int active = props_.ActivePage;
  const HWND tabs = item(IDC_PROPSPCL);
  // Selecting a tab from code sends no TCN_SELCHANGE, so this does not come back through onNotify.
  if (TabCtrl_GetCurSel(tabs) != active) TabCtrl_SetCurSel(tabs, active);
  // Hide before show: the focus must not stay on a hidden page's control.
  Page& shown = active == 0 ? shipsPage_ : planetsPage_;
  Page& hidden = active == 0 ? planetsPage_ : shipsPage_;
  if (IsWindowVisible(hidden.handle())) {
    // The focus is read before the page is hidden and, if it was inside that page, handed to the
    // tab control. A focus elsewhere, such as on the frame's buttons, stays where it is.
    const HWND focus = GetFocus();
    ShowWindow(hidden.handle(), SW_HIDE);
    if (focus != nullptr && IsChild(hidden.handle(), focus)) SetFocus(tabs);
  }
  if (!IsWindowVisible(shown.handle())) ShowWindow(shown.handle(), SW_SHOWNA);
}

void TPropertiesForm::focusList(ListId list) {
  // The page is switched first, so that the focus lands on a list the user can see.
  props_.ActivePage = onShipsPage(list) ? 0 : 1;
  showPage();
  SetFocus(listControl(list));
}

bool TPropertiesForm::onCommand(int id, int code, HWND) {
  PropsModel& props = props_;
  if (code == EN_KILLFOCUS && id == IDC_DIREDIT) {
    // The typed directory is handed to the model when the user leaves the box, not at every
    // keystroke.
    run([&props] { props.DirEditExit(); });
    return true;
  }
  for (const ComboControl& combo : kComboControls) {
    if (id != combo.id) continue;
    if (code == CBN_SELCHANGE) props.*combo.index = static_cast<int>(SendMessageA(item(id), CB_GETCURSEL, 0, 0));
    // Other notifications from a combo are reported as not handled.
    return code == CBN_SELCHANGE;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDOK: {
      // closes stays false when run() turns the handler away. The window is closed only after
      // run() has returned, because run() still shows the controls after the handler.
      bool closes = false;
      run([&] { closes = props.OKBtnClick(); });
      if (closes) close();
      return true;
    }
    case IDCANCEL: close(); return true;  // CancelBtnClick, Esc and the close box
    case IDHELP: run([&] { props.HelpBtnClick(); }); return true;
    case IDC_ABOUTBTN: run([&] { props.AboutBtnClick(); }); return true;
    case IDC_SHIPDIRBTN: run([&] { props.ShipDirBtnClick(); }); return true;
    case IDC_TWOSAMEBTN: props.TwoSameBtnDown = IsChecked(item(id)); return true;  // it checks itself
    case IDC_SOUNDBTN: props.SoundBtnDown = IsChecked(item(id)); return true;
    case IDC_ADDBTN: run([&] { props.AddBtnClick(); }); return true;
    case IDC_REMOVEBTN: run([&] { props.RemoveBtnClick(); }); return true;
    case IDC_EDITBTN: run([&] { props.EditBtnClick(); }); return true;
    case IDC_CREATEBTN: run([&] { props.CreateBtnClick(); }); return true;
    case IDC_ADDSHIPFILEBTN: run([&] { props.AddShipFiles(); }); return true;
    case IDC_DELETESHIPFILEBTN: run([&] { props.DeleteShipFiles(); }); return true;
    case IDC_ADDPLANETBTN: run([&] { props.AddPlanetBtnClick(); }); return true;
    case IDC_REMOVEPLANETBTN: run([&] { props.RemovePlanetBtnClick(); }); return true;
    case IDC_ADDPLANETFILEBTN: run([&] { props.AddPlanetFiles(); }); return true;
    case IDC_DELETEPLANETFILEBTN: run([&] { props.DeletePlanetFiles(); }); return true;
    default: return false;
  }
}

void TPropertiesForm::followList(ListId list, const NMLISTVIEW& change) {
  // Changes made by showList itself are ignored, as the model already has them. Of the rest only
  // state changes matter, such as selection and focus; a new text or image is passed over.
  if (showingList_ || (change.uChanged & LVIF_STATE) == 0) return;
  FollowListView(listControl(list), props_.list(list), change.iItem);
}

void TPropertiesForm::listKeyDown(ListId list, HWND view, WORD key) {
  if (key == VK_F2) beginRename(view);
  // Ctrl+A selects every entry, as in the system's own lists.
  const bool ctrlOnly = GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
  if (key == 'A' && ctrlOnly) run([this, list] { props_.list(list).selectAll(); });
}

void TPropertiesForm::beginRename(HWND view) {
  const int focused = ListView_GetNextItem(view, -1, LVNI_FOCUSED);
  // The index is -1 when no row has the focus, as in an empty list, and F2 then does nothing.
  if (focused >= 0) ListView_EditLabel(view, focused);
}

bool TPropertiesForm::onNotify(const NMHDR& header, LRESULT& result) {
  PropsModel& props = props_;
  if (header.idFrom == IDC_PROPSPCL && header.code == TCN_SELCHANGE) {
    // The tab control has already changed its selection when this notification comes, so the model
    // takes the new page and showPage only swaps the page windows.
    props.ActivePage = TabCtrl_GetCurSel(header.hwndFrom);
    showPage();
    return true;
  }
  if (header.code == NM_CUSTOMDRAW && (header.idFrom == IDC_TWOSAMEBTN || header.idFrom == IDC_SOUNDBTN)) {
    // The result goes back to the toggle and tells it how much of its own drawing is still to be
    // done.
    result = DrawPictureToggle(reinterpret_cast<const NMCUSTOMDRAW&>(header),
                               header.idFrom == IDC_TWOSAMEBTN ? twoSamePictures_ : soundPictures_);
    return true;
  }
  const std::optional<ListId> list = listOf(header.hwndFrom);
  if (!list) return false;
  switch (header.code) {
    case LVN_ITEMCHANGED:
      followList(*list, reinterpret_cast<const NMLISTVIEW&>(header));
      return true;
    case LVN_KEYDOWN:
      listKeyDown(*list, header.hwndFrom, reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
      return true;
    case LVN_BEGINLABELEDITA:
    case LVN_BEGINLABELEDITW: {
      // Both forms of the notification may arrive. The ANSI and wide structures differ only in the
      // type of the text pointer, so lParam, which carries the model's item id, can be read
      // through either.
      const auto id = static_cast<ItemId>(reinterpret_cast<const NMLVDISPINFOA&>(header).item.lParam);
      // Stays false when run() turns the handler away, and the edit is then refused.
      bool allowed = false;
      run([&] { allowed = props.UsedListEditing(*list, id); });
      result = allowed ? FALSE : TRUE;  // TRUE keeps the edit from beginning
      return true;
    }
    case LVN_ENDLABELEDITA:
    case LVN_ENDLABELEDITW: {
      const auto& info = reinterpret_cast<const NMLVDISPINFOA&>(header);
      result = FALSE;  // the caption is the model's, shown again below
      if (info.item.pszText == nullptr) return true;  // the edit was cancelled
      std::string text;
      if (header.code == LVN_ENDLABELEDITA) {
        text = info.item.pszText;
      } else {
        const auto* wide = reinterpret_cast<const wchar_t*>(info.item.pszText);
        // With -1 as the source length the count includes the terminating null: "abc" gives 4, the
        // buffer is made 4 long, and the last resize cuts it to 3. If the conversion fails with 0,
        // the buffer is 1 long and the text ends up empty.
        const int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(std::max(length, 1)));
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text.data(), length, nullptr, nullptr);
        text.resize(text.size() - 1);
      }
      // Renamed once the list view has closed its edit box: the row may move then.
      pendingRename_ = PendingRename{*list, static_cast<ItemId>(info.item.lParam), std::move(text)};
      PostMessageA(handle(), kRenameMessage, 0, 0);
      return true;
    }
    default:
      return false;
  }
}

bool TPropertiesForm::onDrawItem(const DRAWITEMSTRUCT& draw) {
  // The type of control decides who draws: tabs and combo boxes have their own methods, and a
  // button is drawn only if buttonPictures_ has an entry for its id. Anything else is reported as
  // not handled.
  if (draw.CtlType == ODT_TAB) {
    drawTab(draw);
    return true;
  }
  if (draw.CtlType == ODT_COMBOBOX) {
    drawBackItem(draw);
    return true;
  }
  if (draw.CtlType != ODT_BUTTON) return false;
  const auto id = static_cast<int>(draw.CtlID);
  const auto picture = buttonPictures_.find(id);
  if (picture == buttonPictures_.end()) return false;
  DrawPictureButton(draw, picture->second, 0, false, id == IDC_ABOUTBTN ? ButtonLook::Flat : ButtonLook::Raised);
  return true;
}

void TPropertiesForm::drawTab(const DRAWITEMSTRUCT& draw) {
  const HDC dc = draw.hDC;
  const RECT& r = draw.rcItem;
  // The restore at the end undoes the clipping, the colours and the font. The font must not stay
  // selected in the DC, because makePictures deletes it at the next change of DPI.
  const int saved = SaveDC(dc);
  // Keeps the picture, and a caption too long for its tab, from spilling over the neighbouring
  // tab.
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  const HBRUSH black = CreateSolidBrush(colorRef(kTabBackColour));
  FillRect(dc, &r, black);
  DeleteObject(black);
  const Rect rect{r.left, r.top, r.right, r.bottom};
  for (const Point& star : TabStars(rect, random_)) SetPixelV(dc, star.X, star.Y, colorRef(kTabStarColour));
  const auto index = static_cast<int>(draw.itemID);
  const Point image = TabImagePlace(rect, tabImages_.size(), dpi());
  tabImages_.draw(dc, index, image.X, image.Y);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colorRef(kTabCaptionColour));
  SelectObject(dc, (draw.itemState & ODS_SELECTED) != 0 ? activeTabFont_ : tabFont_);
  // The caption is read from the page's window, as it was when the tab was inserted, since the
  // drawing of an owner-drawn tab is left entirely to this code.
  const std::string caption = WindowText((index == 0 ? shipsPage_ : planetsPage_).handle());
  const Point text = TabCaptionPlace(rect, dpi());
  TextOutA(dc, text.X, text.Y, caption.c_str(), static_cast<int>(caption.size()));
  RestoreDC(dc, saved);
}

void TPropertiesForm::drawBackItem(const DRAWITEMSTRUCT& draw) {
  // No highlight: the selected picture is all the box shows.
  FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(COLOR_WINDOW));
  // An item number of -1 means that there is no item to draw, as when nothing is chosen; the
  // background alone is painted.
  if (static_cast<int>(draw.itemID) < 0) return;
  char name[32] = {};
  // CB_GETLBTEXT takes no buffer size, so the length is checked first. A text of 31 characters
  // fits with its null; one of 32 is not drawn. The item's text is the resource name of its
  // picture.
  if (SendMessageA(draw.hwndItem, CB_GETLBTEXTLEN, draw.itemID, 0) >= static_cast<LRESULT>(sizeof name)) return;
  SendMessageA(draw.hwndItem, CB_GETLBTEXT, draw.itemID, reinterpret_cast<LPARAM>(name));
  DrawResourcePicture(draw.hDC, name, draw.rcItem.left, draw.rcItem.top, dpi());
}

void TPropertiesForm::renamePending() {
  if (!pendingRename_) return;
  // The entry is taken out and cleared before the handler runs, so that a rename arriving while
  // the handler has a box open is kept for its own message and this one is not done twice.
  const PendingRename rename = std::move(*pendingRename_);
  pendingRename_.reset();
  PropsModel& props = props_;
  run([&] {
    // The edit began through one model method for all lists, but it ends in a different one for
    // each page.
    if (onShipsPage(rename.list)) {
      props.UsedListEdited(rename.list, rename.id, rename.text);
    } else {
      props.PlanetUsedListEdited(rename.list, rename.id, rename.text);
    }
  });
}

bool TPropertiesForm::onMessage(UINT message, WPARAM wParam, LPARAM, LRESULT&) {
  if (message == kRenameMessage) {
    renamePending();
    return true;
  }
  if (message != WM_ACTIVATEAPP || wParam == FALSE) return false;
  // Files may have come or gone while the user was in another program.
  if (busy_ > 0) {
    activationPending_ = true;
  } else {
    run([this] { props_.AppActivate(); });
  }
  // Reported as not handled, so the usual processing of the activation still follows.
  return false;
}

LRESULT CALLBACK TPropertiesForm::editButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR self) {
  auto* form = reinterpret_cast<TPropertiesForm*>(self);
  // The flag makes one visit of the mouse count once, however many moves it brings. WM_MOUSELEAVE
  // comes only when asked for, and one request covers one departure, so tracking is started anew
  // at each entry.
  if (message == WM_MOUSEMOVE && !form->mouseOnEditBtn_) {
    // The mouse has just come onto the button: the focused list still has the focus.
    form->mouseOnEditBtn_ = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, button, 0};
    TrackMouseEvent(&track);
    form->app().guard([form] {
      const std::optional<ListId> focused = form->listOf(GetFocus());
      form->run([form, focused] { form->props_.EditBtnMouseEnter(focused); });
    });
  } else if (message == WM_MOUSELEAVE) {
    form->mouseOnEditBtn_ = false;
  } else if (message == WM_SETFOCUS) {
    // Reached from a list with the keyboard: that list's focused item is the one to edit.
    if (const std::optional<ListId> from = form->listOf(reinterpret_cast<HWND>(wParam))) {
      // For WM_SETFOCUS, wParam is the window that lost the focus. It is null when there was none,
      // and listOf then finds no list.
      form->app().guard([form, from] { form->run([form, from] { form->props_.EditBtnMouseEnter(from); }); });
    }
  }
  // Every message goes on to the button itself; this procedure only watches.
  return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace orvanel
