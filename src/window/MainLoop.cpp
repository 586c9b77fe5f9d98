#include "window/MainLoop.h"

#include <vector>

namespace brinefall {
namespace {

// What the steps of a pass act on.
struct PassView {
  bool startRequested;
  int gameState;
  bool fireAllowed;
  int currentPlayer;
  int announcedPlayer;
  bool idleRunning;
  std::vector<int> frames;
  bool operator==(const PassView&) const = default;
};

PassView View(const MainLoopParts& parts) {
  const BattleState& s = parts.State;
  return {s.GameStartRequested,  s.GameState,       s.FireAllowed,
          s.CurrentPlayer,       s.AnnouncedPlayer, parts.Figures.IdleAnimRunning(),
          parts.Figures.Frames()};
}

bool IdleAnimationMayStart(const MainLoopParts& parts) {
  return parts.State.FireAllowed && !parts.Figures.IdleAnimRunning();
}

}  // namespace

bool RunMainLoopPass(MainLoopParts parts) {
  if (parts.Controls.Closing()) return false;
  const PassView before = View(parts);
  parts.Flow.BattleSteps();
  if (parts.Controls.Closing()) return false;
  if (IdleAnimationMayStart(parts)) {
    parts.Figures.RandomAnim();
  } else {
    parts.Figures.ForgetIdleMoment();
  }
  parts.Figures.CheckAnim();
  if (parts.Controls.Closing()) return false;
  if (parts.Figures.IdleAnimRunning()) parts.Figures.CheckRandAnim();
  return !(View(parts) == before);
}

int MsUntilPassDue(const MainLoopParts& parts, Clock& clock) {
  if (!IdleAnimationMayStart(parts)) return -1;
  const auto moment = parts.Figures.IdleMoment();
  if (!moment) return 0;
  const auto left = static_cast<std::int32_t>(*moment - clock.TickCount());
  return left > 0 ? left : 0;
}

}  // namespace brinefall
