#pragma once
// The two characters below the play area: GG, the human's, at the left and BG, the computer's, at the
// right. Each is a stack of sprite controls on one place: a portrait with a blink behind it, a smiling
// face, and one animation per reaction. The characters react to the game and pace it: after a hit or a
// sinking the reaction's end, found by the main loop's `CheckAnim`, hands the turn over.
//
// The controls are children of the main window's client area and are owned by it; this object must not
// outlive that widget.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Presentation.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "platform/Animated.h"

namespace brinefall {

// Every control of both characters, named as the window knows them. The portraits and smiling faces are
// still pictures: sprite controls that never play, showing the first 65 pixels of their 66-pixel
// picture.
struct CharacterSprites {
  TAnimated *GGFear, *GGLook, *GGUp, *GGDrown, *Fish4, *GGExpl, *GGTalk1, *GGTalk2, *GGRed, *GGSmash,
      *GGBlink, *GGLook2, *Player1Image, *GGSmileImg, *GGFall1;
  TAnimated *BGUp, *BGDrown, *BGExpl, *BGCrack, *BGVanish, *BGLook, *BGLook2, *Player2Image, *BGSmileImg,
      *BGBlink, *BGFall1, *BGFear, *BGRed;
};

inline constexpr int kGGLeft = 8;
inline constexpr int kBGLeft = 562;
inline constexpr int kCharacterTop = 376;
inline constexpr int kCharacterWidth = 65;
inline constexpr int kCharacterHeight = 55;

class Characters : public CharacterAnimations {
 public:
  // Creates the controls in their stacking order, every animation on frame 0 and both portraits in
  // front. `state` gives `CurrentPlayer`, which decides whose idle animation a reaction stops.
  Characters(QWidget& parent, Sound& sound, Clock& clock, RandomSource& random, const BattleState& state);
  ~Characters() override;

  // The course of the game is created after the characters; the hand-overs go to it.
  void SetTurnControl(TurnControl& turns) { turns_ = &turns; }

  const CharacterSprites& Sprites() const { return sprites_; }
  bool IdleAnimRunning() const { return idleAnimRunning_; }
  // The frame of every control, in stacking order.
  std::vector<int> Frames() const;

  // The main loop's checks, one call each per pass.
  // Starts an idle blink or look once its moment has come. The moment is drawn when the first call
  // finds none: a wait with the chance per 10 ms that a draw every 10 ms would give.
  void RandomAnim();
  // The moment drawn by RandomAnim, in clock ticks, until it has come; none before the first call.
  std::optional<std::uint32_t> IdleMoment() const { return idleMoment_; }
  // Drops that moment: idle animations are not due now, and the wait starts afresh when they are.
  void ForgetIdleMoment() { idleMoment_.reset(); }
  // Stops the idle animations of the character about to react, chosen by `CurrentPlayer`.
  void RandomAnimStop();
  // Puts an idle animation that has reached its last frame back to rest.
  void CheckRandAnim();
  // Acts on every reaction that has reached its last frame: chains, hand-overs, the end of a game.
  void CheckAnim();

  // The idle starters and the chained ones (also reachable for tests).
  void GGBlinkAnim() { StartBlink(*sprites_.GGBlink, *sprites_.GGRed); }
  void GGLookAnim() { StartLook(*sprites_.GGLook, &Characters::HideAll); }
  void GGLook2Anim() { StartLook(*sprites_.GGLook2, &Characters::HideAll); }
  void BGBlinkAnim() { StartBlink(*sprites_.BGBlink, *sprites_.BGRed); }
  void BGLookAnim() { StartLook(*sprites_.BGLook, &Characters::HideAll2); }
  void BGLook2Anim() { StartLook(*sprites_.BGLook2, &Characters::HideAll2); }
  void GGUpAnim();
  void BGUpAnim();
  void GGTalk1Anim();

  // CharacterAnimations
  void HideAll() override;
  void ShowAll() override;
  void HideAll2() override;
  void ShowAll2() override;
  void SetSmileVisible(int side, bool visible) override;
  void Scream(int side) override;
  void ResetExplosions() override;
  void GGTalk2Anim() override;
  void GGFallAnim() override;
  void GGRedAnim(int variant) override;
  void GGFearAnim() override;
  void GGGreatAnim(int variant) override;
  void GGSmashAnim() override;
  void GGDrownAnim() override;
  void GGExplAnim() override;
  void BGFallAnim() override;
  void BGRedAnim() override;
  void BGFearAnim() override;
  void BGCrackAnim() override;
  void BGVanishAnim() override;
  void BGDrownAnim() override;
  void BGExplAnim() override;

  // The pause before most reactions, in milliseconds.
  static constexpr std::uint32_t kReactionPause = 800;
  // Idle animations come with a chance of kIdleChances in kIdleDraws in every kIdleSlot milliseconds.
  static constexpr std::uint32_t kIdleSlot = 10;
  static constexpr int kIdleChances = 200;
  static constexpr int kIdleDraws = 60000;

 private:
  static void Start(TAnimated& control);
  void StartBlink(TAnimated& blink, TAnimated& red);
  void StartLook(TAnimated& look, void (Characters::*hideStack)());
  void StopIdle();
  std::uint32_t IdleWait();
  void Pause() { clock_.WaitPumping(kReactionPause); }
  void HumansTurn();
  void ComputersTurn();
  TurnControl& Turns();

  Sound& sound_;
  Clock& clock_;
  RandomSource& random_;
  const BattleState& state_;
  TurnControl* turns_ = nullptr;
  CharacterSprites sprites_{};
  bool idleAnimRunning_ = false;
  std::optional<std::uint32_t> idleMoment_;
  // Decodes each control's sprite strip when the control is first painted.
  std::unique_ptr<QObject> stripLoader_;
};

}  // namespace brinefall
