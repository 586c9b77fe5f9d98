#pragma once
// What the course of a game asks of the window: the play area and its pictures, the window's controls,
// the two characters, and the dialogs and records of the new-game chain. The window layer implements
// these; tests use recording fakes, so a whole game runs without a display.

#include <optional>
#include <string>

#include "core/Board.h"
#include "core/GameState.h"

namespace brinefall {

struct Rect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Rect&) const = default;
};

struct PictureSize {
  int Width = 0, Height = 0;
};

enum class Picture { HitMarker, MissMarker, HitMarker2, MissMarker2, SunkMarker };

// The 640 x 370 play area: its back buffer, backdrop and markers.
class PlayArea {
 public:
  virtual ~PlayArea() = default;
  virtual PictureSize SizeOf(Picture picture) = 0;
  // Draws the picture stretched into the rectangle of the back buffer, transparently.
  virtual void StampPicture(const Rect& rect, Picture picture) = 0;
  virtual void UpdateScreen() = 0;
  virtual void RenderShips() = 0;
  virtual void RebuildScreen() = 0;
  virtual void DrawHitsMisses() = 0;
  // Draws both grids line by line: pass 0 black lines with the grid sound, 1 dark red with the flag sound.
  virtual void MakeGrid(int pass, int delayMs) = 0;
  // Marks the computer's ship cells never hit and says so in a box.
  virtual void ShowPlayerShips() = 0;
  // Reloads the backdrop picture from its file and copies it into the back buffer.
  virtual void ReloadBackdrop() = 0;
  // Captures the play area as it shows on screen into the backdrop and copies it into the back buffer.
  virtual void CaptureBackdrop() = 0;
  virtual void ShipExplode(ShipKind kind) = 0;
};

// One shot as it may be told: who fired (1 the human, 2 the computer), at which cell, with what result,
// and the ship it struck where the shooter may know it: the human's own ship on every hit, the enemy's
// only once it has sunk.
struct ShotNews {
  int Shooter = 1;
  int Row = 0;
  int Column = 0;
  ShotResult Result = 'M';
  std::optional<ShipKind> Ship;
  bool operator==(const ShotNews&) const = default;
};

// The main window's controls outside the play area.
class MainControls {
 public:
  virtual ~MainControls() = default;
  virtual void SetMessageLine(int line, const std::string& text) = 0;
  // Blanks all five message lines.
  virtual void Erase() = 0;
  // A screen reader hears a game's news from these two, never from the message lines as they change:
  // a shot, just before its result is shown and reacted to; and the message lines as they are now,
  // where they hold news that no shot told (the first turn of a game, its end).
  virtual void TellShot(const ShotNews& shot) = 0;
  virtual void TellMessageLines() = 0;
  // The human may fire again after the opponent's hit, which a reaction may have followed.
  virtual void TellTurnBack() = 0;
  virtual void ShowCounters(const ScoreCounters& counters) = 0;
  // The target grid's cursor: the fire cursor, or the default arrow.
  virtual void SetFireCursor(bool fire) = 0;
  // The window's cursor: the hourglass, or the default arrow.
  virtual void SetBusyCursor(bool busy) = 0;
  // The Help button and the Help menu.
  virtual void SetHelpEnabled(bool enabled) = 0;
  // The Player Profile button and View > Player Profile, enabled from the first game on.
  virtual void EnableProfile() = 0;
  // The menus Game, Options, View, Technical Notes and Help, and the four buttons.
  virtual void SetCommandsEnabled(bool enabled) = 0;
  // Names and countries centred on x = 97 and x = 543, flags at (35, 48) and (480, 48).
  virtual void ShowPlayers(const Players& players) = 0;
  virtual void SetGameLabelVisible(bool visible) = 0;
  virtual void SetOverLabelVisible(bool visible) = 0;
  // The check mark of Options > Animations.
  virtual bool AnimationsOn() = 0;
  // Whether the main window is the active window: leaving it for another window or application
  // silences the sea until the player comes back.
  virtual bool WindowActive() = 0;
  virtual bool Closing() = 0;
  virtual void CloseWindow() = 0;
};

// The two characters below the play area. Side 1 is the human's (GG), side 2 the computer's (BG).
class CharacterAnimations {
 public:
  virtual ~CharacterAnimations() = default;
  virtual void HideAll() = 0;
  virtual void ShowAll() = 0;
  virtual void HideAll2() = 0;
  virtual void ShowAll2() = 0;
  // GGSmileImg (side 1) or BGSmileImg (side 2): shown in front, or hidden.
  virtual void SetSmileVisible(int side, bool visible) = 0;
  virtual void Scream(int side) = 0;
  // Both explosion animations back to frame 0, so the end of a game is detected once.
  virtual void ResetExplosions() = 0;

  virtual void GGTalk2Anim() = 0;
  virtual void GGFallAnim() = 0;
  virtual void GGRedAnim(int variant) = 0;
  virtual void GGFearAnim() = 0;
  virtual void GGGreatAnim(int variant) = 0;
  virtual void GGSmashAnim() = 0;
  virtual void GGDrownAnim() = 0;
  virtual void GGExplAnim() = 0;
  virtual void BGFallAnim() = 0;
  virtual void BGRedAnim() = 0;
  virtual void BGFearAnim() = 0;
  virtual void BGCrackAnim() = 0;
  virtual void BGVanishAnim() = 0;
  virtual void BGDrownAnim() = 0;
  virtual void BGExplAnim() = 0;
};

// The modal dialogs of the new-game chain and the records a won game updates.
class GameDialogs {
 public:
  virtual ~GameDialogs() = default;
  // The Players dialog, after its smile-and-wink animation was set to frame 0 and started.
  virtual void ShowPlayerDialog() = 0;
  virtual void ShowShipPlacement() = 0;
  // The country window; the flow sets Players::ChoosingOpponent before.
  virtual void ShowCountryForm() = 0;
  // Numbers the ships, moves vertical anchors to their last cell, loads the home-board ship pictures.
  virtual void LoadGameShipPictures() = 0;
  // Promotion for a score below 40.
  virtual void CheckOfficerInc(int score) = 0;
  virtual void CheckHighScore(int score) = 0;
  // Level 6: what was learned of how the current player places, read into the computer's memory.
  virtual void LoadPlacementHabits() = 0;
  // The human's fleet of a finished game, kept for level 6 to learn from.
  virtual void LearnPlacement() = 0;
};

// Keeps the game in progress between runs. The course of a game tells it each moment the game is at
// rest: the first turn about to be given, and every shot made. `nextPlayer` fires next.
class GameKeeping {
 public:
  virtual ~GameKeeping() = default;
  virtual void Keep(int nextPlayer) = 0;
};

// What the animation checks hand back to the course of the game when a reaction has ended.
class TurnControl {
 public:
  virtual ~TurnControl() = default;
  // The target grid's cursor becomes the fire cursor and the human's turn is next.
  virtual void HumansTurn() = 0;
  // The computer's turn is next.
  virtual void ComputersTurn() = 0;
  // The loser's explosion reached its last frame.
  virtual void GameOverSequence(bool humanWon) = 0;
};

}  // namespace brinefall
