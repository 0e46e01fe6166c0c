// TMainForm's state machine: what entering a state sets up and what each tick does.
#include "scene/main_form.h"

#include "platform/random_source.h"

namespace orvanel {

namespace {
constexpr int kErrorInterval = 2000;  // milliseconds between two moves of the error text
}  // namespace

void TMainForm::GoToState(TSceneState S) {
  State = S;
  EnterState(S);
}

void TMainForm::EnterState(TSceneState S) {
  switch (S) {
    case ssShowError:
      Timer1.setInterval(kErrorInterval);
      break;
    default:
      break;
  }
}

void TMainForm::Timer1Timer() {
  switch (State) {
    case ssShowError:
      ClearMessageArea();
      ShowMessageText(ErrorText);
      break;
    default:
      break;
  }
}

TSceneState TMainForm::ChooseEnteringShip() {
  if (services_.random.Random(2) == 1) {
    Ship1.Active = true;
    return ssShip1Enters;
  }
  Ship2.Active = true;
  return ssShip2Enters;
}

TSceneState TMainForm::ChooseAttack() { return ssShip1FiresAtHull; }

TSceneState TMainForm::ChooseBackdropChange() { return ssScrollRight; }

void TMainForm::ShowBackground() {}

void TMainForm::GrowExplosionRect() {}

}  // namespace orvanel
