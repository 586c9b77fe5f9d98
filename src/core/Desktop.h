#pragma once
// Small interfaces for the desktop services that the game logic asks for: the millisecond clock and the
// two kinds of wait, message boxes, the system beep and the help viewer. The Qt layer implements them;
// tests use recording fakes, so game logic runs without a display and waits cost no time.

#include <cstdint>
#include <functional>
#include <string>

namespace brinefall {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; wraps around. Elapsed time is the unsigned difference.
  virtual std::uint32_t TickCount() = 0;
  // Waits until more than `ms` milliseconds have passed while window events go on being handled
  // (repaints, menus, animation timers). Returns early when the application is terminating.
  virtual void WaitPumping(std::uint32_t ms) = 0;
  // Waits the same way but handles no events: the window freezes. Returns early when terminating.
  virtual void WaitBlocking(std::uint32_t ms) = 0;
  // Handles the pending window events once and returns.
  virtual void HandlePendingEvents() = 0;
};

// Modal message boxes with the game's exact texts. Titles are the platform's choice.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Information(const std::string& text) = 0;
  virtual void Error(const std::string& text) = 0;
  // Yes and No; only Yes answers true.
  virtual bool Confirm(const std::string& text) = 0;
  // Yes and No before a step that destroys the player's records: No is the default button, so a reflex
  // Enter keeps them.
  virtual bool ConfirmLoss(const std::string& text) = 0;
  // OK and Cancel before a step that gives up work in hand; OK answers true. Cancel is the default
  // button, so a reflex Enter goes back to the work.
  virtual bool WarningOkCancel(const std::string& text) = 0;
  // Another copy of the game holds the lock of the records' folder. `tryTake` takes it if it is free,
  // without waiting. Answers true once it has been taken; false leaves the caller to wait for it in
  // silence, which is all that a desktop without a clock can do. A desktop with one says on screen, while
  // the wait lasts, that the game waits, so that a player never meets a window frozen without a word.
  virtual bool WaitForRecords(const std::function<bool()>& tryTake) {
    (void)tryTake;
    return false;
  }
};

class SystemBeep {
 public:
  virtual ~SystemBeep() = default;
  virtual void Beep() = 0;
};

// Help topics: 1 main window, 7 players, 8 ship placement, 9 start of game, 12 high scores, 13 network
// game; besides them the contents and the keys of the whole game.
inline constexpr int kHelpContentsTopic = 0;
inline constexpr int kHelpKeysTopic = 20;
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void ShowTopic(int context) = 0;
};

}  // namespace brinefall
