// TMainForm's shields, hits and explosions: the shield flare in front of a hit ship,
// dimmer with every hit taken, and the fireball that grows over a ship and fades.
#include "scene/main_form.h"

namespace orvanel {

void TMainForm::DrawShieldHit(const TSceneShip& /*Ship*/, Bitmap& /*Canvas*/) {}

void TMainForm::PrepareExplosionImage(std::int16_t /*Amount*/) {
  // The explosion at its own brightness, until the brightness shifts are drawn.
  if (ExplodePic) ExplodeWork = std::make_unique<Bitmap>(*ExplodePic);
}

void TMainForm::SetExplosionRect(const TSceneShip& /*Ship*/) {}

void TMainForm::DrawExplosionFrame(const Rect& /*Rect*/, const TSceneShip& /*Ship*/, bool /*Burst*/) {}

}  // namespace orvanel
