// TMainForm's state machine: what entering a state sets up, what each tick does, and the
// choices between states. Every transition goes through GoToState, which sets State
// and runs its set-up together; the few that only set State say so.
#include "scene/main_form.h"

#include <exception>
#include <utility>

#include "base/geometry.h"
#include "bitmaps/drawing.h"
#include "platform/random_source.h"

namespace orvanel {

namespace {

constexpr int kErrorInterval = 2000;  // milliseconds between two moves of the error text
constexpr int kShipStep = 10;         // pixels a ship moves per tick; the trail strips match it
constexpr int kLastSparkTick = 30;
constexpr int kAttackDelay = 20;
constexpr int kExplosionGrowth = 30;
constexpr int kFirstFade = -30;
constexpr int kFadeStep = 30;
constexpr int kLastFade = -255;
constexpr int kLastWarpFrame = 8;
constexpr int kFirstWarpErase = 5;
const char kWarningPath[] = "c:\\Programs\\Orvanel\\Wavs\\warning.wav";

enum Edge { kRightStrip = 0, kLeftStrip = 1, kBottomStrip = 2, kTopStrip = 3 };

}  // namespace

void TMainForm::GoToState(TSceneState S) {
  State = S;
  EnterState(S);
}

void TMainForm::EnterState(TSceneState S) {
  switch (S) {
    case ssShip1Enters:
    case ssShip2Enters: {
      TSceneShip& entering = S == ssShip1Enters ? Ship1 : Ship2;
      const TSceneShip& other = S == ssShip1Enters ? Ship2 : Ship1;
      entering.Active = true;
      if (other.Active) break;  // the second ship of this battle
      LoadBattleShips();
      Tick = 0;
      break;
    }
    case ssShip1FiresAtHull:
    case ssShip2FiresAtHull:
    case ssShip1FiresAtShield:
    case ssShip2FiresAtShield:
    case ssShip1RetreatsUp:
    case ssShip2RetreatsUp:
    case ssShip1RetreatsDown:
    case ssShip2RetreatsDown:
      Tick = 1;
      break;
    case ssShip2HullSparks:
    case ssShip1HullSparks:
    case ssShip2ShieldSparks:
    case ssShip1ShieldSparks:
      Tick = 1;
      AimPhaserImpact(S == ssShip2HullSparks || S == ssShip2ShieldSparks,
                      S == ssShip2ShieldSparks || S == ssShip1ShieldSparks);
      break;
    case ssShip2Explodes:
    case ssShip1Explodes:
      SetExplosionRect(S == ssShip2Explodes ? Ship2 : Ship1);
      PrepareExplosionImage(0);
      Tick = 1;
      break;
    case ssShip2ExplosionFades:
    case ssShip1ExplosionFades:
      (S == ssShip2ExplosionFades ? Ship2 : Ship1).Active = false;
      Tick = kFirstFade;
      break;
    case ssShip1Warps:
    case ssShip2Warps:
      (S == ssShip1Warps ? Ship1 : Ship2).Active = false;
      Tick = 0;
      break;
    case ssScrollRight:
    case ssScrollDown:
    case ssScrollLeft:
    case ssScrollUp:
      PrepareBackdropChange(BackdropChange);
      BackdropChange.Seam = SeamAtStart(S, *Backdrop);
      Tick = 0;
      break;
    case ssShowError:
      Timer1.setInterval(kErrorInterval);
      break;
    default:
      break;
  }
}

void TMainForm::Timer1Timer() {
  // A failing tick must not leave a half-drawn battle behind nor stop the show: the
  // scene starts the next battle over the clean backdrop instead.
  try {
    if (recoveryPending_) {
      RecoverFromFailedTick();
    } else {
      StepState();
    }
  } catch (const std::exception&) {
    ++recoveries_;
    try {
      RecoverFromFailedTick();
    } catch (const std::exception&) {
      recoveryPending_ = true;  // try again on the next tick
    }
  }
}

void TMainForm::RecoverFromFailedTick() {
  recoveryPending_ = false;
  ReleasePlanets(BackdropChange);
  Ship1.Active = false;
  Ship2.Active = false;
  // Whatever the failed tick left on the window, all of it shows the backdrop again (a
  // change broken off leaves its new space there, where the screen shows it already).
  ShowBackground();
  const Point screen = host_.screenSize();
  InvalidateScreen({0, 0, screen.X, screen.Y});
  GoToState(ChooseEnteringShip());
}

void TMainForm::StepState() {
  switch (State) {
    case ssShip1Enters:
      StepEntering(Ship1, Ship2, ssShip2Enters);
      break;
    case ssShip2Enters:
      StepEntering(Ship2, Ship1, ssShip1Enters);
      break;
    case ssShip1FiresAtHull:
      StepFiring(Ship1, Ship2, false, ssShip2HullSparks);
      break;
    case ssShip2FiresAtHull:
      StepFiring(Ship2, Ship1, false, ssShip1HullSparks);
      break;
    case ssShip1FiresAtShield:
      StepFiring(Ship1, Ship2, true, ssShip2ShieldSparks);
      break;
    case ssShip2FiresAtShield:
      StepFiring(Ship2, Ship1, true, ssShip1ShieldSparks);
      break;
    case ssShip2HullSparks:
      StepSparks(Ship1, Ship2, false, ssShip2Explodes);
      break;
    case ssShip1HullSparks:
      StepSparks(Ship2, Ship1, false, ssShip1Explodes);
      break;
    case ssShip2ShieldSparks:
      StepSparks(Ship1, Ship2, true, ssAttackDelay);
      break;
    case ssShip1ShieldSparks:
      StepSparks(Ship2, Ship1, true, ssAttackDelay);
      break;
    case ssShip2Explodes:
      StepExploding(Ship2, ssShip2ExplosionFades);
      break;
    case ssShip1Explodes:
      StepExploding(Ship1, ssShip1ExplosionFades);
      break;
    case ssShip2ExplosionFades:
      StepFading(Ship2, ssShip1Leaves);
      break;
    case ssShip1ExplosionFades:
      StepFading(Ship1, ssShip2Leaves);
      break;
    case ssShip1Leaves:
      MoveShip(Ship1, kLeftStrip, kShipStep, 0);
      if (Ship1.X >= Backdrop->width()) EndBattle(Ship1);
      break;
    case ssShip2Leaves:
      MoveShip(Ship2, kRightStrip, -kShipStep, 0);
      if (Ship2.X < -Ship2.width()) EndBattle(Ship2);
      break;
    case ssShowError:
      ClearMessageArea();
      ShowMessageText(ErrorText);
      break;
    case ssAttackDelay:
      if (Delay == 0) {
        GoToState(NextState);
      } else if (Delay > 0) {
        --Delay;
      }
      break;
    case ssShip1RetreatsUp:
      MoveShip(Ship1, kBottomStrip, 0, -kShipStep);
      if (Ship1.Y < Ship2.Y - Ship1.height()) GoToState(ssShip1Warps);
      break;
    case ssShip2RetreatsUp:
      MoveShip(Ship2, kBottomStrip, 0, -kShipStep);
      if (Ship2.Y < Ship1.Y - Ship2.height()) GoToState(ssShip2Warps);
      break;
    case ssShip1RetreatsDown:
      MoveShip(Ship1, kTopStrip, 0, kShipStep);
      if (Ship1.Y > Ship2.Y + Ship2.height()) GoToState(ssShip1Warps);
      break;
    case ssShip2RetreatsDown:
      MoveShip(Ship2, kTopStrip, 0, kShipStep);
      if (Ship2.Y > Ship1.Y + Ship1.height()) GoToState(ssShip2Warps);
      break;
    case ssShip1Warps:
      StepWarp(Ship1, ssShip2Leaves);
      break;
    case ssShip2Warps:
      StepWarp(Ship2, ssShip1Leaves);
      break;
    case ssScrollRight:
    case ssScrollLeft:
    case ssScrollDown:
    case ssScrollUp:
      StepChange();
      break;
  }
}

void TMainForm::MoveShip(TSceneShip& Ship, int Edge, int Dx, int Dy) {
  EraseShipTrail(Ship, Edge);
  Ship.X += Dx;
  Ship.Y += Dy;
  DrawShip(Ship);
}

void TMainForm::StepEntering(TSceneShip& Ship, const TSceneShip& Other, TSceneState OtherEnters) {
  if (Tick == 0) {
    ShowBackground();
    Tick = 1;
  }
  const bool fromLeft = &Ship == &Ship1;
  MoveShip(Ship, fromLeft ? kLeftStrip : kRightStrip, fromLeft ? kShipStep : -kShipStep, 0);
  const bool arrived = fromLeft ? Ship.X >= Ship.StopX : Ship.X <= Ship.StopX;
  if (arrived) GoToState(Other.Active ? ChooseAttack() : OtherEnters);
}

void TMainForm::StepFiring(const TSceneShip& Attacker, TSceneShip& Target, bool AtShield, TSceneState Sparks) {
  if (Tick == 1) {
    DrawPhaserBeam(Attacker, true, AtShield);
    Tick = 2;
    return;
  }
  ErasePhaserBeam();
  if (AtShield) {
    DrawShieldHit(Target, host_.screen());
    --Target.ShieldsLeft;
  }
  DrawPhaserBeam(Attacker, false, AtShield);
  GoToState(Sparks);
}

void TMainForm::StepSparks(const TSceneShip& Attacker, const TSceneShip& Target, bool AtShield, TSceneState Next) {
  RestoreImpactArea();
  ++Tick;
  if (Tick <= kLastSparkTick) {
    if (Tick == 2) PlayResSound("PHASERWAV", false);
    DrawImpactSparks(Attacker);
    return;
  }
  ErasePhaserBeam();
  if (!AtShield) {
    GoToState(Next);
    return;
  }
  NextState = ChooseAttack();
  Delay = kAttackDelay;
  if (Target.ShieldsLeft == 0) PlayFileSound(kWarningPath, true);
  State = Next;  // set only: the pause between attacks has no set-up
}

void TMainForm::StepExploding(const TSceneShip& Ship, TSceneState Fades) {
  if (Tick == 1) {
    PlayResSound("EXPLODEWAV", false);
    Tick = 2;
  }
  DrawExplosionFrame(ExplosionRect, Ship, true);
  if (ExplosionRect.Left < Ship.X - Ship.width() / 8 && ExplosionRect.Top < Ship.Y - Ship.height() / 8) {
    GoToState(Fades);
  } else {
    GrowExplosionRect();
  }
}

void TMainForm::StepFading(const TSceneShip& Ship, TSceneState WinnerLeaves) {
  if (Tick == kLastFade) State = WinnerLeaves;  // set only; the rest of this tick still runs
  PrepareExplosionImage(static_cast<std::int16_t>(Tick));
  DrawExplosionFrame(ExplosionRect, Ship, false);
  Tick -= kFadeStep;
  if (Tick < kLastFade) Tick = kLastFade;
}

void TMainForm::StepWarp(const TSceneShip& Ship, TSceneState OtherLeaves) {
  if (Tick == 0) PlayResSound("WARPWAV", false);
  if (Tick >= kFirstWarpErase) EraseWarpFrame(Ship, Tick);
  ++Tick;
  if (Tick <= kLastWarpFrame) {
    DrawWarpFrame(Ship, Tick);
  } else {
    State = OtherLeaves;  // set only: leaving has no set-up
  }
}

void TMainForm::StepChange() {
  // While the change runs nothing but the change is on the screen, so the screen shows
  // the backdrop itself, and each step draws into the backdrop, where the change belongs:
  // it moves the backdrop in place and is presented as the scroll it is (the window moves
  // its own pixels and takes only what the step drew beyond moving). Between battles the
  // screen holds exactly the backdrop (nothing a battle drew stays behind), so the first
  // step has nothing else to show.
  const Point screen = host_.screenSize();
  if (screen.X != Backdrop->width() || screen.Y != Backdrop->height()) {
    StepBackdropChange(*Backdrop, BackdropChange, State);  // a screen of another size
    ShowBackground();
  } else {
    const int seamBefore = BackdropChange.Seam;
    host_.showPicture(*Backdrop, seamBefore == SeamAtStart(State, *Backdrop));
    const std::array<Rect, 3> drawn = StepBackdropChange(*Backdrop, BackdropChange, State);
    const int moved = BackdropChange.Seam - seamBefore;
    const bool horizontal = State == ssScrollRight || State == ssScrollLeft;
    host_.screenScrolled(horizontal ? Point{moved, 0} : Point{0, moved});
    for (const Rect& rect : drawn) InvalidateScreen(rect);
  }
  if (BackdropChange.Seam != SeamAtEnd(State, *Backdrop)) return;
  ReleasePlanets(BackdropChange);
  GoToState(ChooseEnteringShip());
}

void TMainForm::EndBattle(TSceneShip& Leaving) {
  Leaving.Active = false;
  GoToState(BackgroundKind == bgSpace ? ChooseBackdropChange() : ChooseEnteringShip());
}

TSceneState TMainForm::ChooseEnteringShip() {
  if (services_.random.Random(2) == 1) {
    Ship1.Active = true;
    return ssShip1Enters;
  }
  Ship2.Active = true;
  return ssShip2Enters;
}

TSceneState TMainForm::ChooseAttack() {
  const bool p1 = Ship1.Def.Phaser;
  const bool p2 = Ship2.Def.Phaser;
  TSceneState attack;
  if (p1 && p2) {
    attack = services_.random.Random(2) == 1 ? ssShip1FiresAtHull : ssShip2FiresAtHull;
  } else if (p1) {
    attack = ssShip1FiresAtHull;
  } else if (p2) {
    attack = ssShip2FiresAtHull;
  } else {
    // No fight: the weaker ship (Ship2 on a tie) makes way towards the larger room.
    const int screenHeight = Backdrop->height();
    if (Ship1.ShieldsLeft < Ship2.ShieldsLeft) {
      const int roomBelow = screenHeight - Ship2.Y - Ship2.height();
      return roomBelow < Ship2.Y ? ssShip1RetreatsUp : ssShip1RetreatsDown;
    }
    const int roomBelow = screenHeight - Ship1.Y - Ship1.height();
    return roomBelow < Ship1.Y ? ssShip2RetreatsUp : ssShip2RetreatsDown;
  }
  if (attack == ssShip1FiresAtHull && Ship2.ShieldsLeft > 0) return ssShip1FiresAtShield;
  if (attack == ssShip2FiresAtHull && Ship1.ShieldsLeft > 0) return ssShip2FiresAtShield;
  return attack;
}

TSceneState TMainForm::ChooseBackdropChange() {
  switch (services_.random.Random(4)) {
    case 0:
      return ssScrollRight;
    case 1:
      return ssScrollLeft;
    case 2:
      return ssScrollDown;
    default:
      return ssScrollUp;
  }
}

void TMainForm::ShowBackground() { host_.showPicture(*Backdrop, false); }

void TMainForm::GrowExplosionRect() {
  ExplosionRect.Left -= kExplosionGrowth;
  ExplosionRect.Top -= kExplosionGrowth;
  ExplosionRect.Right += kExplosionGrowth;
  ExplosionRect.Bottom += kExplosionGrowth;
}

}  // namespace orvanel
