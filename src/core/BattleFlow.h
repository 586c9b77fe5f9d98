#pragma once
// The course of one game, from the request for a new game to GAME OVER: starting the game once the fleet
// is placed, alternating the turns, carrying out the human's shot and the computer's, reacting to every
// shot with messages, counters, sounds and the characters, and ending the game when a fleet is sunk.
// Everything it shows, plays or asks goes through the interfaces it is given.

#include <cstdint>

#include "core/Board.h"
#include "core/BoardGeometry.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Presentation.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "core/Targeting.h"

namespace brinefall {

struct FlowServices {
  BattleState& State;
  Players& Sides;
  ComputerOpponent& Computer;
  Sound& Audio;
  RandomSource& Random;
  Clock& Time;
  MessageBoxes& Boxes;
  SystemBeep& Beeper;
  PlayArea& Area;
  MainControls& Controls;
  CharacterAnimations& Characters;
  GameDialogs& Dialogs;
  const MarkPlaces& Marks;
};

class BattleFlow : public TurnControl {
 public:
  explicit BattleFlow(FlowServices services) : s_(services) {}

  // Commands.
  void New1Click();
  void NewPlayerClick();
  void ExitBtnClick();
  // A press with any button on the target grid, in the grid's own coordinates.
  void Fire(int x, int y);

  // The main loop: once when it starts, then the battle steps on every pass.
  void StartMainLoop();
  void BattleSteps();

  void LetGameBegin();
  void PlayGame();
  void Player1Turn();
  void Player2Turn();
  void Player2Eval();
  void P2ShipMiss(const Rect& marker);
  void P2ShipHit(const Rect& marker);
  void P2ShipSunk(const Rect& marker, ShipKind kind);
  void P1ShipMiss(int row, int column);
  void P1ShipHit(int row, int column);
  void P1ShipSunk(int row, int column);
  void WinGame(int winner);

  // TurnControl: what the characters hand back when a reaction ends.
  void HumansTurn() override;
  void ComputersTurn() override;
  void GameOverSequence(bool humanWon) override;

  // The target-grid cell being handled, or -1 when none.
  int AimColumn = -1;
  int AimRow = -1;
  // The target-grid cell of the human's last shot in this game, or -1 before the first.
  int LastShotColumn = -1;
  int LastShotRow = -1;

 private:
  void SetFire(bool allowed);
  void Count(int& counter);
  void Announce(int line, const std::string& text) { s_.Controls.SetMessageLine(line, text); }
  void StampHome(Picture picture, const MarkPlace& place);
  bool AskToLeaveGame(const char* question);
  // A pumping wait that answers whether the main window was closed during it.
  bool ClosedDuringWait(std::uint32_t ms);

  FlowServices s_;
};

}  // namespace brinefall
