#pragma once
// The course of one game, from the request for a new game to GAME OVER: starting the game once the fleet
// is placed, alternating the turns, carrying out the human's shot and the computer's, reacting to every
// shot with messages, counters, sounds and the characters, and ending the game when a fleet is sunk.
// Everything it shows, plays or asks goes through the interfaces it is given.

#include <cstdint>
#include <optional>

#include "core/Board.h"
#include "core/BoardGeometry.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Presentation.h"
#include "core/Random.h"
#include "core/RemoteOpponent.h"
#include "core/Sound.h"
#include "core/Targeting.h"
#include "core/Wording.h"

namespace brinefall {

struct FlowServices {
  BattleState& State;
  Players& Sides;
  ComputerOpponent& Computer;
  Sound& Audio;
  RandomSource& Random;
  Clock& Time;
  const Translator& Words;
  MessageBoxes& Boxes;
  SystemBeep& Beeper;
  PlayArea& Area;
  MainControls& Controls;
  CharacterAnimations& Characters;
  GameDialogs& Dialogs;
  const MarkPlaces& Marks;
  GameKeeping* Keeper = nullptr;  // none: the game is not kept between runs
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

  // A kept game put back: the placement dialog opened again with the ships laid so far, or the battle
  // shown as it was left, the characters at rest, and the next turn given.
  void ResumePlacement();
  void ResumeBattle(int nextPlayer);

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

  // A game against a player on another machine, requested once the fleet is placed and who fires first
  // (1 the human, 2 the opponent) is known. Players::OpponentName, OpponentCountry and OpponentFlag name
  // the other player. It then runs as against the computer, the opponent's part coming from `remote`.
  void RequestRemoteGame(RemoteOpponent& remote, int firstPlayer);
  // The answer to the human's shot: shown now, as the computer's board would have answered it.
  void RemoteAnswer(ShotResult result, ShipKind kind);
  // The opponent's shot at the human's board; fired when the opponent's turn has been announced.
  void RemoteShot(int row, int column);
  // The opponent's fleet, revealed at GAME OVER: its ships onto the target grid's board.
  void RemoteFleet(const BoardGrid& fleet);
  // The network game is over for the remote side: a game still in progress ends without a result, and the
  // remote opponent is no longer used.
  void RemoteGameEnded();
  // The game in progress, or the last one, was played against a remote opponent.
  bool NetworkGame() const { return networkGame_; }

  // TurnControl: what the characters hand back when a reaction ends.
  void HumansTurn() override;
  void ComputersTurn() override;
  void GameOverSequence(bool humanWon) override;

  // Whether the opponent is a player on another machine (asked for, or playing).
  bool PlaysRemote() const { return remote_ != nullptr || networkGame_; }

  // The target-grid cell being handled, or -1 when none.
  int AimColumn = -1;
  int AimRow = -1;
  // The target-grid cell of the human's last shot in this game, or -1 before the first.
  int LastShotColumn = -1;
  int LastShotRow = -1;

 private:
  void SetFire(bool allowed);
  void ShowSidesAtRest();
  void Count(int& counter);
  void Announce(int line, const std::string& text) { s_.Controls.SetMessageLine(line, text); }
  void StampHome(Picture picture, const MarkPlace& place);
  bool AskToLeaveGame(Text question);
  std::string HumanInText() const;
  std::string OpponentInText() const;
  // Leaves the game (after a Yes during one) and goes on to the first dialog the new game needs: the
  // Players dialog when `choosePlayer` or no one plays yet.
  void NewGame(bool choosePlayer);
  // After a confirmed question: a remote opponent is told that the human left.
  void LeaveRemoteGame();
  void ShowShot(int row, int column, const Rect& marker, ShotResult result, ShipKind kind);
  // A pumping wait that answers whether the main window was closed during it.
  bool ClosedDuringWait(std::uint32_t ms);
  void Keep(int nextPlayer) {
    if (s_.Keeper) s_.Keeper->Keep(nextPlayer);
  }

  FlowServices s_;

  RemoteOpponent* remote_ = nullptr;
  bool networkGame_ = false;
  // The human's shot sent to the remote opponent, waiting for its answer.
  struct ShotInFlight {
    int Row = 0;
    int Column = 0;
    Rect Marker;
  };
  std::optional<ShotInFlight> shotInFlight_;
  // The opponent's shot, come before its turn was announced, and whether the announced turn waits for it.
  struct RemoteCell {
    int Row = 0;
    int Column = 0;
  };
  std::optional<RemoteCell> remoteShot_;
  bool awaitingRemoteShot_ = false;
  // Whether the remote opponent's turn has been played; the human's turn waits for it.
  bool opponentFired_ = true;
  // The opponent's last shot held the human's turn (a sinking, or a reaction to a hit), so its return is
  // told; cleared once the turn came back with the reply.
  bool turnHeld_ = false;
};

}  // namespace brinefall
