#include "protocol/NetworkGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "core/StdRandom.h"
#include "protocol/SessionLink.h"
#include "support/Fakes.h"
#include "support/Fleets.h"

namespace brinefall::protocol {
namespace {

using testing::kHost;
using testing::kJoiner;

struct QuietArea : PlayArea {
  int reveals = 0;
  PictureSize SizeOf(Picture) override { return {24, 21}; }
  void StampPicture(const Rect&, Picture) override {}
  void UpdateScreen() override {}
  void RenderShips() override {}
  void RebuildScreen() override {}
  void DrawHitsMisses() override {}
  void MakeGrid(int, int) override {}
  void ShowPlayerShips() override { ++reveals; }
  void ReloadBackdrop() override {}
  void CaptureBackdrop() override {}
  void ShipExplode(ShipKind) override {}
};

struct Controls : MainControls {
  std::string lines[5];
  std::vector<std::string> history;  // every text put on line 0
  std::vector<ShotNews> shots;
  ScoreCounters counters;
  bool fireCursor = false, commandsEnabled = true, gameLabel = false, overLabel = false, animations = true;
  void SetMessageLine(int line, const std::string& text) override {
    lines[line] = text;
    if (line == 0) history.push_back(text);
  }
  void Erase() override {
    for (auto& line : lines) line.clear();
  }
  void TellShot(const ShotNews& shot) override { shots.push_back(shot); }
  void TellMessageLines() override {}
  void TellTurnBack() override {}
  void ShowCounters(const ScoreCounters& c) override { counters = c; }
  void SetFireCursor(bool fire) override { fireCursor = fire; }
  void SetBusyCursor(bool) override {}
  void SetHelpEnabled(bool) override {}
  void EnableProfile() override {}
  void SetCommandsEnabled(bool e) override { commandsEnabled = e; }
  void ShowPlayers(const Players&) override {}
  void SetGameLabelVisible(bool v) override { gameLabel = v; }
  void SetOverLabelVisible(bool v) override { overLabel = v; }
  bool AnimationsOn() override { return animations; }
  bool WindowActive() override { return true; }
  bool Closing() override { return false; }
  void CloseWindow() override {}
};

// Each reaction ends on the next pass of the main loop and hands back what the window's animation check
// would: the turn (given only where it changes), or GAME OVER after an explosion. The greeting's talk ends
// as the human's reactions do.
struct Characters : CharacterAnimations {
  TurnControl* turns = nullptr;
  const BattleState* state = nullptr;
  std::deque<std::function<void()>> ending;
  std::vector<std::string> calls;
  void Then(const char* name, std::function<void()> end) {
    calls.push_back(name);
    ending.push_back(std::move(end));
  }
  void ToHuman(const char* name) {
    Then(name, [this] {
      if (state->CurrentPlayer != 1) turns->HumansTurn();
    });
  }
  void ToOpponent(const char* name) {
    Then(name, [this] {
      if (state->CurrentPlayer != 2) turns->ComputersTurn();
    });
  }
  void HideAll() override {}
  void ShowAll() override {}
  void HideAll2() override {}
  void ShowAll2() override {}
  void SetSmileVisible(int, bool) override {}
  void Scream(int) override {}
  void ResetExplosions() override {}
  void GGTalk2Anim() override { ToHuman("GGTalk2"); }
  void GGFallAnim() override { ToHuman("GGFall"); }
  void GGRedAnim(int) override { ToHuman("GGRed"); }
  void GGFearAnim() override { ToHuman("GGFear"); }
  void GGGreatAnim(int) override { ToHuman("GGGreat"); }
  void GGSmashAnim() override { ToHuman("GGSmash"); }
  void GGDrownAnim() override { ToHuman("GGDrown"); }
  void GGExplAnim() override {
    Then("GGExpl", [this] { turns->GameOverSequence(false); });
  }
  void BGFallAnim() override { ToOpponent("BGFall"); }
  void BGRedAnim() override { ToOpponent("BGRed"); }
  void BGFearAnim() override { ToOpponent("BGFear"); }
  void BGCrackAnim() override { ToOpponent("BGCrack"); }
  void BGVanishAnim() override { ToOpponent("BGVanish"); }
  void BGDrownAnim() override { ToOpponent("BGDrown"); }
  void BGExplAnim() override {
    Then("BGExpl", [this] { turns->GameOverSequence(true); });
  }
};

struct Dialogs : GameDialogs {
  std::vector<std::string> calls;
  void ShowPlayerDialog() override {}
  void ShowShipPlacement() override {}
  void ShowCountryForm() override {}
  void LoadGameShipPictures() override {}
  void CheckOfficerInc(int score) override { calls.push_back("promotion " + std::to_string(score)); }
  void CheckHighScore(int score) override { calls.push_back("high score " + std::to_string(score)); }
  void LoadPlacementHabits() override {}
  void LearnPlacement() override {}
};

struct Outbox : Stream {
  Bytes bytes;
  bool closed = false;
  void Write(const Bytes& b) override { bytes.insert(bytes.end(), b.begin(), b.end()); }
  void Close() override { closed = true; }
};

struct Listener : SessionListener {
  std::vector<Event> events;
  void OnEvent(const Event& event) override { events.push_back(event); }
  template <typename T>
  const T* Last() const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (const T* e = std::get_if<T>(&*it)) return e;
    return nullptr;
  }
};

// One machine: the battle flow with its fakes, its session and the network game joining them. Its
// pumping waits deliver what the other machine sent, as the event loop would.
struct Copy {
  Copy(Role role, Players players, std::function<void()> deliver, testing::ManualClock& sessionClock,
       std::uint8_t seed)
      : sides(std::move(players)),
        random(seed),
        clock(std::move(deliver)),
        secure(seed),
        session(role, {sides.HumanName, sides.HumanRank, sides.HumanCountry}, secure, sessionClock,
                brinefall::testing::kEnglish) {
    brinefall::testing::PlaceFleetInRows(state);
    characters.turns = &flow;
    characters.state = &state;
  }

  BattleState state;
  Players sides;
  ComputerOpponent computer;
  brinefall::testing::FakeSound sound;
  StdRandom random;
  brinefall::testing::FakeClock clock;
  brinefall::testing::FakeMessageBoxes boxes;
  brinefall::testing::CountingBeep beep;
  QuietArea area;
  Controls controls;
  Characters characters;
  Dialogs dialogs;
  MarkPlaces marks = BuildMarkPlaces();
  BattleFlow flow{{state, sides, computer, sound.sound, random, clock, brinefall::testing::kEnglish, boxes,
                   beep, area, controls, characters, dialogs, marks}};
  testing::CountingRandom secure;
  Session session;
  Outbox outbox;
  Listener listener;
  NetworkGame game{session, outbox, flow, listener};

  // One pass of the main loop: reactions that have run their course end, then the battle steps.
  void Pass() {
    if (!characters.ending.empty()) {
      auto end = std::move(characters.ending.front());
      characters.ending.pop_front();
      end();
    }
    flow.BattleSteps();
  }
  // Fires at the next cell not yet fired at, row by row from the top left.
  void FireNext() {
    for (int cell = 0; cell < kBoardSize * kBoardSize; ++cell) {
      if (state.ComputerGrid.at(cell / kBoardSize, cell % kBoardSize).Mark != ' ') continue;
      flow.Fire(25 * (cell % kBoardSize) + 10, 22 * (cell / kBoardSize) + 10);
      return;
    }
  }
};

struct TwoMachines {
  testing::ManualClock sessionClock;
  Copy host{Role::Host,
            {"Hanna", "Norway", "Captain", "Jonas", "Chile", 6, 2, false},
            [this] { Deliver(); },
            sessionClock,
            1};
  Copy joiner{Role::Joiner,
              {"Jonas", "Chile", "Cadet", "Hanna", "Norway", 2, 6, false},
              [this] { Deliver(); },
              sessionClock,
              101};
  bool delivering = false;

  // Moves what each copy wrote to the other, until nothing is on its way.
  void Deliver() {
    if (delivering) return;
    delivering = true;
    for (int round = 0; round < 100 && (!host.outbox.bytes.empty() || !joiner.outbox.bytes.empty());
         ++round) {
      for (auto [from, to] : {std::pair{&host, &joiner}, std::pair{&joiner, &host}}) {
        const Bytes bytes = std::move(from->outbox.bytes);
        from->outbox.bytes.clear();
        if (!bytes.empty()) to->game.Handle(to->session.Receive(bytes));
      }
    }
    delivering = false;
  }

  // Connects, confirms the code and commits both fleets as placed.
  void Start(FirstTurnChoice first) {
    for (Copy* copy : {&host, &joiner}) {
      copy->state.GameState = 5;
      copy->game.Handle(copy->session.Start());
    }
    Deliver();
    for (Copy* copy : {&host, &joiner}) copy->game.Handle(copy->session.ConfirmCode(true));
    Deliver();
    for (Copy* copy : {&host, &joiner})
      copy->game.Handle(copy->session.CommitFleet(*FleetOfGrid(copy->state.PlayerGrid), first));
    Deliver();
  }

  // Main-loop passes on both machines; whoever may fire does, a second after the last pass (the pace of
  // a game's waits and a player's clicks).
  void Play(int passes = 5000) {
    for (int pass = 0; pass < passes; ++pass) {
      sessionClock.now += 1000;
      for (Copy* copy : {&host, &joiner}) {
        copy->Pass();
        Deliver();
        if (copy->state.FireAllowed) copy->FireNext();
        Deliver();
      }
      if (host.session.CurrentPhase() >= Session::Phase::Over &&
          joiner.session.CurrentPhase() >= Session::Phase::Over && host.characters.ending.empty() &&
          joiner.characters.ending.empty())
        return;
    }
  }
};

bool Saw(const Controls& controls, const std::string& line) {
  return std::find(controls.history.begin(), controls.history.end(), line) != controls.history.end();
}

// Two machines play a whole game through their sessions: each shows the other as its opponent, with the
// same messages, counters and GAME OVER as against the computer, each mirroring the other's counters; the
// winner is neither promoted nor offered the high scores, and both learn that the game was fair.
TEST(NetworkGame, TwoMachinesPlayAWholeGame) {
  for (const bool animations : {true, false}) {
    TwoMachines m;
    m.host.controls.animations = animations;
    m.joiner.controls.animations = animations;
    m.Start(FirstTurnChoice::Host);
    m.Play();
    ASSERT_TRUE(m.host.listener.Last<PlayedFair>()) << animations;
    ASSERT_TRUE(m.joiner.listener.Last<PlayedFair>()) << animations;
    // The host fires first at the same fleet: it sinks the last ship first.
    EXPECT_TRUE(m.host.listener.Last<PlayedFair>()->LocalWon);
    EXPECT_EQ(m.host.controls.lines[2], "Congratulations!  You win!!!");
    EXPECT_EQ(m.joiner.controls.lines[2], "You die a pitiful death.");
    EXPECT_TRUE(m.host.controls.overLabel && m.joiner.controls.overLabel);
    EXPECT_TRUE(Saw(m.host.controls, "It's Jonas's turn."));
    EXPECT_TRUE(Saw(m.host.controls, "Jonas sunk a ship!"));
    EXPECT_TRUE(Saw(m.joiner.controls, "It's Hanna's turn."));
    EXPECT_TRUE(Saw(m.joiner.controls, "Hanna hits a ship!"));
    const ScoreCounters& h = m.host.state.Counters;
    const ScoreCounters& j = m.joiner.state.Counters;
    EXPECT_EQ(h.Sinks1, 5);
    EXPECT_EQ(h.Hits1, 17);
    EXPECT_EQ(j.Sinks1, 4);
    EXPECT_EQ(h.Score1, j.Score2);
    EXPECT_EQ(h.Hits1, j.Hits2);
    EXPECT_EQ(h.Misses1, j.Misses2);
    EXPECT_EQ(h.Score2, j.Score1);
    EXPECT_EQ(h.Score1, j.Score1 + 1);
    EXPECT_TRUE(m.host.dialogs.calls.empty());
    // The loser's board shows where the winner's unhit ships lay.
    EXPECT_EQ(m.joiner.state.ComputerGrid.at(8, 0).Ship, 'D');
    EXPECT_TRUE(m.host.flow.NetworkGame());
  }
}

// The joiner told that it fires first fires first: the host's greeting ends without giving the host the
// turn, the host waits for the joiner's shot, answers it at once and plays it on its next pass.
TEST(NetworkGame, TheFirstTurnIsTheOneBothWereTold) {
  TwoMachines m;
  m.host.controls.animations = false;
  m.joiner.controls.animations = false;
  m.Start(FirstTurnChoice::Joiner);
  for (int pass = 0; pass < 3; ++pass) {
    m.host.Pass();
    m.joiner.Pass();
  }
  EXPECT_TRUE(m.joiner.state.FireAllowed);
  EXPECT_FALSE(m.host.state.FireAllowed);
  EXPECT_EQ(m.host.controls.lines[0], "It's Jonas's turn.");
  m.joiner.FireNext();
  m.Deliver();
  EXPECT_EQ(m.joiner.controls.lines[0], "It's a hit!");
  m.host.Pass();
  EXPECT_TRUE(Saw(m.host.controls, "Jonas hits a ship!"));
  EXPECT_EQ(m.host.state.PlayerGrid.at(0, 0).Mark, 'H');
}

// The other player leaving ends the game in progress without a result: nobody may fire any more.
TEST(NetworkGame, TheOtherLeavingEndsTheGame) {
  TwoMachines m;
  m.host.controls.animations = false;
  m.joiner.controls.animations = false;
  m.Start(FirstTurnChoice::Host);
  m.Play(20);
  ASSERT_EQ(m.host.state.GameState, 5);
  m.joiner.flow.New1Click();
  m.Deliver();
  EXPECT_EQ(m.joiner.boxes.shown.front(), "confirm: Are you sure you want to start a new game?");
  ASSERT_TRUE(m.host.listener.Last<SessionEnded>());
  EXPECT_EQ(m.host.listener.Last<SessionEnded>()->Reason, EndReason::PeerLeft);
  EXPECT_EQ(m.host.state.GameState, 0);
  EXPECT_FALSE(m.host.state.FireAllowed);
  EXPECT_FALSE(m.host.controls.fireCursor);
  EXPECT_TRUE(m.host.dialogs.calls.empty());
}

}  // namespace
}  // namespace brinefall::protocol
