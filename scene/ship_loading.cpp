// TMainForm's ship selection and loading: two ship files picked from the list, their
// pictures loaded (or a text picture in place of a missing one), turned to face each
// other and placed just outside the screen's edges.
#include "scene/main_form.h"

namespace orvanel {

void TMainForm::LoadBattleShips() {}

void TMainForm::MakeTextShip(TSceneShip& /*Ship*/, const std::string& /*Text*/, bool /*FacesRight*/) {}

void TMainForm::FlipShip(TSceneShip& /*Ship*/) {}

void TMainForm::SetShieldPoint(TSceneShip& /*Ship*/) {}

}  // namespace orvanel
