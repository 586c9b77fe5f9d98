#include "e2e/GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "players/Countries.h"
#include "setup/PlacementMouse.h"
#include "platform/Animated.h"

namespace brinefall::testing {
namespace {

constexpr ShipKind kCarrier = 0, kBattleShip = 1, kCruiser = 2, kSubmarine = 3, kDestroyer = 4;
// A dialog the monkey has played with this long is closed by its close box, so no showing lasts forever.
constexpr int kMonkeyEventsPerDialog = 40;
// More than the longest animation has frames.
constexpr int kSettlingPasses = 40;
// Polls of an open dialog with no answer given; the slowest opening (the country window's flags) needs
// far fewer.
constexpr int kPollsBeforeStuck = 200000;

const char* const kCounterNames[8] = {"Sinks1", "Hits1", "Misses1", "Score1",
                                      "Sinks2", "Hits2", "Misses2", "Score2"};

// A press and release on whatever child of `target` lies under `at`, as the window system delivers it.
void ClickAt(QWidget& target, QPoint at, Qt::MouseButton button) {
  QWidget* receiver = target.childAt(at);
  if (!receiver) receiver = &target;
  const QPoint local = receiver->mapFrom(&target, at);
  QTest::mouseMove(receiver, local);
  QTest::mouseClick(receiver, button, {}, local);
}

// Where a player clicks a radio button: on its round indicator.
void ClickRadio(QRadioButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

}  // namespace

GameDriver::GameDriver(std::uint64_t seed, const Translator& words)
    : words(words), clock([] { QCoreApplication::processEvents(); }), random(seed) {
  poll_.setInterval(0);
  QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
}

GameDriver::~GameDriver() {
  poll_.stop();
  CloseDialogs();
}

void GameDriver::Start() {
  const char* data = std::getenv("BRINEFALL_DATA_DIR");
  GameEnvironment environment{
      data ? data : ".",
      work_.path().toStdString(),
      clock,
      random,
      words,
      boxes,
      beep,
      SoundChannels{mediaPlayer1, mediaPlayer2, mediaPlayer3, mediaPlayer6, systemSound},
      [](int) { QCoreApplication::processEvents(); },
      {},
      [this](const std::string& text, int, int) { positionedBoxes.push_back(text); }};
  game_ = std::make_unique<Game>(std::move(environment));
  Game& game = *game_;
  game.Window.SetStartLoopOnShow(false);
  game.Start();
  // What the main loop does once when it starts; the passes are then run by the tests.
  game.Window.Area().ShowBackdrop();
  game.Figures.HideAll();
  game.Figures.HideAll2();
  game.Figures.ShowAll();
  game.Figures.ShowAll2();
  game.Flow.StartMainLoop();
  poll_.start();
}

std::string GameDriver::WorkFile(const std::string& name) const {
  std::ifstream in((work_.path() + "/" + QString::fromStdString(name)).toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void GameDriver::WriteWorkFile(const std::string& name, const std::string& bytes) const {
  std::ofstream((work_.path() + "/" + QString::fromStdString(name)).toStdString(), std::ios::binary) << bytes;
}

bool GameDriver::HasWorkFile(const std::string& name) const {
  return QFile::exists(work_.path() + "/" + QString::fromStdString(name));
}

void GameDriver::Pass() {
  QCoreApplication::processEvents();
  // A window manager gives the focus back to the main window once its dialog has closed; the test
  // platform has none.
  if (!QApplication::activeModalWidget() && !G().Window.isActiveWindow()) G().Window.activateWindow();
  const CharacterSprites& s = G().Figures.Sprites();
  for (TAnimated* sprite :
       {s.GGFear,  s.GGLook,       s.GGUp,       s.GGDrown, s.Fish4,   s.GGExpl,       s.GGTalk1,
        s.GGTalk2, s.GGRed,        s.GGSmash,    s.GGBlink, s.GGLook2, s.Player1Image, s.GGSmileImg,
        s.GGFall1, s.BGUp,         s.BGDrown,    s.BGExpl,  s.BGCrack, s.BGVanish,     s.BGLook,
        s.BGLook2, s.Player2Image, s.BGSmileImg, s.BGBlink, s.BGFall1, s.BGFear,       s.BGRed}) {
    if (sprite->Play()) sprite->FrameStep();
  }
  clock.now += 10;
  G().Window.MainLoopPass();
}

bool GameDriver::RunUntil(const std::function<bool()>& done, int maxPasses) {
  for (int pass = 0; pass < maxPasses; ++pass) {
    if (done()) return true;
    Pass();
  }
  return done();
}

void GameDriver::ClickButton(const char* name) {
  QTest::mouseClick(G().Window.Button(name), Qt::LeftButton);
}

void GameDriver::ClickNew() {
  ClickButton("NewBtn");
}

void GameDriver::TriggerMenu(const char* name) {
  QAction* action = G().Window.Action(name);
  // A player reaches an item only through its menu, which may be disabled as a whole.
  for (QObject* holder : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(holder); menu && !menu->menuAction()->isEnabled()) return;
  }
  action->trigger();
}

void GameDriver::SetSound(bool on) {
  plan.SoundOn = on;
  TriggerMenu("Sound1");
}

void GameDriver::SetAnimations(bool on) {
  if (G().Window.Action("Animations1")->isChecked() != on) TriggerMenu("Animations1");
}

void GameDriver::ClickCell(int row, int column) {
  // The grid control starts one pixel left of the first cell and one above it.
  QTest::mouseClick(G().Window.GridImage(), Qt::LeftButton, {},
                    QPoint(1 + 25 * column + 12, 1 + 22 * row + 10));
}

void GameDriver::KeyFireAt(int row, int column) {
  MainWindow& window = G().Window;
  // The main window is active again once the dialogs are gone.
  if (!QApplication::activeModalWidget()) QApplication::setActiveWindow(&window);
  if (!window.TargetShown()) Press(Qt::Key_Right);
  const int across = column - window.TargetColumn();
  const int down = row - window.TargetRow();
  Press(across < 0 ? Qt::Key_Left : Qt::Key_Right, {}, std::abs(across));
  Press(down < 0 ? Qt::Key_Up : Qt::Key_Down, {}, std::abs(down));
  Press(Qt::Key_Return);
}

bool GameDriver::FireAt(int row, int column) {
  const BattleState& state = G().State;
  if (!RunUntil([&] { return state.FireAllowed || state.GameState != 5; })) return false;
  if (!state.FireAllowed) return false;
  if (plan.ByKeys) {
    KeyFireAt(row, column);
  } else {
    ClickCell(row, column);
  }
  return true;
}

void GameDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers, int times) {
  for (int i = 0; i < times; ++i) {
    QWidget* window = QApplication::activePopupWidget();
    if (!window) window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    if (!window) return;
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
  }
}

void GameDriver::KeyNew() {
  QApplication::setActiveWindow(&G().Window);
  Press(Qt::Key_G, Qt::AltModifier);
  Press(Qt::Key_N);
}

bool GameDriver::WaitForFirstTurn() {
  return RunUntil([this] { return G().State.FireAllowed && !G().State.GameStartRequested; });
}

bool GameDriver::PlayToWin(int missesFirst) {
  return PlayUntilWon(missesFirst) && WaitForGameOver();
}

bool GameDriver::PlayUntilWon(int missesFirst) {
  if (!WaitForFirstTurn()) return false;
  std::vector<std::pair<int, int>> water, ships;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      (G().State.ComputerGrid.at(row, column).Ship == ' ' ? water : ships).push_back({row, column});
  water.resize(missesFirst);
  water.insert(water.end(), ships.begin(), ships.end());
  for (const auto& [row, column] : water) {
    if (!FireAt(row, column)) break;
  }
  return G().State.GameState == 0;
}

bool GameDriver::PlayToLose() {
  return PlayUntilLost() && WaitForGameOver();
}

bool GameDriver::PlayUntilLost() {
  if (!WaitForFirstTurn()) return false;
  std::vector<std::pair<int, int>> cells;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      if (G().State.ComputerGrid.at(row, column).Ship == ' ') cells.push_back({row, column});
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      if (G().State.ComputerGrid.at(row, column).Ship != ' ') cells.push_back({row, column});
  cells.pop_back();  // the human never fires the sinking shot
  for (const auto& [row, column] : cells) {
    if (!FireAt(row, column)) break;
  }
  const BattleState& state = G().State;
  RunUntil([&] { return state.FireAllowed || state.GameState != 5; });
  if (state.GameState == 5) {
    ADD_FAILURE() << "the computer had not won when the human had fired at every cell but one";
    return false;
  }
  return true;
}

bool GameDriver::WaitForGameOver() {
  if (!RunUntil([this] { return GameOverShown() && CommandsEnabled(); })) return false;
  // The finale's last reactions settle in the passes after it.
  for (int pass = 0; pass < kSettlingPasses; ++pass) Pass();
  return true;
}

bool GameDriver::GameOverShown() {
  return G().Window.Label("GameLabel")->isVisible() && G().Window.Label("OverLabel")->isVisible();
}

bool GameDriver::CommandsEnabled() {
  bool enabled = G().Window.Action("New1")->associatedObjects().size() > 0;
  for (QObject* holder : G().Window.Action("New1")->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(holder)) enabled = enabled && menu->menuAction()->isEnabled();
  }
  for (const char* name : {"NewBtn", "HelpBtn", "ExitBtn"})
    enabled = enabled && G().Window.Button(name)->isEnabled();
  return enabled;
}

bool GameDriver::FireCursorShown() {
  // Only the fire cursor is the grid's own; otherwise it shows the window's cursor.
  return G().Window.GridImage()->testAttribute(Qt::WA_SetCursor);
}

std::vector<int> GameDriver::Counters() {
  std::vector<int> values;
  for (const char* name : kCounterNames) values.push_back(G().Window.Label(name)->text().toInt());
  return values;
}

void GameDriver::CloseDialogs() {
  for (int i = 0; i < 20; ++i) {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    dialog->close();
    QCoreApplication::processEvents();
  }
}

bool GameDriver::OwnDialog(QWidget* dialog) {
  // The help window turns modal when a dialog's Help button opens it over that dialog.
  if (dialog == G().Help.IfBuilt()) return true;
  for (QWidget* w = dialog; w; w = w->parentWidget())
    if (w == &G().Window) return true;
  return false;
}

bool GameDriver::Ready(QWidget* dialog) {
  if (!dialog->isVisible()) return false;
  return dialog != &G().FlagForm || G().FlagForm.FlagsShown();
}

void GameDriver::Poll() {
  QWidget* dialog = QApplication::activeModalWidget();
  // A dialog is logged once per showing: while it stays open, the dialogs it opens come and go.
  std::erase_if(shownDialogs_, [](const QPointer<QWidget>& shown) { return !shown || !shown->isVisible(); });
  if (!dialog || !game_) return;
  if (std::find(shownDialogs_.begin(), shownDialogs_.end(), dialog) == shownDialogs_.end()) {
    shownDialogs_.push_back(dialog);
    eventsInDialog_ = 0;
    pollsUnanswered_ = 0;
    dialogs.push_back(DialogName(dialog));
  }
  if (answering_ == Answering::None) return;
  // A dialog that the player cannot answer (never ready, or not the game's) holds the game forever.
  if (++pollsUnanswered_ > kPollsBeforeStuck) {
    ADD_FAILURE() << "the dialog \"" << DialogName(dialog) << "\" (" << dialog->metaObject()->className()
                  << ") could not be answered";
    pollsUnanswered_ = 0;
    dialog->close();
    return;
  }
  if (answerPending_ || !OwnDialog(dialog) || !Ready(dialog)) return;
  // An answer under way pumps events itself (the test mouse does): the dialog it answers waits for it.
  if (std::find(beingAnswered_.begin(), beingAnswered_.end(), dialog) != beingAnswered_.end()) return;
  // The answer runs from a timer of its own: it may open the next dialog, whose event loop this polling
  // timer must keep serving.
  answerPending_ = true;
  QTimer::singleShot(0, &poll_, [this, target = QPointer<QWidget>(dialog)] {
    answerPending_ = false;
    if (!target || QApplication::activeModalWidget() != target) return;
    pollsUnanswered_ = 0;
    beingAnswered_.push_back(target);
    Answer(target);
    beingAnswered_.erase(std::find(beingAnswered_.begin(), beingAnswered_.end(), target.data()));
  });
}

std::string GameDriver::DialogName(QWidget* dialog) {
  Game& g = G();
  const std::pair<QWidget*, const char*> names[] = {{g.PlayerDialog.IfBuilt(), "Players"},
                                                    {g.NameDlg.IfBuilt(), "Name"},
                                                    {&g.FlagForm, "Countries"},
                                                    {g.ShipPlaceDlg.IfBuilt(), "Placement"},
                                                    {g.DifficultyDlg.IfBuilt(), "Start"},
                                                    {g.HighScoreForm.IfBuilt(), "High Scores"},
                                                    {g.SoundDlg.IfBuilt(), "Sounds"},
                                                    {g.ProfileDlg.IfBuilt(), "Profile"},
                                                    {g.AboutBox.IfBuilt(), "About"},
                                                    {g.TechNoteDlg.IfBuilt(), "Notes"},
                                                    {g.Help.IfBuilt(), "Help"}};
  for (const auto& [widget, title] : names)
    if (widget == dialog) return title;
  return dialog->windowTitle().toStdString();
}

void GameDriver::Answer(QWidget* dialog) {
  if (answering_ == Answering::Monkey) {
    AnswerAtRandom(dialog);
  } else if (answering_ == Answering::Plan) {
    AnswerByPlan(dialog);
  }
}

void GameDriver::PlaceFleet() {
  PlacementMouse mouse(*G().ShipPlaceDlg);
  mouse.Place(kCarrier, 1, 1);
  mouse.Place(kBattleShip, 8, 2, true);
  mouse.Place(kCruiser, 2, 6);
  mouse.Place(kSubmarine, 1, 5, true);
  mouse.Place(kDestroyer, 7, 9);
}

void GameDriver::PlaceFleetByKeys() {
  const struct {
    Qt::Key key;
    int column, row;
    bool vertical;
  } fleet[] = {{Qt::Key_C, 1, 1, false},
               {Qt::Key_2, 8, 2, true},
               {Qt::Key_R, 2, 6, false},
               {Qt::Key_4, 1, 5, true},
               {Qt::Key_D, 7, 9, false}};
  for (const auto& ship : fleet) {
    Press(ship.key);
    // Wherever the ship comes up, it stops at the grid's first cell; from there it is counted out.
    Press(Qt::Key_Up, {}, 9);
    Press(Qt::Key_Left, {}, 9);
    if (ship.vertical) Press(Qt::Key_R);
    Press(Qt::Key_Right, {}, ship.column);
    Press(Qt::Key_Down, {}, ship.row);
    Press(Qt::Key_Return);
    EXPECT_FALSE(G().ShipPlaceDlg->Dragging()) << "ship at " << ship.column << ", " << ship.row;
  }
}

// Every dialog answered from the keyboard: Tab to the control, the arrows to the choice, Enter for OK.
void GameDriver::AnswerByKeys(QWidget* dialog) {
  Game& g = G();
  QApplication::setActiveWindow(dialog);
  // Tab until the control has the focus (a few presses at most in every dialog).
  const auto tabTo = [](QWidget* control) {
    for (int i = 0; i < 12 && !control->hasFocus(); ++i) Press(Qt::Key_Tab);
    EXPECT_TRUE(control->hasFocus()) << control->metaObject()->className();
  };
  const auto radios = [&](QRadioButton* from, QRadioButton* choice, int fromIndex, int choiceIndex) {
    tabTo(from);
    Press(choiceIndex < fromIndex ? Qt::Key_Up : Qt::Key_Down, {}, std::abs(choiceIndex - fromIndex));
    EXPECT_TRUE(choice->isChecked());
  };
  if (dialog == g.PlayerDialog.IfBuilt()) {
    QListWidget* list = g.PlayerDialog->NameListBox();
    tabTo(list);
    Press(Qt::Key_Home);
    Press(Qt::Key_Down, {}, plan.PlayerRow);
    Press(Qt::Key_Return);
  } else if (dialog == g.NameDlg.IfBuilt()) {
    Press(Qt::Key_End);
    Press(Qt::Key_Backspace, {}, g.NameDlg->NameEdit()->text().size());
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(plan.NewName));
    Press(Qt::Key_Return);
  } else if (dialog == &g.FlagForm) {
    int country = g.Sides.ChoosingOpponent ? plan.OpponentCountry : plan.OwnCountry;
    if (g.Sides.ChoosingOpponent && CountryNames[country].Source == g.Sides.HumanCountry)
      country = (country + 1) % kCountryCount;
    Press(Qt::Key_Up, {}, 2);
    Press(Qt::Key_Left, {}, kCountryCount);
    Press(Qt::Key_Down, {}, country / 4);
    Press(Qt::Key_Right, {}, country % 4);
    Press(Qt::Key_Return);
  } else if (dialog == g.ShipPlaceDlg.IfBuilt()) {
    PlaceFleetByKeys();
    Press(Qt::Key_Return);
  } else if (dialog == g.DifficultyDlg.IfBuilt()) {
    int checked = 1;
    while (!g.DifficultyDlg->RadioButton(checked)->isChecked()) ++checked;
    radios(g.DifficultyDlg->RadioButton(checked), g.DifficultyDlg->RadioButton(plan.Level), checked,
           plan.Level);
    Press(plan.HumanFirst ? Qt::Key_Return : Qt::Key_Escape);
  } else if (dialog == g.HighScoreForm.IfBuilt()) {
    Press(Qt::Key_Return);
  } else if (dialog == g.SoundDlg.IfBuilt()) {
    const bool on = g.SoundDlg->SoundOnButton()->isChecked();
    radios(on ? g.SoundDlg->SoundOnButton() : g.SoundDlg->SoundOffButton(),
           plan.SoundOn ? g.SoundDlg->SoundOnButton() : g.SoundDlg->SoundOffButton(), on ? 0 : 1,
           plan.SoundOn ? 0 : 1);
    Press(Qt::Key_Return);
  } else {
    Press(Qt::Key_Escape);
  }
}

void GameDriver::AnswerByPlan(QWidget* dialog) {
  Game& g = G();
  if (plan.ByKeys) {
    AnswerByKeys(dialog);
    return;
  }
  if (dialog == g.PlayerDialog.IfBuilt()) {
    QListWidget* list = g.PlayerDialog->NameListBox();
    QListWidgetItem* row = list->item(plan.PlayerRow);
    if (row) QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    QTest::mouseClick(g.PlayerDialog->OKBtn(), Qt::LeftButton);
  } else if (dialog == g.NameDlg.IfBuilt()) {
    g.NameDlg->NameEdit()->clear();
    QTest::keyClicks(g.NameDlg->NameEdit(), QString::fromStdString(plan.NewName));
    QTest::mouseClick(g.NameDlg->OKBtn(), Qt::LeftButton);
  } else if (dialog == &g.FlagForm) {
    int country = g.Sides.ChoosingOpponent ? plan.OpponentCountry : plan.OwnCountry;
    // The opponent never fights for the player's own country.
    if (g.Sides.ChoosingOpponent && CountryNames[country].Source == g.Sides.HumanCountry)
      country = (country + 1) % kCountryCount;
    QTest::mouseClick(g.FlagForm.CountryButton(country), Qt::LeftButton);
  } else if (dialog == g.ShipPlaceDlg.IfBuilt()) {
    PlaceFleet();
    QTest::mouseClick(g.ShipPlaceDlg->OKBtn(), Qt::LeftButton);
  } else if (dialog == g.DifficultyDlg.IfBuilt()) {
    ClickRadio(g.DifficultyDlg->RadioButton(plan.Level));
    QTest::mouseClick(plan.HumanFirst ? g.DifficultyDlg->OKBtn() : g.DifficultyDlg->CancelBtn(),
                      Qt::LeftButton);
  } else if (dialog == g.HighScoreForm.IfBuilt()) {
    QTest::mouseClick(g.HighScoreForm->OkBtn(), Qt::LeftButton);
  } else if (dialog == g.SoundDlg.IfBuilt()) {
    ClickRadio(plan.SoundOn ? g.SoundDlg->SoundOnButton() : g.SoundDlg->SoundOffButton());
    QTest::mouseClick(g.SoundDlg->OKBtn(), Qt::LeftButton);
  } else {
    dialog->close();
  }
}

void GameDriver::AnswerAtRandom(QWidget* dialog) {
  if (++eventsInDialog_ > kMonkeyEventsPerDialog) {
    dialog->close();
    return;
  }
  ++monkeyEvents_;
  RandomInput(*dialog, monkeyRandom, dialog->rect());
}

void GameDriver::RandomInput(QWidget& target, StdRandom& random, const QRect& area, const QRect& avoid) {
  auto point = [&] {
    QPoint at;
    do {
      at = QPoint(area.left() + random.Random(area.width()), area.top() + random.Random(area.height()));
    } while (avoid.contains(at));
    return at;
  };
  static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Space,
                                 Qt::Key_Tab,    Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
                                 Qt::Key_Down,   Qt::Key_Backspace, Qt::Key_A,      Qt::Key_Z,
                                 Qt::Key_0,      Qt::Key_F1};
  switch (random.Random(6)) {
    case 0:
    case 1:
      ClickAt(target, point(), Qt::LeftButton);
      break;
    case 2:
      ClickAt(target, point(), Qt::RightButton);
      break;
    case 3: {  // a drag: press, a few moves, release elsewhere
      const QPoint from = point(), to = point();
      QWidget* receiver = target.childAt(from);
      if (!receiver) receiver = &target;
      QTest::mousePress(receiver, Qt::LeftButton, {}, receiver->mapFrom(&target, from));
      for (int step = 1; step <= 3; ++step)
        QTest::mouseMove(receiver, receiver->mapFrom(&target, from + (to - from) * step / 3));
      QTest::mouseRelease(receiver, Qt::LeftButton, {}, receiver->mapFrom(&target, to));
      break;
    }
    case 4:
      QTest::mouseMove(&target, point());
      break;
    default: {
      QWidget* focus = QApplication::focusWidget();
      QWidget* receiver = focus && (focus == &target || target.isAncestorOf(focus)) ? focus : &target;
      QTest::keyClick(receiver, keys[random.Random(std::size(keys))]);
      break;
    }
  }
}

}  // namespace brinefall::testing
