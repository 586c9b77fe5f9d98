#pragma once
// One side of a network game played by a script over a real link: it says the codes match, commits a
// fixed fleet, and on its turn fires at the next cell in reading order, a pause after each turn. Every
// event is logged with the wall-clock time, so two programs' logs can be laid side by side.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "network/SessionDriver.h"

namespace brinefall::testing {

inline std::int64_t WallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class ScriptedPlayer : public QObject {
 public:
  ScriptedPlayer(std::string name, FleetSpans fleet, SessionDriver& driver, int pauseMs, bool print = false)
      : name_(std::move(name)), fleet_(fleet), driver_(driver), print_(print) {
    pause_.setSingleShot(true);
    pause_.setInterval(pauseMs);
    connect(&pause_, &QTimer::timeout, this, &ScriptedPlayer::FireIfMyTurn);
  }

  void Begin(protocol::Role role, protocol::FirstTurnChoice first = protocol::FirstTurnChoice::Draw) {
    first_ = first;
    driver_.Begin(role, {name_, "Captain", "Canada"},
                  [this](protocol::Steps steps) { Handle(std::move(steps)); });
  }

  std::string code;
  std::optional<protocol::SessionEnded> ended;
  std::optional<bool> fairWin;  // set by PlayedFair: whether this side won
  int interruptions = 0;
  int resumptions = 0;
  int shotsFired = 0;
  // Called before each shot: a test clock moves on by a player's thinking time.
  std::function<void()> beforeShot;
  // Sees the bytes before they go out, and may change them: a cheating copy.
  std::function<void(protocol::Bytes&)> rewrite;

 private:
  void Log(const std::string& what) {
    if (print_) std::printf("%lld %s %s\n", static_cast<long long>(WallMs()), name_.c_str(), what.c_str());
    std::fflush(stdout);
  }

  void Handle(protocol::Steps steps) {
    if (rewrite) rewrite(steps.Outgoing);
    driver_.Write(steps.Outgoing);
    if (steps.CloseStream) driver_.Close();
    for (const protocol::Event& event : steps.Events) std::visit([this](const auto& e) { On(e); }, event);
  }

  void On(const protocol::CodeReady& ready) {
    code = driver_.Code(ready);
    Log("code " + code);
    driver_.Run(driver_.Current()->ConfirmCode(true));
  }
  void On(const protocol::PlacementOpen&) {
    Log("placing");
    driver_.Run(driver_.Current()->CommitFleet(fleet_, first_));
  }
  void On(const protocol::BattleBegins& begins) {
    Log(begins.LocalFirst ? "battle first" : "battle second");
    pause_.start();
  }
  void On(const protocol::ShotAnswered&) { pause_.start(); }
  void On(const protocol::ShotReceived&) { pause_.start(); }
  void On(const protocol::GameDecided& decided) { Log(decided.LocalWon ? "decided won" : "decided lost"); }
  void On(const protocol::PlayedFair& fair) {
    fairWin = fair.LocalWon;
    Log("fair");
  }
  void On(const protocol::ConnectionInterrupted& why) {
    ++interruptions;
    Log("interrupted " + why.Why);
  }
  void On(const protocol::ConnectionResumed&) {
    ++resumptions;
    Log("resumed");
    pause_.start();
  }
  void On(const protocol::SessionEnded& end) {
    ended = end;
    Log("ended " + std::to_string(static_cast<int>(end.Reason)) + " " + end.Text);
  }
  template <typename Other>
  void On(const Other&) {}

  void FireIfMyTurn() {
    protocol::Session* session = driver_.Current();
    if (!session || !session->LocalTurn() || next_ >= 100) return;
    if (beforeShot) beforeShot();
    const int cell = next_++;
    ++shotsFired;
    driver_.Run(session->Shoot(cell / 10, cell % 10));
  }

  std::string name_;
  FleetSpans fleet_;
  SessionDriver& driver_;
  bool print_;
  protocol::FirstTurnChoice first_ = protocol::FirstTurnChoice::Draw;
  QTimer pause_;
  int next_ = 0;
};

}  // namespace brinefall::testing
