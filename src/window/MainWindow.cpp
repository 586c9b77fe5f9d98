#include "window/MainWindow.h"

#include "platform/DialogParts.h"
#include "platform/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <tuple>

#include "core/BattleFlow.h"
#include "core/Countries.h"
#include "core/Desktop.h"
#include "core/OpponentNames.h"
#include "core/Wording.h"
#include "platform/Animated.h"
#include "platform/Announcer.h"
#include "window/Characters.h"
#include "window/DecorativeAccessible.h"
#include "window/FleetDisplay.h"
#include "window/HomeBoard.h"
#include "window/MainLoop.h"
#include "window/ShotWords.h"

namespace brinefall {
namespace {

constexpr int kClientWidth = 640;
constexpr int kMainWindowHelpTopic = 1;

// The faces of the players' names and countries on the sky.
QFont NameFont() {
  return PixelFont(QStringLiteral("Arial"), 16, true, true);
}
QFont CountryFont() {
  return PixelFont(QStringLiteral("Arial"), 16, false, true);
}
constexpr int kClientHeight = 440;
// The window's background: the desktop's active-caption blue of the game's era, lightened for the black
// score captions that stand on it.
const QColor kBackground(120, 160, 215);

const char* const kCounterNames[8] = {"Sinks1", "Hits1", "Misses1", "Score1",
                                      "Sinks2", "Hits2", "Misses2", "Score2"};

}  // namespace

// Shows the back buffer, except once the window is closing and its pictures are gone.
class MainWindow::PlayAreaView : public QWidget {
 public:
  PlayAreaView(QWidget* parent, MainWindow& window) : QWidget(parent), window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (window_.closing_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, window_.renderer_.BackBuffer());
    if (window_.TargetShown()) DrawTargetHighlight(painter, window_.TargetRow(), window_.TargetColumn());
  }

 private:
  MainWindow& window_;
};

MainWindow::MainWindow(MainWindowServices services)
    : s_(std::move(services)),
      renderer_({s_.State, s_.Audio, s_.Time, s_.Random, s_.Loader,
                 [this] {
                   if (isVisible()) playArea_->repaint();
                 },
                 [this] {
                   // The keyboard's aim belongs to the screen, never to the backdrop made from it.
                   // Nor does the enemy's fleet, which changes with every sinking.
                   gridImage_->SetCapturing(true);
                   const bool fleetShown = fleet_->isVisible();
                   fleet_->hide();
                   QImage screen = client_->grab(QRect(0, 0, kPlayAreaWidth, kPlayAreaHeight)).toImage();
                   fleet_->setVisible(fleetShown);
                   gridImage_->SetCapturing(false);
                   return screen;
                 },
                 [this](const std::string& text) {
                   // The ships shown in green are the target grid's news too.
                   gridImage_->SetRevealed(true);
                   gridImage_->CellsChanged();
                   const QRect frame = frameGeometry();
                   if (commands_.PositionedBox)
                     commands_.PositionedBox(text, frame.left() + 190, frame.top() + 280);
                 }}) {
  setWindowTitle(QStringLiteral("Brinefall Sea"));
  setAccessibleName(QCoreApplication::translate("MainWindow", "Brinefall Sea"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(PixelFont(QStringLiteral("System"), 13));
  BuildMenus();
  BuildControls();
  setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  // Switching to another application silences the game as well as leaving the window does.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) FormDeactivate();
  });
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::MakeLabel(const QString& name, const QString& text, int x, int y, const QFont& font,
                              QColor colour) {
  auto* label = new QLabel(text, client_);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QToolButton* MainWindow::MakeButton(const QString& name, const QString& hint, const QString& picture, int x,
                                    int y) {
  auto* button = new QToolButton(client_);
  button->setObjectName(name);
  button->setToolTip(hint);
  // A picture button says what its hint says.
  button->setAccessibleName(hint);
  button->setIcon(ResourceIcon(picture));
  button->setIconSize(QSize(27, 24));
  button->setGeometry(x, y, 33, 30);
  button->setAutoRaise(false);
  // A focused button would take the arrows and Space that aim and fire during a game.
  button->installEventFilter(this);
  return button;
}

void MainWindow::BuildControls() {
  client_ = new DecoratedArea(this);
  client_->setFixedSize(kClientWidth, kClientHeight);
  client_->setAutoFillBackground(true);
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, kBackground);
  client_->setPalette(palette);
  setCentralWidget(client_);

  playArea_ = new PlayAreaView(client_, *this);
  playArea_->setGeometry(0, 0, kPlayAreaWidth, kPlayAreaHeight);
  // The backdrop decorates; the two boards on it are read through their own controls.
  MarkDecorative(*playArea_);
  homeBoard_ = new HomeBoard(client_, s_.State, [this] { gridImage_->TakeKeyboard(); });

  // Character frames: a clear rectangle around each character's place.
  const std::tuple<const char*, int, QString> shapes[] = {
      {"ShapeGood", 7, QCoreApplication::translate("MainWindow", "Your officer")},
      {"ShapeBad", 561, QCoreApplication::translate("MainWindow", "The opponent's admiral")}};
  for (const auto& [name, x, character] : shapes) {
    auto* shape = new QFrame(client_);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setAccessibleName(character);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    shape->setGeometry(x, 375, 67, 57);
  }

  const QFont nameFont = NameFont();
  const QFont countryFont = CountryFont();
  for (QLabel* label : {MakeLabel("Player1Name", {}, 8, 16, nameFont, Qt::black),
                        MakeLabel("Player2Name", {}, 498, 16, nameFont, Qt::black),
                        MakeLabel("Player1Country", {}, 16, 128, countryFont, Qt::black),
                        MakeLabel("Player2Country", {}, 488, 128, countryFont, Qt::black)}) {
    label->hide();
  }
  for (int side = 0; side < 2; ++side) {
    flags_[side] = new QLabel(client_);
    flags_[side]->setObjectName(side == 0 ? "Player1Flag" : "Player2Flag");
    flags_[side]->setGeometry(side == 0 ? 35 : 480, 48, 130, 65);
    flags_[side]->hide();
    MarkDecorative(*flags_[side]);
  }
  // GAME OVER across the sky, each word centred on the middle of the play area and no wider than the
  // English GAME: a longer word of another language ("KONIEC", "VOORBIJ") is set condensed, as far as
  // two thirds of its width, so that both lines keep clear of the flags and the fleet beside them.
  const QFont gameOverFont = PixelFont(QStringLiteral("Arial"), 96, true, true);
  constexpr int kBannerLeft = 175;
  constexpr int kBannerWidth = 288;
  const auto bannerWord = [&](const char* name, const QString& word, int top) {
    QLabel* label =
        MakeLabel(name, word, kBannerLeft, top, NarrowedToFit(gameOverFont, word, kBannerWidth, 66), Qt::red);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(kBannerLeft, top, kBannerWidth, 110);
    label->hide();
  };
  bannerWord("GameLabel", QCoreApplication::translate("MainWindow", "GAME"), 88);
  bannerWord("OverLabel", QCoreApplication::translate("MainWindow", "OVER"), 184);

  gridImage_ = new TargetGrid(
      client_, {s_.State, [this](QPoint onGrid) { FireAt(onGrid); },
                [this]() -> std::optional<std::pair<int, int>> {
                  if (!flow_ || flow_->LastShotRow < 0) return std::nullopt;
                  return std::pair(flow_->LastShotRow, flow_->LastShotColumn);
                },
                [this] { playArea_->update(); }, [this](const QString& news) { s_.News.Say(*this, news); }});
  gridImage_->setGeometry(kTargetGridArea.Left, kTargetGridArea.Top, kTargetGridArea.Width,
                          kTargetGridArea.Height);
  fleet_ = new FleetDisplay(client_, s_.State);

  const QFont captionFont = PixelFont(QStringLiteral("Arial"), 13, true);
  const QFont valueFont = PixelFont(QStringLiteral("Arial"), 13, false, true);
  // The left side's captions run on in blanks as far as its counters.
  const QString captions[2][4] = {
      {QCoreApplication::translate("MainWindow", "Sinks:"),
       QCoreApplication::translate("MainWindow", "Hits:") + QStringLiteral(" "),
       QCoreApplication::translate("MainWindow", "Misses:"),
       QCoreApplication::translate("MainWindow", "Score:") + QStringLiteral("              ")},
      {QCoreApplication::translate("MainWindow", "Sinks:"),
       QCoreApplication::translate("MainWindow", "Hits:") + QStringLiteral(" "),
       QCoreApplication::translate("MainWindow", "Misses:"),
       QCoreApplication::translate("MainWindow", "Score:")}};
  const char* const captionNames[2][4] = {{"Label1", "HitsLabel", "MissesLabel", "ScoreLabel"},
                                          {"Label2", "HitsLable2", "MissesLabel2", "ScoreLabel2"}};
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < 4; ++row) {
      const int top = 372 + 16 * row;
      // The counter's own name says what it counts: a screen reader meets each counter once.
      QLabel* caption = MakeLabel(captionNames[side][row], captions[side][row], side == 0 ? 88 : 467, top,
                                  captionFont, Qt::black);
      MarkDecorative(*caption);
      // On the caption's line, which a Japanese or Chinese caption's taller face sets lower.
      StandOnBaselineOf(*MakeLabel(kCounterNames[4 * side + row], QStringLiteral("0"), side == 0 ? 163 : 542,
                                   top, valueFont, row == 0 ? Qt::blue : Qt::black),
                        *caption);
    }
  }

  QToolButton* newButton = MakeButton("NewBtn", QCoreApplication::translate("MainWindow", "New Game"),
                                      ":/art/NewBtn.png", 184, 375);
  QToolButton* profileButton =
      MakeButton("ProfileBtn", QCoreApplication::translate("MainWindow", "Player Profile"),
                 ":/art/ProfileBtn.png", 217, 375);
  QToolButton* helpButton =
      MakeButton("HelpBtn", QCoreApplication::translate("MainWindow", "Help"), ":/art/HelpBtn.png", 184, 405);
  QToolButton* exitButton =
      MakeButton("ExitBtn", QCoreApplication::translate("MainWindow", "Exit"), ":/art/ExitBtn.png", 217, 405);
  profileButton->setEnabled(false);
  connect(newButton, &QToolButton::clicked, this, [this] {
    if (flow_) flow_->New1Click();
  });
  connect(profileButton, &QToolButton::clicked, this, [this] { profileItem_->trigger(); });
  connect(helpButton, &QToolButton::clicked, this, [this] {
    if (commands_.ShowHelp) commands_.ShowHelp(kMainWindowHelpTopic);
  });
  BindHelpKey(*this, *helpButton);
  connect(exitButton, &QToolButton::clicked, this, [this] {
    if (flow_) flow_->ExitBtnClick();
  });

  messages_ = new QPlainTextEdit(client_);
  messages_->setObjectName("Messages");
  messages_->setGeometry(256, 373, 192, 61);
  messages_->setReadOnly(true);
  messages_->setFont(PixelFont(QStringLiteral("Times New Roman"), 12));
  messages_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  messages_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  messages_->setLineWrapMode(QPlainTextEdit::NoWrap);
  messages_->viewport()->setCursor(Qt::ArrowCursor);
  messages_->setFocusPolicy(Qt::ClickFocus);
  messages_->installEventFilter(this);
  messages_->document()->setDocumentMargin(1);
  messages_->setPlainText(
      QCoreApplication::translate("MainWindow", "Brinefall Sea...") + QStringLiteral("\n     ") +
      QCoreApplication::translate("MainWindow", "There Is No Substitute.") + QStringLiteral("\n\n\n"));
  messages_->setAccessibleName(QCoreApplication::translate("MainWindow", "Messages"));
  ShowCounters({});
}

void MainWindow::AttachCharacters(Characters& characters) {
  characters_ = &characters;
  for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (dynamic_cast<TAnimated*>(control)) MarkDecorative(*control);
}

void MainWindow::BuildMenus() {
  auto addItem = [this](QMenu* menu, const QString& name, const QString& caption, auto handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  auto withFlow = [this](void (BattleFlow::*command)()) {
    return [this, command] {
      if (flow_) (flow_->*command)();
    };
  };
  auto run = [](const std::function<void()>& command) {
    if (command) command();
  };
  QMenu* game = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Game"));
  addItem(game, "New1", QCoreApplication::translate("MainWindow", "&New"), withFlow(&BattleFlow::New1Click));
  addItem(game, "NewPlayer", QCoreApplication::translate("MainWindow", "New &Player…"),
          withFlow(&BattleFlow::NewPlayerClick));
  addItem(game, "NetworkGame1", QCoreApplication::translate("MainWindow", "Ne&twork Game…"), [this, run] {
    s_.Audio.SoundStop();
    run(commands_.ShowNetworkGame);
  });
  game->addSeparator();
  addItem(game, "Exit1", QCoreApplication::translate("MainWindow", "E&xit"),
          withFlow(&BattleFlow::ExitBtnClick));

  QMenu* options = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Options"));
  addItem(options, "Sound1", QCoreApplication::translate("MainWindow", "&Sound…"), [this] { Sound1Click(); });
  animations_ =
      addItem(options, "Animations1", QCoreApplication::translate("MainWindow", "&Animations"), [] {});
  animations_->setCheckable(true);
  animations_->setChecked(true);
  // The rule for the games to come: the placement keeps it, and each game takes it over at its start.
  QAction* noTouch =
      addItem(options, "NoTouch1", QCoreApplication::translate("MainWindow", "Ships May Not &Touch"), [] {});
  noTouch->setCheckable(true);
  noTouch->setChecked(s_.State.NoTouchRule);
  connect(noTouch, &QAction::toggled, this, [this](bool on) { s_.State.NoTouchRule = on; });

  QMenu* view = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&View"));
  profileItem_ = addItem(view, "PlayerProfile1", QCoreApplication::translate("MainWindow", "&Player Profile"),
                         [this, run] {
                           s_.Audio.SoundStop();
                           s_.Audio.MediaPlayer2().Stop();
                           run(commands_.ShowProfile);
                         });
  profileItem_->setEnabled(false);
  addItem(view, "HighScores", QCoreApplication::translate("MainWindow", "&High Scores"), [this, run] {
    s_.Audio.SoundStop();
    s_.Audio.MediaPlayer2().Stop();
    run(commands_.ShowHighScores);
  });

  QMenu* notes = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Technical Notes"));
  const std::pair<const char*, QString> ships[] = {
      {"Carrier1", QCoreApplication::translate("MainWindow", "&Carrier")},
      {"BattleShip1", QCoreApplication::translate("MainWindow", "&BattleShip")},
      {"Cruiser1", QCoreApplication::translate("MainWindow", "C&ruiser")},
      {"Submarine1", QCoreApplication::translate("MainWindow", "&Submarine")},
      {"Destroyer1", QCoreApplication::translate("MainWindow", "&Destroyer")}};
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const char letter = LetterOfKind(kind);
    addItem(notes, ships[kind].first, ships[kind].second, [this, letter] {
      if (commands_.ShowTechNotes) commands_.ShowTechNotes(letter);
    });
  }

  QMenu* help = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Help"));
  helpContents_ = addItem(help, "Contents1", QCoreApplication::translate("MainWindow", "&Contents"), [this] {
    s_.Audio.MediaPlayer2().Stop();
    if (commands_.ShowHelp) commands_.ShowHelp(kHelpContentsTopic);
  });
  addItem(help, "Keys1", QCoreApplication::translate("MainWindow", "&Keys"), [this] {
    s_.Audio.MediaPlayer2().Stop();
    if (commands_.ShowHelp) commands_.ShowHelp(kHelpKeysTopic);
  });
  help->addSeparator();
  addItem(help, "About1", QCoreApplication::translate("MainWindow", "&About…"), [this, run] {
    s_.Audio.MediaPlayer2().Stop();
    run(commands_.ShowAbout);
  });
  menus_ = {game, options, view, notes, help};
}

void MainWindow::Sound1Click() {
  if (commands_.ShowSounds) commands_.ShowSounds();
  s_.Audio.ReopenHitAndMiss();
}

void MainWindow::FormCreate() {
  s_.Random.Randomize();
  s_.Audio.SetNormalSounds();
  SetShipLengths(s_.State.Ships);
  renderer_.LoadPictures();
  s_.Sides.HumanName.clear();
  closing_ = false;
  s_.State.GameStartRequested = false;
  s_.Audio.SoundOn = true;
  s_.Audio.OpenChannels();
  SetFireCursor(false);
}

void MainWindow::MainShow() {
  // The fire cursor: the game's own crosshair with its hot spot in the centre.
  const QPixmap fire = ResourcePixmap(QStringLiteral(":/art/fire.png"), devicePixelRatioF());
  // The hot spot is in the picture's own pixels, as the window system takes it, whatever its ratio.
  fireCursor_ = fire.isNull() ? QCursor(Qt::CrossCursor) : QCursor(fire, fire.width() / 2, fire.height() / 2);
  if (s_.State.FireAllowed) gridImage_->setCursor(fireCursor_);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!placed_) {
    placed_ = true;
    PlaceAtScreenCentre();
  }
  MainShow();
  // The loop starts from the outermost event loop, once, after the window has been shown.
  if (startLoopOnShow_ && !loopRunning_ && !loopScheduled_) {
    loopScheduled_ = true;
    QTimer::singleShot(0, this, [this] { MainActive(); });
  }
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  // A window manager's frame is known only once the window is on screen: the first paint inside it
  // centres the window again by its true outer size.
  if (!placedInFrame_ && frameGeometry().size() != size()) {
    placedInFrame_ = true;
    PlaceAtScreenCentre();
  }
}

void MainWindow::PlaceAtScreenCentre() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void MainWindow::MainActive() {
  if (loopRunning_) return;
  loopRunning_ = true;
  closing_ = false;
  renderer_.ShowBackdrop();
  if (characters_) {
    characters_->HideAll();
    characters_->HideAll2();
    characters_->ShowAll();
    characters_->ShowAll2();
  }
  if (flow_) flow_->StartMainLoop();
  bool passAgain = true;
  while (!closing_) {
    const bool parts = flow_ && characters_;
    s_.WaitForEvents(passAgain ? 0 : parts ? MsUntilPassDue(LoopParts(), s_.Time) : -1);
    passAgain = MainLoopPass();
  }
  loopRunning_ = false;
  QCoreApplication::quit();
}

MainLoopParts MainWindow::LoopParts() {
  return {*flow_, *characters_, s_.State, *this};
}

bool MainWindow::MainLoopPass() {
  if (closing_ || !flow_ || !characters_) return false;
  return RunMainLoopPass(LoopParts());
}

void MainWindow::FormDeactivate() {
  s_.Audio.SoundStop();
  s_.Audio.MediaPlayer2().Stop();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
}

void MainWindow::ExitButtonClose() {
  if (closing_) return;
  closing_ = true;
  // What the finale still runs after this (its last sounds, a tap after the explosion) stays unheard.
  s_.Audio.Silence();
  renderer_.ReleasePictures();
  if (s_.Terminate) s_.Terminate();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  ExitButtonClose();
  event->accept();
  if (!loopRunning_) QCoreApplication::quit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (HandleBoardKey(key)) return true;
    // A picture button knows only Space; Enter presses it too, as it presses the dialogs' buttons.
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
        (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      button->click();
      return true;
    }
  }
  // The message box never keeps the focus: it passes it on to the Help button.
  if (watched == messages_ && event->type() == QEvent::FocusIn) {
    QTimer::singleShot(0, this, [this] { Button("HelpBtn")->setFocus(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleBoardKey(*event)) QMainWindow::keyPressEvent(event);
}

bool MainWindow::HandleBoardKey(const QKeyEvent& key) {
  return homeBoard_->HandleKey(key) || gridImage_->HandleKey(key);
}

bool MainWindow::GameInProgress() const {
  return s_.State.GameState == kShipKinds;
}

void MainWindow::FireAt(QPoint onGrid) {
  ReturnKeysToButtons();
  if (flow_) flow_->Fire(onGrid.x(), onGrid.y());
}

void MainWindow::SetBoardsDrawn(bool drawn) {
  gridImage_->SetDrawn(drawn);
  if (!drawn) gridImage_->SetRevealed(false);
  homeBoard_->SetDrawn(drawn);
  if (!drawn) homeBoard_->SetLastShot(0, 0);
  fleet_->Refresh();
  fleet_->setVisible(drawn);
}

QLabel* MainWindow::Label(const QString& name) const {
  return client_->findChild<QLabel*>(name);
}
QToolButton* MainWindow::Button(const QString& name) const {
  return client_->findChild<QToolButton*>(name);
}
QAction* MainWindow::Action(const QString& name) const {
  return findChild<QAction*>(name);
}

std::string MainWindow::MessageLine(int line) const {
  const QStringList lines = messages_->toPlainText().split('\n');
  return line < lines.size() ? lines[line].toStdString() : std::string();
}

void MainWindow::SetMessageLine(int line, const std::string& text) {
  QStringList lines = messages_->toPlainText().split('\n');
  while (lines.size() < 5) lines.append(QString());
  lines[line] = QString::fromStdString(text);
  messages_->setPlainText(lines.join('\n'));
}

void MainWindow::TellShot(const ShotNews& shot) {
  if (shot.Shooter == 2) homeBoard_->SetLastShot(shot.Row, shot.Column);
  s_.News.Say(*this, ShotWords(shot, QString::fromStdString(s_.Sides.OpponentName)));
}

void MainWindow::TellMessageLines() {
  for (const QString& line : messages_->toPlainText().split('\n')) s_.News.Say(*this, line);
}

// One short word: the player knows whose turn it is, and only needs to know that the wait is over.
void MainWindow::TellTurnBack() {
  //: Heard through a screen reader when the player may fire again after the opponent's hit: one word.
  s_.News.Say(*this, QCoreApplication::translate("MainWindow", "Ready."));
}

void MainWindow::Erase() {
  messages_->setPlainText(QStringLiteral("\n\n\n\n"));
}

void MainWindow::ShowCounters(const ScoreCounters& counters) {
  const int values[8] = {counters.Sinks1, counters.Hits1, counters.Misses1, counters.Score1,
                         counters.Sinks2, counters.Hits2, counters.Misses2, counters.Score2};
  const QString spoken[8] = {QCoreApplication::translate("MainWindow", "Your sinks: %1"),
                             QCoreApplication::translate("MainWindow", "Your hits: %1"),
                             QCoreApplication::translate("MainWindow", "Your misses: %1"),
                             QCoreApplication::translate("MainWindow", "Your score: %1"),
                             QCoreApplication::translate("MainWindow", "Opponent's sinks: %1"),
                             QCoreApplication::translate("MainWindow", "Opponent's hits: %1"),
                             QCoreApplication::translate("MainWindow", "Opponent's misses: %1"),
                             QCoreApplication::translate("MainWindow", "Opponent's score: %1")};
  for (int i = 0; i < 8; ++i) {
    QLabel* label = Label(kCounterNames[i]);
    label->setText(QString::number(values[i]));
    label->setAccessibleName(spoken[i].arg(values[i]));
    label->adjustSize();
  }
  // Every shot is counted: the boards' cells it changed are told now.
  gridImage_->CellsChanged();
  homeBoard_->CellsChanged();
  fleet_->Refresh();
}

void MainWindow::SetFireCursor(bool fire) {
  // Without the fire cursor the grid shows the window's own, so the hourglass reaches it too.
  if (fire) {
    gridImage_->setCursor(fireCursor_);
    // A player reading the home board keeps it; the grid's own keys bring the aim back.
    if (!homeBoard_->hasFocus()) gridImage_->OfferAim();
  } else {
    gridImage_->unsetCursor();
  }
  // Once a game is over, the next one starts without an aim.
  if (!fire && !GameInProgress()) gridImage_->HideAim();
}

void MainWindow::SetBusyCursor(bool busy) {
  // A game's start clears the boards, until its players are shown on them.
  if (busy && GameInProgress()) SetBoardsDrawn(false);
  if (busy) {
    client_->setCursor(Qt::WaitCursor);
  } else {
    client_->unsetCursor();
  }
}

void MainWindow::SetHelpEnabled(bool enabled) {
  Button("HelpBtn")->setEnabled(enabled);
  menus_[4]->menuAction()->setEnabled(enabled);
}

void MainWindow::EnableProfile() {
  Button("ProfileBtn")->setEnabled(true);
  profileItem_->setEnabled(true);
}

void MainWindow::SetCommandsEnabled(bool enabled) {
  for (QMenu* menu : menus_) menu->menuAction()->setEnabled(enabled);
  for (const char* name : {"NewBtn", "ProfileBtn", "HelpBtn", "ExitBtn"}) Button(name)->setEnabled(enabled);
  if (enabled) ReturnKeysToButtons();
}

void MainWindow::ReturnKeysToButtons() {
  // Between games the grid has no use for the keys that the aim or a click gave it: they work the
  // buttons again, from the one that starts the next game.
  if (!GameInProgress() && gridImage_->hasFocus()) Button("NewBtn")->setFocus(Qt::OtherFocusReason);
}

void MainWindow::Centre(QLabel* label, const QString& text, const QFont& font, int centreX, int top) {
  // A long name (a player's own, or one from badguys.txt) is drawn narrower rather than cut by the
  // window's edge or run into the target grid.
  label->setFont(NarrowedToFit(font, text, 2 * std::min(centreX, kClientWidth - centreX)));
  label->setText(text);
  label->adjustSize();
  label->move(centreX - label->width() / 2, top);
  label->show();
  label->raise();
}

void MainWindow::ShowPlayers(const Players& players) {
  Centre(Label("Player1Name"), QString::fromStdString(players.HumanName), NameFont(), 97, 16);
  Centre(Label("Player2Name"), QString::fromStdString(ShownOpponentName(players.OpponentName, s_.Words)),
         NameFont(), 543, 16);
  const int flagIndexes[2] = {players.HumanFlag, players.OpponentFlag};
  for (int side = 0; side < 2; ++side) {
    const QPixmap flag =
        ResourcePixmap(QStringLiteral(":/art/flag%1.png").arg(flagIndexes[side]), devicePixelRatioF());
    flags_[side]->setPixmap(flag);
    flags_[side]->setVisible(!flag.isNull());
  }
  Centre(Label("Player1Country"), QString::fromStdString(ShownCountry(players.HumanCountry, s_.Words)),
         CountryFont(), 97, 128);
  Centre(Label("Player2Country"), QString::fromStdString(ShownCountry(players.OpponentCountry, s_.Words)),
         CountryFont(), 543, 128);
  SetBoardsDrawn(true);
}

void MainWindow::SetGameLabelVisible(bool visible) {
  Label("GameLabel")->setVisible(visible);
  if (visible) Label("GameLabel")->raise();
}

void MainWindow::SetOverLabelVisible(bool visible) {
  Label("OverLabel")->setVisible(visible);
  if (!visible) return;
  Label("OverLabel")->raise();
  // The two words across the sky are news, and the score with them.
  s_.News.Say(
      *this,
      QCoreApplication::translate("MainWindow", "GAME OVER. Your score: %1.").arg(Label("Score1")->text()));
}

bool MainWindow::AnimationsOn() {
  return animations_->isChecked();
}

}  // namespace brinefall
