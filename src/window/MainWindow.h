#pragma once
// The game's only top-level window and the home of its main loop: the play area with the target grid,
// the two characters, the score labels, the message lines, the four buttons and the menus. It carries
// out what the course of a game asks of the window's controls, and binds every command to its handler.

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "core/GameState.h"
#include "core/Presentation.h"
#include "core/Sound.h"
#include "core/Wording.h"
#include "window/PlayAreaRenderer.h"
#include "window/TargetGrid.h"

class QAction;
class QMenu;

namespace brinefall {

class BattleFlow;
class Characters;
class FleetDisplay;
class HomeBoard;
class Announcer;
struct MainLoopParts;

// What the menus and buttons open; main wires them to the dialogs.
struct MainCommands {
  std::function<void(int)> ShowHelp;  // the help at a topic (core/Desktop.h)
  std::function<void()> ShowAbout;
  std::function<void()> ShowHighScores;
  std::function<void()> ShowProfile;
  std::function<void(char)> ShowTechNotes;  // the ship's letter
  std::function<void()> ShowSounds;         // the Sounds dialog, modal
  std::function<void()> ShowNetworkGame;    // the Network Game window, modal
  // An information box with its top-left corner at a screen position.
  std::function<void(const std::string&, int, int)> PositionedBox;
};

struct MainWindowServices {
  BattleState& State;
  Players& Sides;
  Sound& Audio;
  Clock& Time;
  RandomSource& Random;
  const Translator& Words;
  PictureLoader& Loader;
  Announcer& News;
  // Handles pending events, then sleeps until the next event or at most the given milliseconds (0: no
  // sleep; negative: until the next event).
  std::function<void(int)> WaitForEvents;
  // Makes every running wait return: the program is closing.
  std::function<void()> Terminate;
};

class MainWindow : public QMainWindow, public MainControls {
 public:
  explicit MainWindow(MainWindowServices services);
  ~MainWindow() override;

  // The client area under the menu bar (640 x 440); the characters live on it.
  QWidget* ClientArea() const { return client_; }
  PlayAreaRenderer& Area() { return renderer_; }
  void AttachFlow(BattleFlow& flow) { flow_ = &flow; }
  // The characters' pictures decorate: assistive technology meets each character once, as its frame.
  void AttachCharacters(Characters& characters);
  void SetCommands(MainCommands commands) { commands_ = std::move(commands); }
  // Whether the first showing starts the main loop (tests drive the passes themselves).
  void SetStartLoopOnShow(bool start) { startLoopOnShow_ = start; }

  // Creation: sound table, ship lengths, pictures, placement tables, channels, in the game's order.
  void FormCreate();
  // The main loop; runs until the window closes. A second call while it runs returns at once. It
  // sleeps until an event comes or a pass is due, and passes again at once after a pass that changed
  // what the next one looks at.
  void MainActive();
  // One pass of the main loop after the events (see MainLoop.h); true when another is due at once.
  bool MainLoopPass();
  bool LoopRunning() const { return loopRunning_; }
  // The window or the application lost the focus: the game falls silent.
  void FormDeactivate();

  // MainControls
  void SetMessageLine(int line, const std::string& text) override;
  void Erase() override;
  void TellShot(const ShotNews& shot) override;
  void TellMessageLines() override;
  void TellTurnBack() override;
  void ShowCounters(const ScoreCounters& counters) override;
  void SetFireCursor(bool fire) override;
  void SetBusyCursor(bool busy) override;
  void SetHelpEnabled(bool enabled) override;
  void EnableProfile() override;
  void SetCommandsEnabled(bool enabled) override;
  void ShowPlayers(const Players& players) override;
  void SetGameLabelVisible(bool visible) override;
  void SetOverLabelVisible(bool visible) override;
  bool AnimationsOn() override;
  bool WindowActive() override { return isActiveWindow(); }
  bool Closing() override { return closing_; }
  void CloseWindow() override { close(); }

  // For tests and the help of other windows: the controls by their names.
  TargetGrid* GridImage() const { return gridImage_; }
  HomeBoard* Home() const { return homeBoard_; }
  FleetDisplay* EnemyFleet() const { return fleet_; }
  Announcer& News() const { return s_.News; }
  QPlainTextEdit* Messages() const { return messages_; }
  QLabel* Label(const QString& name) const;
  QToolButton* Button(const QString& name) const;
  QAction* Action(const QString& name) const;
  std::string MessageLine(int line) const;
  // The keyboard's aim on the target grid: whether it shows, and its cell.
  bool TargetShown() const { return gridImage_->AimShown(); }
  int TargetRow() const { return gridImage_->AimRow(); }
  int TargetColumn() const { return gridImage_->AimColumn(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class PlayAreaView;

  void BuildControls();
  void BuildMenus();
  QLabel* MakeLabel(const QString& name, const QString& text, int x, int y, const QFont& font, QColor colour);
  QToolButton* MakeButton(const QString& name, const QString& hint, const QString& picture, int x, int y);
  void Centre(QLabel* label, const QString& text, const QFont& font, int centreX, int top);
  void MainShow();
  MainLoopParts LoopParts();
  // The first showing puts the window in the middle of the screen's free area.
  void PlaceAtScreenCentre();
  void ExitButtonClose();
  void Sound1Click();
  void ReturnKeysToButtons();
  bool GameInProgress() const;
  // The keys of the two boards: H goes to the home board and back, the arrows move on the board that has
  // the keyboard, Enter and Space fire at the aim. True when the key was used.
  bool HandleBoardKey(const QKeyEvent& key);
  // Every shot of the human's, by mouse or by key: a press on the grid control at `onGrid`.
  void FireAt(QPoint onGrid);
  // Whether a game's boards are on the screen, for assistive technology.
  void SetBoardsDrawn(bool drawn);

  MainWindowServices s_;
  PlayAreaRenderer renderer_;
  BattleFlow* flow_ = nullptr;
  Characters* characters_ = nullptr;
  MainCommands commands_;

  QWidget* client_ = nullptr;
  PlayAreaView* playArea_ = nullptr;
  TargetGrid* gridImage_ = nullptr;
  HomeBoard* homeBoard_ = nullptr;
  FleetDisplay* fleet_ = nullptr;
  QPlainTextEdit* messages_ = nullptr;
  std::array<QLabel*, 2> flags_{};
  QCursor fireCursor_;
  bool closing_ = false;
  bool loopRunning_ = false;
  bool loopScheduled_ = false;
  bool startLoopOnShow_ = true;
  bool placed_ = false;
  bool placedInFrame_ = false;
  std::array<QMenu*, 5> menus_{};
  QAction* animations_ = nullptr;
  QAction* profileItem_ = nullptr;
  QAction* helpContents_ = nullptr;
};

}  // namespace brinefall
