// TMainForm's sprites: ships composed over the backdrop and put on the screen in one
// step, the strips a moving ship uncovers, and the eight frames of a warp.
#include "scene/main_form.h"

namespace orvanel {

void TMainForm::RestoreArea(int /*X*/, int /*Y*/, int /*Width*/, int /*Height*/) {}

void TMainForm::DrawSprite(const Bitmap& /*Picture*/, int /*X*/, int /*Y*/) {}

void TMainForm::DrawShip(const TSceneShip& Ship) { DrawSprite(*Ship.Bitmap, Ship.X, Ship.Y); }

void TMainForm::EraseShipTrail(const TSceneShip& /*Ship*/, int /*Edge*/) {}

void TMainForm::DrawWarpFrame(const TSceneShip& /*Ship*/, int /*Frame*/) {}

void TMainForm::EraseWarpFrame(const TSceneShip& /*Ship*/, int /*Frame*/) {}

}  // namespace orvanel
