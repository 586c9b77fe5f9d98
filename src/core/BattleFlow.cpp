#include "core/BattleFlow.h"

#include "core/BidiText.h"
#include "core/ComputerPlacement.h"
#include "core/OpponentNames.h"
#include "core/Wording.h"

namespace brinefall {
namespace {

constexpr Text kNewGameQuestion = BRINEFALL_TEXT("Battle", "Are you sure you want to start a new game?");
constexpr Text kQuitQuestion = BRINEFALL_TEXT("Battle", "Are you sure you want to quit?");
constexpr Text kTitleLine = BRINEFALL_TEXT("Battle", "Brinefall Sea...");

// Whole sentences for each kind, so that every language can agree its words with the ship's name.
constexpr Text kEnemyShipSunk[kShipKinds] = {BRINEFALL_TEXT("Battle", "The enemy's Carrier is sunk."),
                                             BRINEFALL_TEXT("Battle", "The enemy's BattleShip is sunk."),
                                             BRINEFALL_TEXT("Battle", "The enemy's Cruiser is sunk."),
                                             BRINEFALL_TEXT("Battle", "The enemy's Submarine is sunk."),
                                             BRINEFALL_TEXT("Battle", "The enemy's Destroyer is sunk.")};
constexpr Text kOwnShipSunk[kShipKinds] = {
    BRINEFALL_TEXT("Battle", "Your Carrier is sunk."), BRINEFALL_TEXT("Battle", "Your BattleShip is sunk."),
    BRINEFALL_TEXT("Battle", "Your Cruiser is sunk."), BRINEFALL_TEXT("Battle", "Your Submarine is sunk."),
    BRINEFALL_TEXT("Battle", "Your Destroyer is sunk.")};

}  // namespace

void BattleFlow::SetFire(bool allowed) {
  turnHeld_ = false;
  s_.State.FireAllowed = allowed;
  s_.Controls.SetFireCursor(allowed);
}

void BattleFlow::Count(int& counter) {
  ++counter;
  s_.Controls.ShowCounters(s_.State.Counters);
}

bool BattleFlow::ClosedDuringWait(std::uint32_t ms) {
  s_.Time.WaitPumping(ms);
  return s_.Controls.Closing();
}

// The names as the sentences of the message area and the news carry them: isolated, so that a name from
// a file or another player never turns the sentence around it.
std::string BattleFlow::HumanInText() const {
  return Isolated(s_.Sides.HumanName);
}

std::string BattleFlow::OpponentInText() const {
  return Isolated(ShownOpponentName(s_.Sides.OpponentName, s_.Words));
}

bool BattleFlow::AskToLeaveGame(Text question) {
  return s_.State.GameState != 5 || s_.Boxes.Confirm(s_.Words.Translate(question));
}

void BattleFlow::LeaveRemoteGame() {
  if (remote_ == nullptr) return;
  RemoteOpponent* remote = remote_;
  remote_ = nullptr;
  remote->LeaveGame();
}

void BattleFlow::New1Click() {
  NewGame(false);
}

// The current player stays until another is chosen or saved, so that the Players dialog opens on that
// player's row and a cancelled choice keeps the player.
void BattleFlow::NewPlayerClick() {
  NewGame(true);
}

void BattleFlow::NewGame(bool choosePlayer) {
  BattleState& state = s_.State;
  s_.Audio.MediaPlayer2().Stop();
  if (!AskToLeaveGame(kNewGameQuestion)) return;
  LeaveRemoteGame();
  s_.Controls.Erase();
  Announce(0, s_.Words.Translate(kTitleLine));
  state.GameState = 0;
  SetFire(false);
  if (choosePlayer || s_.Sides.HumanName.empty()) {
    s_.Dialogs.ShowPlayerDialog();
  } else if (!s_.Sides.OpponentCountry.empty()) {
    s_.Dialogs.ShowShipPlacement();
  } else {
    s_.Sides.ChoosingOpponent = true;
    s_.Dialogs.ShowCountryForm();
  }
  if (state.GameState == 5) state.GameStartRequested = true;
}

void BattleFlow::ExitBtnClick() {
  if (!AskToLeaveGame(kQuitQuestion)) return;
  LeaveRemoteGame();
  s_.Controls.CloseWindow();
}

void BattleFlow::StartMainLoop() {
  s_.State.AnnouncedPlayer = s_.State.FirstPlayer;
}

void BattleFlow::BattleSteps() {
  BattleState& state = s_.State;
  if (state.GameStartRequested) {
    state.GameStartRequested = false;
    LetGameBegin();
  }
  if (s_.Audio.SoundOn && state.GameState == 5 && s_.Controls.WindowActive()) s_.Audio.MediaPlayer2().Play();
  if (state.GameState < 5 && state.FireAllowed) SetFire(false);
  if (awaitingRemoteShot_ && remoteShot_ && state.GameState == 5) {
    awaitingRemoteShot_ = false;
    Player2Eval();
  }
  if (state.AnnouncedPlayer != state.CurrentPlayer && !s_.Controls.Closing() && state.GameState == 5) {
    s_.Time.WaitBlocking(500);
    state.AnnouncedPlayer = state.CurrentPlayer;
    if (state.CurrentPlayer == 1) {
      Player1Turn();
    } else {
      Player2Turn();
    }
  }
}

void BattleFlow::LetGameBegin() {
  s_.Controls.SetBusyCursor(true);
  s_.Dialogs.LoadGameShipPictures();
  s_.Audio.MyPlaySound("sounds/bugle.wav");
  s_.Time.WaitPumping(4000);
  s_.Area.ReloadBackdrop();
  s_.Controls.SetHelpEnabled(false);
  s_.Area.MakeGrid(0, 100);
  s_.Area.MakeGrid(1, 100);
  s_.Controls.SetHelpEnabled(true);
  PlayGame();
  s_.Controls.SetBusyCursor(false);
}

void BattleFlow::ResumePlacement() {
  s_.Controls.Erase();
  Announce(0, s_.Words.Translate(kTitleLine));
  SetFire(false);
  s_.Dialogs.ShowShipPlacement();
  if (s_.State.GameState == 5) s_.State.GameStartRequested = true;
}

void BattleFlow::ResumeBattle(int nextPlayer) {
  BattleState& state = s_.State;
  s_.Controls.SetBusyCursor(true);
  // Loading the pictures moves the vertical ships' anchors to their last cell, as at a game's start; the
  // kept anchors are already there, so they go back to their first cell before.
  for (ShipRecord& ship : state.Ships)
    if (ship.Direction == kVertical) ship.Row -= ship.Length - 1;
  s_.Dialogs.LoadGameShipPictures();
  s_.Area.ReloadBackdrop();
  s_.Area.MakeGrid(0, 0);
  s_.Area.MakeGrid(1, 0);
  ShowSidesAtRest();
  s_.Controls.ShowCounters(state.Counters);
  s_.Controls.ShowPlayers(s_.Sides);
  s_.Time.HandlePendingEvents();
  s_.Area.CaptureBackdrop();
  s_.Area.RebuildScreen();
  s_.Area.UpdateScreen();
  s_.Controls.Erase();
  Announce(0, s_.Words.Translate(kTitleLine));
  s_.Controls.SetBusyCursor(false);
  // The next pass gives the turn, as when a reaction has ended.
  state.AnnouncedPlayer = 3 - nextPlayer;
  if (nextPlayer == 1) {
    HumansTurn();
  } else {
    ComputersTurn();
  }
}

// Both characters at rest, neither banner shown, the profile open: as a game begins or comes back.
void BattleFlow::ShowSidesAtRest() {
  s_.Characters.HideAll();
  s_.Characters.ShowAll();
  s_.Characters.HideAll2();
  s_.Characters.ShowAll2();
  s_.Controls.SetGameLabelVisible(false);
  s_.Controls.SetOverLabelVisible(false);
  s_.Controls.EnableProfile();
}

void BattleFlow::PlayGame() {
  BattleState& state = s_.State;
  s_.Random.Randomize();
  ShowSidesAtRest();
  state.Counters = {};
  s_.Controls.ShowCounters(state.Counters);
  LastShotColumn = -1;
  LastShotRow = -1;
  state.HumanSinks = 0;
  state.ComputerSinks = 0;
  s_.Computer.SureShotCount = 0;
  // The last game's fleet leaves the board before the new game is shown: the enemy's fleet is afloat.
  state.ComputerGrid.Clear();
  state.EnemySunk = {};
  s_.Controls.ShowPlayers(s_.Sides);
  s_.Time.HandlePendingEvents();
  s_.Area.CaptureBackdrop();
  s_.Area.RenderShips();
  state.CurrentPlayer = state.FirstPlayer;
  state.AnnouncedPlayer = state.FirstPlayer;
  networkGame_ = remote_ != nullptr;
  // The greeting's end hands the turn to the human; while the remote opponent's first shot is still to
  // come, that turn is not the human's.
  opponentFired_ = !networkGame_ || state.CurrentPlayer == 1;
  // The remote opponent's fleet is theirs alone: this board learns only the answers, until the reveal.
  if (networkGame_) {
    state.ComputerGrid.Clear();
  } else {
    s_.Computer.NoTouch = state.NoTouchRule;
    s_.Dialogs.LoadPlacementHabits();
    PlaceComputerShips(state.ComputerGrid, s_.Computer, s_.Random);
  }
  s_.Controls.Erase();
  Announce(0, s_.Words.Translate(kTitleLine));
  s_.Audio.MyPlaySlot(2 + s_.Random.Random(3));
  s_.Characters.GGTalk2Anim();
  Keep(state.CurrentPlayer);
  if (state.CurrentPlayer == 1) {
    // The fire cursor comes only with the announcement: a click during the start, while the board is
    // still being drawn and the computer's fleet not yet placed, must not count as a shot.
    Player1Turn();
    s_.Controls.TellMessageLines();
    SetFire(true);
  } else {
    s_.Time.WaitPumping(2000);
    Player2Turn();
  }
}

void BattleFlow::Player1Turn() {
  Announce(0, Filled(s_.Words.Translate(BRINEFALL_TEXT("Battle", "It's %1's turn.")), {HumanInText()}));
  Announce(1, "");
  Announce(2, s_.Words.Translate(BRINEFALL_TEXT("Battle", "Select your target.")));
}

void BattleFlow::Player2Turn() {
  if (networkGame_) opponentFired_ = false;
  Announce(0, Filled(s_.Words.Translate(BRINEFALL_TEXT("Battle", "It's %1's turn.")), {OpponentInText()}));
  Announce(1, "");
  Player2Eval();
}

void BattleFlow::Player2Eval() {
  BattleState& state = s_.State;
  Announce(2, "");
  ComputerShotResult shot;
  if (networkGame_) {
    // The turn is announced; the shot itself may still be on its way.
    if (!remoteShot_) {
      awaitingRemoteShot_ = true;
      return;
    }
    shot.Row = remoteShot_->Row;
    shot.Column = remoteShot_->Column;
    remoteShot_.reset();
    opponentFired_ = true;
    shot.Result = EvaluateShot(state.PlayerGrid, shot.Row, shot.Column, true, state.Ships);
  } else {
    shot = ComputerShot(s_.Computer, state.PlayerGrid, state.Ships, s_.Random);
  }
  const char ship = state.PlayerGrid.at(shot.Row, shot.Column).Ship;
  s_.Controls.TellShot({2, shot.Row, shot.Column, shot.Result,
                        ship == ' ' ? std::nullopt : std::optional<ShipKind>(KindOfLetter(ship))});
  // The turn is told when it comes back after a pause, the sunk ship's explosion or a reaction of the
  // human's character to the hit (animations on); given back with the reply, it needs no word.
  turnHeld_ = shot.Result == 'S';
  switch (shot.Result) {
    case 'H':
      P1ShipHit(shot.Row, shot.Column);
      break;
    case 'M':
      P1ShipMiss(shot.Row, shot.Column);
      HumansTurn();
      break;
    default:
      P1ShipSunk(shot.Row, shot.Column);
      if (state.ComputerSinks == 5) {
        WinGame(2);
      } else if (s_.Controls.AnimationsOn()) {
        s_.Characters.GGDrownAnim();
      } else {
        HumansTurn();
      }
      break;
  }
  turnHeld_ = shot.Result != 'M' && !state.FireAllowed;
  Count(state.Counters.Score2);
  s_.Area.UpdateScreen();
  Keep(1);
}

void BattleFlow::Fire(int x, int y) {
  BattleState& state = s_.State;
  if (!state.FireAllowed) return;
  const AimedCell cell = FindCoord({x + kTargetGridCorner.X, y + kTargetGridCorner.Y});
  // Presses outside the grid's cells (its last pixel column or row) have no cell to fire at.
  if (!BoardGrid::OnBoard(cell.Row, cell.Column)) return;
  AimColumn = cell.Column;
  AimRow = cell.Row;
  if (state.ComputerGrid.at(cell.Row, cell.Column).Mark != ' ') {
    s_.Beeper.Beep();
    return;
  }
  SetFire(false);
  LastShotColumn = cell.Column;
  LastShotRow = cell.Row;
  state.AnnouncedPlayer = 1;
  const PictureSize size = s_.Area.SizeOf(Picture::HitMarker);
  const Rect marker{cell.Corner.X, cell.Corner.Y, size.Width, size.Height};
  if (networkGame_) {
    // The human's turn is spent: a reaction or the greeting that ends before the opponent's shot has been
    // played gives no second shot.
    opponentFired_ = false;
    shotInFlight_ = ShotInFlight{cell.Row, cell.Column, marker};
    if (remote_ != nullptr) remote_->SendShot(cell.Row, cell.Column);
    return;
  }
  const ShotResult result = EvaluateShot(state.ComputerGrid, cell.Row, cell.Column, false, state.Ships);
  ShowShot(cell.Row, cell.Column, marker, result,
           result == 'S' ? KindOfLetter(state.ComputerGrid.at(cell.Row, cell.Column).Ship) : -1);
}

void BattleFlow::ShowShot(int row, int column, const Rect& marker, ShotResult result, ShipKind kind) {
  BattleState& state = s_.State;
  s_.Controls.TellShot(
      {1, row, column, result, result == 'S' ? std::optional<ShipKind>(kind) : std::nullopt});
  if (result == 'H') {
    P2ShipHit(marker);
  } else if (result == 'M') {
    P2ShipMiss(marker);
  } else {
    P2ShipSunk(marker, kind);
  }
  const bool lastRow = row == 9;
  if (!(lastRow && result == 'H')) s_.Time.HandlePendingEvents();
  AimColumn = -1;
  AimRow = -1;
  s_.Area.UpdateScreen();
  if (lastRow) {
    s_.Area.DrawHitsMisses();
    s_.Area.RenderShips();
    s_.Area.UpdateScreen();
  }
  Count(state.Counters.Score1);
  // A sinking keeps the sunk ship's name on the second line.
  if (result != 'S') Announce(1, "");
  Keep(2);
}

void BattleFlow::P2ShipMiss(const Rect& marker) {
  BattleState& state = s_.State;
  state.AnnouncedPlayer = 1;
  Announce(0, s_.Words.Translate(BRINEFALL_TEXT("Battle", "You missed.")));
  Announce(1, "");
  Announce(2, "");
  Count(state.Counters.Misses1);
  s_.Area.StampPicture(marker, Picture::MissMarker);
  if (s_.Audio.SoundOn) {
    s_.Audio.SoundStop();
    s_.Audio.MediaPlayer3().Play();
  }
  s_.Area.UpdateScreen();
  s_.Time.WaitPumping(200);
  state.CurrentPlayer = 2;
}

void BattleFlow::P2ShipHit(const Rect& marker) {
  BattleState& state = s_.State;
  Announce(0, s_.Words.Translate(BRINEFALL_TEXT("Battle", "It's a hit!")));
  Announce(1, "");
  Announce(2, "");
  Count(state.Counters.Hits1);
  s_.Area.StampPicture(marker, Picture::HitMarker);
  s_.Area.UpdateScreen();
  if (s_.Audio.SoundOn) {
    s_.Audio.SoundStop();
    s_.Audio.MediaPlayer6().Play();
  }
  if (!s_.Controls.AnimationsOn()) {
    state.CurrentPlayer = 2;
    return;
  }
  s_.Characters.SetSmileVisible(1, true);
  int reaction = s_.Random.Random(5);
  if (reaction == state.LastBGReaction) ++reaction;
  state.LastBGReaction = reaction;
  switch (reaction) {
    case 0:
      s_.Characters.BGFallAnim();
      break;
    case 1:
      s_.Characters.BGRedAnim();
      break;
    case 2:
      s_.Characters.BGFearAnim();
      break;
    case 3:
      s_.Characters.BGCrackAnim();
      break;
    case 4:
      s_.Characters.BGVanishAnim();
      break;
    default:
      s_.Characters.SetSmileVisible(1, false);
      state.CurrentPlayer = 2;
      break;
  }
}

void BattleFlow::P2ShipSunk(const Rect& marker, ShipKind kind) {
  BattleState& state = s_.State;
  Announce(0, s_.Words.Translate(BRINEFALL_TEXT("Battle", "You've sunk a ship!")));
  Announce(1, s_.Words.Translate(kEnemyShipSunk[kind]));
  Announce(2, "");
  state.EnemySunk[kind] = true;
  ++state.Counters.Sinks1;
  Count(state.Counters.Hits1);
  if (s_.Audio.SoundOn) {
    s_.Audio.SoundStop();
    if (s_.Controls.AnimationsOn()) {
      s_.Audio.MediaPlayer6().Play();
    } else {
      s_.Audio.MyPlaySlot(22);
    }
  }
  ++state.HumanSinks;
  s_.Area.StampPicture(marker, Picture::HitMarker);
  if (state.HumanSinks == 5) {
    WinGame(1);
  } else if (s_.Controls.AnimationsOn()) {
    s_.Characters.BGDrownAnim();
  } else {
    state.CurrentPlayer = 2;
  }
}

void BattleFlow::StampHome(Picture picture, const MarkPlace& place) {
  const PictureSize size = s_.Area.SizeOf(picture);
  s_.Area.StampPicture({place.X, place.Y, size.Width - place.Shrink, size.Height - place.Shrink}, picture);
}

void BattleFlow::P1ShipMiss(int row, int column) {
  BattleState& state = s_.State;
  Announce(0, Filled(s_.Words.Translate(BRINEFALL_TEXT("Battle", "%1 missed.")), {OpponentInText()}));
  Count(state.Counters.Misses2);
  StampHome(Picture::MissMarker2, s_.Marks.Miss[row][column]);
  if (s_.Audio.SoundOn) {
    s_.Audio.SoundStop();
    s_.Audio.MediaPlayer3().Rewind();
    s_.Audio.MediaPlayer3().Play();
  }
  if (row < 9 && state.PlayerGrid.at(row + 1, column).Ship != ' ') s_.Area.RebuildScreen();
}

void BattleFlow::P1ShipHit(int row, int column) {
  BattleState& state = s_.State;
  Announce(0, Filled(s_.Words.Translate(BRINEFALL_TEXT("Battle", "%1 hits a ship!")), {OpponentInText()}));
  ++state.Ships[KindOfLetter(state.PlayerGrid.at(row, column).Ship)].Hits;
  Count(state.Counters.Hits2);
  StampHome(Picture::HitMarker2, s_.Marks.Hit[row][column]);
  if (s_.Audio.SoundOn) {
    s_.Audio.SoundStop();
    s_.Audio.MediaPlayer6().Play();
  }
  if (!s_.Controls.AnimationsOn()) {
    HumansTurn();
    return;
  }
  s_.Characters.SetSmileVisible(2, true);
  int reaction = s_.Random.Random(8);
  if (reaction == state.LastGGReaction) ++reaction;
  state.LastGGReaction = reaction;
  switch (reaction) {
    case 0:
      s_.Characters.GGFallAnim();
      break;
    case 1:
      s_.Characters.GGRedAnim(1);
      break;
    case 2:
      s_.Characters.GGFearAnim();
      break;
    case 3:
      s_.Characters.GGGreatAnim(1);
      break;
    case 4:
      s_.Characters.GGRedAnim(2);
      break;
    case 5:
      s_.Characters.GGGreatAnim(2 + s_.Random.Random(2));
      break;
    case 6:
      s_.Characters.GGSmashAnim();
      break;
    default:
      HumansTurn();
      s_.Characters.SetSmileVisible(2, false);
      break;
  }
}

void BattleFlow::P1ShipSunk(int row, int column) {
  BattleState& state = s_.State;
  Announce(0, Filled(s_.Words.Translate(BRINEFALL_TEXT("Battle", "%1 sunk a ship!")), {OpponentInText()}));
  const ShipKind kind = KindOfLetter(state.PlayerGrid.at(row, column).Ship);
  Announce(1, s_.Words.Translate(kOwnShipSunk[kind]));
  ++state.Ships[kind].Hits;
  Count(state.Counters.Hits2);
  ++state.ComputerSinks;
  Count(state.Counters.Sinks2);
  if (s_.Audio.SoundOn) {
    s_.Audio.SoundStop();
    s_.Audio.MediaPlayer6().Play();
  }
  s_.Time.WaitPumping(300);
  s_.Area.ShipExplode(kind);
  s_.Area.RebuildScreen();
  s_.Time.WaitPumping(1000);
}

void BattleFlow::WinGame(int winner) {
  BattleState& state = s_.State;
  // The game is over and the human's fleet is no secret any more.
  s_.Dialogs.LearnPlacement();
  SetFire(false);
  s_.Audio.MediaPlayer2().Stop();
  state.GameState = 0;
  s_.Area.UpdateScreen();
  s_.Controls.SetCommandsEnabled(false);
  s_.Controls.SetBusyCursor(true);
  // Each pause may see the main window closed; the finale then stops where it is.
  if (ClosedDuringWait(800)) return;
  s_.Controls.Erase();
  if (winner == 1) {
    s_.Characters.Scream(2);
    if (ClosedDuringWait(800)) return;
    s_.Characters.BGExplAnim();
    Announce(2, s_.Words.Translate(BRINEFALL_TEXT("Battle", "Congratulations!  You win!!!")));
  } else {
    s_.Characters.Scream(1);
    if (ClosedDuringWait(800)) return;
    s_.Characters.GGExplAnim();
    Announce(2, s_.Words.Translate(BRINEFALL_TEXT("Battle", "You die a pitiful death.")));
  }
  s_.Controls.TellMessageLines();
}

void BattleFlow::HumansTurn() {
  // A reaction that ends before the remote opponent has fired (the greeting) gives the human nothing.
  if (networkGame_ && !opponentFired_) return;
  s_.State.CurrentPlayer = 1;
  // A reaction may end after the game did; a finished game gives nobody a shot.
  if (s_.State.GameState != 5 || s_.State.FireAllowed) return;
  const bool held = turnHeld_;
  SetFire(true);
  if (held) s_.Controls.TellTurnBack();
}

void BattleFlow::ComputersTurn() {
  s_.State.CurrentPlayer = 2;
}

void BattleFlow::GameOverSequence(bool humanWon) {
  Sound& audio = s_.Audio;
  // Closing the main window during any pause ends the game there: nothing more is shown or asked.
  if (audio.SoundOn) {
    if (humanWon) {
      if (ClosedDuringWait(6000)) return;
    } else {
      s_.Area.ShowPlayerShips();
      if (s_.Controls.Closing()) return;
    }
    audio.MediaPlayer1().Open("sounds/flag2.wav");
  }
  s_.Controls.SetGameLabelVisible(true);
  if (audio.SoundOn) {
    audio.MediaPlayer1().Play();
    if (ClosedDuringWait(600)) return;
  }
  s_.Controls.SetOverLabelVisible(true);
  if (audio.SoundOn) audio.MediaPlayer1().Play();
  s_.Controls.SetBusyCursor(false);
  s_.Time.HandlePendingEvents();
  if (s_.Controls.Closing()) return;
  // A game against another player is no score against the computer: no promotion, no high score.
  if (humanWon && !networkGame_) {
    s_.Dialogs.CheckOfficerInc(s_.State.Counters.Score1);
    s_.Dialogs.CheckHighScore(s_.State.Counters.Score1);
  }
  s_.Controls.SetCommandsEnabled(true);
  s_.Characters.ResetExplosions();
}

void BattleFlow::RequestRemoteGame(RemoteOpponent& remote, int firstPlayer) {
  remote_ = &remote;
  shotInFlight_.reset();
  remoteShot_.reset();
  awaitingRemoteShot_ = false;
  s_.State.FirstPlayer = firstPlayer;
  s_.State.GameStartRequested = true;
}

void BattleFlow::RemoteAnswer(ShotResult result, ShipKind kind) {
  if (!shotInFlight_ || s_.State.GameState != 5) return;
  const ShotInFlight shot = *shotInFlight_;
  shotInFlight_.reset();
  s_.State.ComputerGrid.at(shot.Row, shot.Column).Mark = result == 'M' ? 'M' : 'H';
  ShowShot(shot.Row, shot.Column, shot.Marker, result, kind);
}

void BattleFlow::RemoteShot(int row, int column) {
  // It may come while this copy still starts the game (the bugle, the grids): it waits all the same.
  if (remote_ == nullptr || remoteShot_) return;
  remoteShot_ = RemoteCell{row, column};
}

void BattleFlow::RemoteFleet(const BoardGrid& fleet) {
  if (!networkGame_) return;
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column)
      s_.State.ComputerGrid.at(row, column).Ship = fleet.at(row, column).Ship;
}

void BattleFlow::RemoteGameEnded() {
  remote_ = nullptr;
  shotInFlight_.reset();
  remoteShot_.reset();
  awaitingRemoteShot_ = false;
  if (!networkGame_ || s_.State.GameState != 5) return;
  SetFire(false);
  s_.Audio.MediaPlayer2().Stop();
  s_.State.GameState = 0;
}

}  // namespace brinefall
