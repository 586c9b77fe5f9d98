#pragma once
// Plays the whole game as a player does, through the real windows: the Game object with every dialog,
// offscreen, on a test clock, with a seeded random source and real text files in a temporary folder.
// The main loop's passes are run here, one at a time, with the characters' animations stepped frame by
// frame instead of waiting for their timers. Modal dialogs run their own event loops: a polling timer
// finds the open one and answers it, either as the `Plan` says (the autopilot) or at random (the
// monkey).

#include <QPointer>
#include <QRect>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/StdRandom.h"
#include "game/Game.h"
#include "support/Fakes.h"

class QWidget;

namespace brinefall::testing {

// The game's own random generator, seeded; reseeding "from the clock" takes the next of a fixed
// series, so a whole game is the same on every run.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : seed_(seed), random_(seed) {}
  int Random(int n) override { return random_.Random(n); }
  void Randomize() override { random_.Seed(++seed_ * 7919); }
  std::string SavedState() const override { return random_.SavedState(); }
  bool RestoreState(const std::string& text) override { return random_.RestoreState(text); }

 private:
  std::uint64_t seed_;
  StdRandom random_;
};

// How the autopilot answers the dialogs of the new-game chain and the others.
struct Plan {
  std::string NewName = "Sam";  // typed into the name dialog when the Players dialog picks "New Player"
  int PlayerRow = 0;            // the Players dialog's row: 0 "New Player", 1.. the roster
  int OwnCountry = 10;          // Japan
  int OpponentCountry = 4;      // Cuba
  int Level = 2;
  bool HumanFirst = true;  // OK in the start-of-game dialog; Cancel lets the computer fire first
  bool SoundOn = true;     // what the Sounds dialog is set to
  bool ByKeys = false;     // every answer and every shot given with key presses only
};

// What the autopilot met, one entry per showing: "Players", "Name", "Countries", "Placement", "Start",
// "High Scores", "Sounds", or the window title of any other.
using DialogLog = std::vector<std::string>;

class GameDriver {
 public:
  // The game speaks as `words` says (English by default).
  explicit GameDriver(std::uint64_t seed = 1, const Translator& words = kEnglish);
  ~GameDriver();

  // Creates the game with every window and shows it; the text files already written stay.
  void Start();
  Game& G() { return *game_; }
  std::string WorkFile(const std::string& name) const;
  void WriteWorkFile(const std::string& name, const std::string& bytes) const;
  bool HasWorkFile(const std::string& name) const;

  // One pass of the main loop: events, one frame of every playing animation, 10 ms of the clock, then
  // the battle steps and the animation checks.
  void Pass();
  // Runs passes until `done` holds; false when it did not within `maxPasses`.
  bool RunUntil(const std::function<bool()>& done, int maxPasses = 20000);

  // Commands as the player gives them: the New Game button, the menus, the Exit button.
  void ClickNew();
  void ClickButton(const char* name);
  void TriggerMenu(const char* name);
  void SetSound(bool on);  // through Options > Sound...
  void SetAnimations(bool on);
  // A key press as the window system delivers it: to the focused control of the active window.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1);
  // Game > New from the keyboard: the menu's access keys.
  void KeyNew();

  // The human's shot at a cell of the target grid, once the fire cursor is up. False when the game
  // ended before the human could fire.
  bool FireAt(int row, int column);
  // A mouse press on the target grid at the cell, whatever the cursor.
  void ClickCell(int row, int column);
  // The arrows bring the target grid's aim to the cell, and Enter fires.
  void KeyFireAt(int row, int column);
  // Plays the game to its end: firing at every ship cell (after `missesFirst` misses) to win, or at
  // water and at every ship cell but one to lose. Returns when GAME OVER shows and the commands are
  // enabled again and the finale's animations have settled.
  bool PlayToWin(int missesFirst = 0);
  bool PlayToLose();
  // The game up to the last shot, before the finale.
  bool PlayUntilWon(int missesFirst = 0);
  bool PlayUntilLost();
  bool WaitForGameOver();
  // The game has started and the first turn has been given.
  bool WaitForFirstTurn();

  bool GameOverShown();
  bool CommandsEnabled();
  bool FireCursorShown();
  // The eight counters as their labels show them: Sinks1, Hits1, Misses1, Score1, then side 2.
  std::vector<int> Counters();

  // The dialogs are answered by the plan, by the monkey, or not at all (a test answers them itself).
  enum class Answering { Plan, Monkey, None };
  void SetAnswering(Answering answering) { answering_ = answering; }
  // One random input event into `target` (a click, a right click, a drag, a move or a key) at a point of
  // `area` outside `avoid`, drawn from `random`.
  static void RandomInput(QWidget& target, StdRandom& random, const QRect& area, const QRect& avoid = {});
  int MonkeyDialogEvents() const { return monkeyEvents_; }
  // Closes every open dialog, innermost first, as its close box does.
  static void CloseDialogs();

  Plan plan;
  DialogLog dialogs;
  const Translator& words;
  FakeClock clock;
  SeededRandom random;
  FakeMessageBoxes boxes;
  CountingBeep beep;
  RecordingChannel mediaPlayer1, mediaPlayer2, mediaPlayer3, mediaPlayer6;
  RecordingSystemSound systemSound;
  std::vector<std::string> positionedBoxes;
  StdRandom monkeyRandom{99};

 private:
  void Poll();
  void Answer(QWidget* dialog);
  void AnswerByPlan(QWidget* dialog);
  void AnswerAtRandom(QWidget* dialog);
  void PlaceFleet();
  void AnswerByKeys(QWidget* dialog);
  void PlaceFleetByKeys();
  bool Ready(QWidget* dialog);
  // Whether the dialog belongs to this game's main window (tests may hold two games at once).
  bool OwnDialog(QWidget* dialog);
  std::string DialogName(QWidget* dialog);

  QTemporaryDir work_;
  std::unique_ptr<Game> game_;
  QTimer poll_;
  bool answerPending_ = false;
  std::vector<QWidget*> beingAnswered_;
  Answering answering_ = Answering::Plan;
  std::vector<QPointer<QWidget>> shownDialogs_;
  int eventsInDialog_ = 0;
  int pollsUnanswered_ = 0;
  int monkeyEvents_ = 0;
};

}  // namespace brinefall::testing
