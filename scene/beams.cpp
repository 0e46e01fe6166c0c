// TMainForm's phaser beams and impact sparks: the beam from the attacker's phaser to the
// target's hull or shield, drawn half-way and then in full, the battle area restored
// from the backdrop, and the sparks that flicker in a square around the beam's tip.
#include "scene/main_form.h"

namespace orvanel {

void TMainForm::DrawPhaserBeam(const TSceneShip& /*Ship*/, bool /*HalfWay*/, bool /*AtShield*/) {}

void TMainForm::DrawBeamBetweenShips(bool /*AttackerFacesRight*/, bool /*HalfWay*/, Color /*Colour*/,
                                     bool /*AtShield*/) {}

void TMainForm::DrawBeamLine(Point /*Start*/, Point /*End*/, int /*Width*/, Color /*Colour*/) {}

Rect TMainForm::BeamRect(Point /*Start*/, Point /*End*/, int /*MaxX*/, int /*Margin*/, int /*MaxY*/) { return {}; }

void TMainForm::ErasePhaserBeam() {}

void TMainForm::AimPhaserImpact(bool /*AttackerIsShip1*/, bool /*AtShield*/) {}

void TMainForm::RestoreImpactArea() {}

void TMainForm::DrawImpactSparks(const TSceneShip& /*Ship*/) {}

}  // namespace orvanel
