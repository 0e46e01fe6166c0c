// TMainForm's state machine: what entering a state sets up and what each tick does.
// So far the scene knows one state of its own, ssShowError; in every other state a
// tick does nothing.
#include "scene/main_form.h"

namespace orvanel {

namespace {
constexpr int kErrorInterval = 2000;  // milliseconds between two moves of the error text
}  // namespace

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

}  // namespace orvanel
