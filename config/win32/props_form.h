// TPropertiesForm: the properties dialog, the main form of the configuration; closing it
// ends the program. It binds the controls of the layout "PROPS" and its two pages
// ("SHIPSHT", "PLANETSHT") to the PropsModel, which decides everything: after each
// handler the dialog shows the model again. The model, and the random numbers of the
// page tabs' stars, are given to it (app/win32/configuration_forms.h makes them).
//
// Started as "/c:<window>", the dialog is owned by that window and keeps it disabled
// while it is open, as a modal dialog over the display settings would.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>

#include "config/props_model.h"
#include "dialogkit/win32/dialog_window.h"
#include "dialogkit/win32/picture_button.h"
#include "dialogkit/win32/picture_lists.h"
#include "platform/random_source.h"

namespace orvanel {

class TPropertiesForm : public DialogWindow {
 public:
  TPropertiesForm(Application& app, PropsModel& props, RandomSource& random, HWND owner = nullptr);
  ~TPropertiesForm() override;

  // FormShow, then the dialog shows.
  void Show() override;

  // A control of the dialog or of either page.
  HWND control(int id) const;
  // Gives the list the input focus, on its page.
  void focusList(ListId list);

 protected:
  void onInitDialog() override;
  bool onCommand(int id, int code, HWND control) override;
  bool onNotify(const NMHDR& header, LRESULT& result) override;
  bool onDrawItem(const DRAWITEMSTRUCT& draw) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void onDestroy() override;
  void onDpiChanged() override;

 private:
  class Page : public DialogWindow {
   public:
    Page(Application& app, const DialogLayout& layout) : DialogWindow(app, layout) {}
    void create(DialogWindow& parent) { createPage(parent); }
  };

  struct PendingRename {
    ListId list;
    ItemId id;
    std::string text;
  };
  static constexpr UINT kRenameMessage = WM_APP + 1;

  // Runs a model handler with the model up to date, then shows the model again.
  void run(const std::function<void()>& handler);
  void readControls();
  void showControls();
  void showList(ListId list);
  // The user changed a row of the list in the view itself, or pressed a key in it.
  void followList(ListId list, const NMLISTVIEW& change);
  void listKeyDown(ListId list, HWND view, WORD key);
  void showPage();
  void placePages();
  void makePictures();
  void close();

  std::optional<ListId> listOf(HWND control) const;
  HWND listControl(ListId list) const;
  void beginRename(HWND list);
  void drawTab(const DRAWITEMSTRUCT& draw);
  void drawBackItem(const DRAWITEMSTRUCT& draw);
  void renamePending();
  static LRESULT CALLBACK editButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self);

  HWND owner_;
  PropsModel& props_;
  RandomSource& random_;
  Page shipsPage_;
  Page planetsPage_;

  PictureList shipImages_;
  PictureList tabImages_;
  std::map<int, PictureList> buttonPictures_;
  TogglePictures twoSamePictures_;
  TogglePictures soundPictures_;
  HFONT tabFont_ = nullptr;
  HFONT activeTabFont_ = nullptr;

  std::optional<PendingRename> pendingRename_;
  int busy_ = 0;
  bool activationPending_ = false;
  bool closing_ = false;
  bool mouseOnEditBtn_ = false;
  bool showingList_ = false;
};

}  // namespace orvanel
