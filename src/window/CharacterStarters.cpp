// The animation starters of the two characters: each shows its control, puts it on frame 0, plays its
// sound and starts it, in the order the reactions are timed by. Most reactions first stop an idle
// animation and pause, so the shot's own sound is heard before the character reacts.
#include "window/Characters.h"

namespace brinefall {

void Characters::Start(TAnimated& control) {
  control.SetFrame(0);
  control.SetPlay(true);
}

void Characters::StopIdle() {
  if (idleAnimRunning_) RandomAnimStop();
}

void Characters::StartLook(TAnimated& look, void (Characters::*hideStack)()) {
  idleAnimRunning_ = true;
  (this->*hideStack)();
  look.show();
  Start(look);
}

// The blink comes out in front of the portrait while it plays and goes back behind it at its end.
void Characters::StartBlink(TAnimated& blink, TAnimated& red) {
  idleAnimRunning_ = true;
  red.hide();
  blink.SetFrame(0);
  blink.raise();
  blink.SetPlay(true);
}

void Characters::GGFallAnim() {
  StopIdle();
  Pause();
  sound_.SoundStop();
  HideAll();
  sprites_.GGFall1->show();
  sprites_.GGFall1->SetFrame(0);
  sound_.MyPlaySlot(6);
  sprites_.GGFall1->SetPlay(true);
}

// The sea was started by the fall; the getting-up has its own sound.
void Characters::GGUpAnim() {
  sprites_.GGUp->SetFrame(0);
  sound_.MediaPlayer2().Stop();
  sound_.MyPlaySlot(8);
  sprites_.GGUp->SetPlay(true);
}

void Characters::GGFearAnim() {
  StopIdle();
  Pause();
  sound_.SoundStop();
  sprites_.GGFear->show();
  sprites_.GGFear->SetFrame(0);
  sprites_.GGFear->raise();
  sound_.MyPlaySlot(5);
  sprites_.GGFear->SetPlay(true);
}

void Characters::GGDrownAnim() {
  StopIdle();
  HideAll();
  sprites_.GGDrown->show();
  sprites_.GGDrown->raise();
  sprites_.GGDrown->SetFrame(0);
  sound_.SoundStop();
  sound_.MyPlaySlot(16);
  sprites_.GGDrown->SetPlay(true);
}

void Characters::GGRedAnim(int variant) {
  StopIdle();
  Pause();
  sound_.SoundStop();
  HideAll();
  sprites_.GGRed->show();
  sprites_.GGRed->SetFrame(0);
  sound_.MyPlaySlot(variant == 1 ? 11 : 10);
  sprites_.GGRed->SetPlay(true);
}

// The human gets the turn at once; the talk's end gives it again, which is then no change.
void Characters::GGGreatAnim(int variant) {
  StopIdle();
  Pause();
  sound_.SoundStop();
  sound_.MyPlaySlot(variant == 1 ? 13 : variant == 2 ? 14 : 15);
  GGTalk1Anim();
  HumansTurn();
}

void Characters::GGTalk1Anim() {
  StopIdle();
  HideAll();
  sprites_.GGTalk1->show();
  Start(*sprites_.GGTalk1);
}

void Characters::GGTalk2Anim() {
  StopIdle();
  HideAll();
  sprites_.GGTalk2->show();
  Start(*sprites_.GGTalk2);
}

void Characters::GGSmashAnim() {
  StopIdle();
  Pause();
  HideAll();
  sprites_.GGSmash->show();
  Start(*sprites_.GGSmash);
  sound_.SoundStop();
  sound_.MyPlaySlot(18);
}

void Characters::GGExplAnim() {
  HideAll();
  sprites_.GGExpl->show();
  Start(*sprites_.GGExpl);
  sound_.SoundStop();
  sound_.MyPlaySlot(12);
  if (sound_.SoundOn) {
    clock_.WaitPumping(1000);
    sound_.MyPlaySound("sounds/taps2.wav");
  }
}

void Characters::BGFallAnim() {
  StopIdle();
  Pause();
  sound_.MediaPlayer3().Stop();
  sound_.MediaPlayer6().Stop();
  HideAll2();
  sprites_.BGFall1->show();
  sprites_.BGFall1->SetFrame(0);
  sound_.SoundStop();
  sound_.MyPlaySlot(7);
  sprites_.BGFall1->SetPlay(true);
}

void Characters::BGUpAnim() {
  sprites_.BGUp->SetFrame(0);
  sound_.MediaPlayer2().Stop();
  sound_.MyPlaySlot(9);
  sprites_.BGUp->SetPlay(true);
}

void Characters::BGFearAnim() {
  StopIdle();
  Pause();
  sound_.SoundStop();
  sprites_.BGFear->show();
  sprites_.BGFear->SetFrame(0);
  sprites_.BGFear->raise();
  sound_.MyPlaySlot(5);
  sprites_.BGFear->SetPlay(true);
}

void Characters::BGDrownAnim() {
  StopIdle();
  Pause();
  sound_.SoundStop();
  HideAll2();
  sprites_.BGDrown->show();
  sprites_.BGDrown->raise();
  sprites_.BGDrown->SetFrame(0);
  sound_.MyPlaySlot(17);
  sprites_.BGDrown->SetPlay(true);
}

void Characters::BGRedAnim() {
  StopIdle();
  Pause();
  sound_.SoundStop();
  HideAll2();
  sprites_.BGRed->show();
  sprites_.BGRed->SetFrame(0);
  sound_.MyPlaySlot(10);
  sprites_.BGRed->SetPlay(true);
}

void Characters::BGCrackAnim() {
  StopIdle();
  Pause();
  HideAll2();
  sprites_.BGCrack->show();
  sprites_.BGCrack->SetFrame(0);
  sound_.SoundStop();
  sound_.MyPlaySlot(19);
  sprites_.BGCrack->SetPlay(true);
}

void Characters::BGVanishAnim() {
  StopIdle();
  Pause();
  HideAll2();
  sprites_.BGVanish->show();
  sprites_.BGVanish->SetFrame(0);
  sound_.SoundStop();
  sound_.MyPlaySlot(20);
  sprites_.BGVanish->SetPlay(true);
}

void Characters::BGExplAnim() {
  HideAll2();
  sprites_.BGExpl->show();
  Start(*sprites_.BGExpl);
  if (sound_.SoundOn) {
    sound_.SoundStop();
    sound_.MyPlaySlot(12);
    clock_.WaitPumping(1000);
    sound_.MyPlaySlot(21);
  }
}

}  // namespace brinefall
