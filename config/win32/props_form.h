// TPropertiesForm: the properties dialog, the main form of the configuration; closing it
// ends the program. It binds the controls of the layout "PROPS" and its two pages
// ("SHIPSHT", "PLANETSHT") to the PropsModel, which decides everything: after each
// handler the dialog shows the model again. It owns the models of the configuration
// and the services they use; the companion forms are bound to them as they are made.
//
// Started as "/c:<window>", the dialog is owned by that window and keeps it disabled
// while it is open, as a modal dialog over the display settings would.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "config/config_models.h"
#include "config/win32/win32_config_services.h"
#include "platform/random_generator.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/picture_lists.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_registry.h"
#include "settings/out_of_the_box.h"

namespace orvanel {

class TPropertiesForm : public DialogWindow {
 public:
  explicit TPropertiesForm(Application& app, HWND owner = nullptr);
  ~TPropertiesForm() override;

  // FormShow, then the dialog shows.
  void Show() override;

  ConfigModels& models() { return models_; }
  Win32ConfigServices& services() { return services_; }
  // A control of the dialog or of either page.
  HWND control(int id) const;

 protected:
  void onInitDialog() override;
  bool onCommand(int id, int code, HWND control) override;
  bool onNotify(const NMHDR& header, LRESULT& result) override;
  bool onDrawItem(const DRAWITEMSTRUCT& draw) override;
  bool onMeasureItem(MEASUREITEMSTRUCT& measure) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void onDestroy() override;
  void onDpiChanged() override;

 private:
  class Page : public DialogWindow {
   public:
    Page(Application& app, const char* name, int hintBase) : DialogWindow(app, name, hintBase) {}
    void create(DialogWindow& parent) { createPage(parent); }
    void setFont(int id, const wchar_t* face, int points) { setControlFont(id, face, points); }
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
  void showPage();
  void placePages();
  void makePictures();
  void close();

  std::optional<ListId> listOf(HWND control) const;
  HWND listControl(ListId list) const;
  void beginRename(HWND list);
  void drawTab(const DRAWITEMSTRUCT& draw);
  void drawBackItem(const DRAWITEMSTRUCT& draw);
  void focusList(ListId list);
  void renamePending();
  static LRESULT CALLBACK editButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self);

  HWND owner_;
  Win32Registry registry_;
  Win32FileSystem files_;
  // A user without settings sees the installed sample fleet, as if chosen.
  OutOfTheBoxRegistry settings_;
  Win32ConfigServices services_;
  ConfigModels models_;
  RandomGenerator random_;
  Page shipsPage_;
  Page planetsPage_;

  PictureList shipImages_;
  PictureList tabImages_;
  std::map<int, PictureList> buttonPictures_;
  std::array<PictureList, 3> twoSamePictures_;  // up, disabled, down
  std::array<PictureList, 3> soundPictures_;
  HFONT tabFont_ = nullptr;
  HFONT activeTabFont_ = nullptr;

  std::optional<PendingRename> pendingRename_;
  int busy_ = 0;
  bool activationPending_ = false;
  bool closing_ = false;
  bool mouseOnEditBtn_ = false;
};

}  // namespace orvanel
