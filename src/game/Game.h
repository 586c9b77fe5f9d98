#pragma once
// The whole program in one object: the game's shared state and every window, created in the game's
// order and wired together. main gives it the real desktop services; end-to-end tests give it fakes
// and a temporary working folder, and drive the very same windows.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/BattleFlow.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "core/Targeting.h"
#include "core/Wording.h"
#include "game/GameKeeper.h"
#include "game/NetworkPlay.h"
#include "platform/Announcer.h"
#include "platform/HeldKeys.h"
#include "platform/HelpWindow.h"
#include "platform/Pictures.h"
#include "players/FlagForm.h"
#include "players/HighScoreForm.h"
#include "players/NameDlg.h"
#include "players/PlayerDialog.h"
#include "players/PlayerProfileDlg.h"
#include "reference/AboutBox.h"
#include "reference/TechNoteDlg.h"
#include "setup/DifficultyDlg.h"
#include "setup/ShipPlaceDlg.h"
#include "window/Characters.h"
#include "window/DialogChain.h"
#include "window/GameAccessibility.h"
#include "window/MainWindow.h"
#include "window/SoundDialog.h"

namespace brinefall {

struct GameEnvironment {
  std::filesystem::path DataFolder;  // support/, sounds/, help/
  std::filesystem::path WorkFolder;  // Players.txt, badguys.txt, highscr.txt
  Clock& Time;
  RandomSource& Random;
  const Translator& Words;
  MessageBoxes& Boxes;
  SystemBeep& Beeper;
  SoundChannels Channels;
  // Handles pending events, then sleeps until the next event or at most the given milliseconds.
  std::function<void(int)> WaitForEvents;
  // Makes every running wait return: the program is closing.
  std::function<void()> Terminate;
  // An information box with its top-left corner at a screen position.
  std::function<void(const std::string&, int, int)> PositionedBox;
};

// A window built when it is first needed, then kept for the rest of the run: building every dialog
// before the main window shows would only delay it.
template <typename Window>
class OnFirstUse {
 public:
  explicit OnFirstUse(std::function<std::unique_ptr<Window>()> build) : build_(std::move(build)) {}
  Window& operator*() {
    if (!built_) built_ = build_();
    return *built_;
  }
  Window* operator->() { return &**this; }
  // The window if it has been built; nothing is built by asking.
  Window* IfBuilt() const { return built_.get(); }

 private:
  std::function<std::unique_ptr<Window>()> build_;
  std::unique_ptr<Window> built_;
};

// Names the program for the desktop. It sets no display name, which the platform would append to every
// window's title: each window and box shows exactly its own caption.
void NameApplication();

class Game {
  // First, since every member below is built from it.
  GameEnvironment env_;
  // Before any window: how assistive technology sees the game's own controls.
  GameAccessibility accessibility_;
  // A held Enter, Space or Escape acts once in every window of the game.
  HeldKeyFilter heldKeys_;

 public:
  explicit Game(GameEnvironment environment);

  // Runs the main window's creation and shows it; its first showing starts the main loop.
  void Start();

  GameEnvironment& Environment() { return env_; }
  BattleState State;
  Players Sides;
  ComputerOpponent Computer;
  Sound Audio;
  PictureLoader Loader;
  // The one way the game tells a screen reader news.
  Announcer News;
  MainWindow Window;
  Characters Figures;
  // The country window is built at once: it reads its world picture, whose problems the start reports.
  OnFirstUse<HelpWindow> Help;
  OnFirstUse<THighScoreForm> HighScoreForm;
  OnFirstUse<TPlayerProfileDlg> ProfileDlg;
  OnFirstUse<TTechNoteDlg> TechNoteDlg;
  TFlagForm FlagForm;
  OnFirstUse<TNameDlg> NameDlg;
  OnFirstUse<TPlayerDialog> PlayerDialog;
  OnFirstUse<TAboutBox> AboutBox;
  OnFirstUse<TSoundDlg> SoundDlg;
  OnFirstUse<TDifficultyDlg> DifficultyDlg;
  OnFirstUse<TShipPlaceDlg> ShipPlaceDlg;
  DialogChain Chain;
  BattleFlow Flow;
  GameKeeper Keeper;
  NetworkPlay Network;

  // The game kept from an earlier run, offered back: a win cut short gets its results, a game in
  // progress is resumed if the player says so, and is given up otherwise.
  void OfferKeptGame();

 private:
  void WireChain();
  void WireCommands();
  // Every opening of the ship placement: a new game's (the game in progress is given up) or a resumed one.
  void RunShipPlacement();
  void Restore(const SavedGame& kept);
  bool resumingPlacement_ = false;
  // The ship placement of a game against the computer is open (a network game's is not kept).
  bool placingAgainstComputer_ = false;
  // The Players dialog is open for a network game: the choice ends with the player, not with the
  // opponent's country and the placement of a game against the computer.
  bool choosingForNetwork_ = false;
};

}  // namespace brinefall
