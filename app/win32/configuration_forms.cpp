/*
 * Builds the configuration mode in two stages: first the members, then the forms, of which all but
 * the properties dialog are registered with the services as modal forms.
 */
#include "app/win32/configuration_forms.h"

#include "config/win32/about_form.h"
#include "config/win32/filename_form.h"
#include "config/win32/get_pos_form.h"
#include "config/win32/ship_file_form.h"
#include "platform/win32/known_folders.h"

namespace orvanel {

// The two callbacks read props_ when they are called, since it is still null here. The list
// callback has no null check, so it must not run before the body sets props_.
ConfigurationForms::ConfigurationForms(Application& app, HWND owner)
    : sources_(registry_, files_, ProgramFolderIn(AllUsersDataFolder())),
      services_(app, app.title(), [this] { return props_ != nullptr ? props_->handle() : nullptr; },
                [this](ListId list) { props_->focusList(list); }),
      models_(sources_.registry(), sources_.files(), services_, ProgramFolderIn(UserDataFolder())) {
  props_ = &app.CreateForm<TPropertiesForm>(models_.props, random_, owner);
  services_.setModalForm(ModalForm::ShipFile, app.CreateForm<TShipFileForm>(models_.editor));
  services_.setModalForm(ModalForm::GetPos, app.CreateForm<TGetPosForm>(models_.picker));
  services_.setModalForm(ModalForm::Filename, app.CreateForm<TFilenameForm>(models_.filename));
  services_.setModalForm(ModalForm::About, app.CreateForm<TAboutForm>());
}

}  // namespace orvanel
