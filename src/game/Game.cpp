#include "game/Game.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include "core/Wording.h"
#include "players/HabitsFile.h"
#include "players/HighScores.h"
#include "players/Roster.h"
#include "players/RulesFile.h"
#include "setup/GameShipPictures.h"

namespace brinefall {

Game::Game(GameEnvironment environment)
    : env_(std::move(environment)),
      Audio(env_.Channels),
      Loader(env_.DataFolder, env_.Boxes, qApp->devicePixelRatio()),
      Window({State, Sides, Audio, env_.Time, env_.Random, env_.Words, Loader, News, env_.WaitForEvents,
              [this] {
                // The window is closing: what is not kept yet is kept before anything else stops.
                Keeper.KeepAtClose();
                if (env_.Terminate) env_.Terminate();
              }}),
      Figures(*Window.ClientArea(), Audio, env_.Time, env_.Random, State),
      Help([this] {
        return std::make_unique<HelpWindow>(env_.DataFolder / "help" / "brinefall.html", env_.Boxes, &Window,
                                            &News);
      }),
      HighScoreForm([this] {
        return std::make_unique<THighScoreForm>(env_.Boxes, env_.Words, *Help, Audio, env_.WorkFolder,
                                                &Window);
      }),
      ProfileDlg([this] {
        return std::make_unique<TPlayerProfileDlg>(Sides, env_.Words, Audio, env_.Time, &Window);
      }),
      TechNoteDlg([this] {
        return std::make_unique<TTechNoteDlg>(
            TechNoteServices{State.Ships, Sides, Audio, env_.Time, env_.Beeper, env_.Boxes, env_.Words,
                             env_.DataFolder, [this] { return Window.Closing(); }},
            &Window);
      }),
      FlagForm(
          Sides, env_.Boxes, env_.Words, env_.Time, Loader, News, env_.WorkFolder,
          [this] {
            if (!choosingForNetwork_) RunShipPlacement();
          },
          &Window),
      NameDlg([this] { return std::make_unique<TNameDlg>(Sides, env_.Beeper, &Window); }),
      PlayerDialog([this] {
        return std::make_unique<TPlayerDialog>(
            Sides, env_.Boxes, env_.Words, *Help, env_.WorkFolder,
            [this] { return NameDlg->exec() == QDialog::Accepted; },
            [this] {
              // A new player still chooses the country to defend.
              if (!choosingForNetwork_ || Sides.HumanCountry.empty()) FlagForm.exec();
            },
            &Window);
      }),
      AboutBox([this] { return std::make_unique<TAboutBox>(&Window); }),
      SoundDlg([this] { return std::make_unique<TSoundDlg>(Audio, &Window); }),
      DifficultyDlg([this] {
        return std::make_unique<TDifficultyDlg>(State, Computer.DifficultyLevel, *Help, &Window);
      }),
      ShipPlaceDlg([this] {
        return std::make_unique<TShipPlaceDlg>(State, Audio, env_.Beeper, env_.Random, env_.Boxes, *Help,
                                               Loader, *DifficultyDlg, News, &Window);
      }),
      Flow({State, Sides, Computer, Audio, env_.Random, env_.Time, env_.Words, env_.Boxes, env_.Beeper,
            Window.Area(), Window, Figures, Chain, Window.Area().Marks(), &Keeper}),
      Keeper({State, Sides, Computer, env_.Random, Flow, [this] { return placingAgainstComputer_; }},
             SavedGameFile(env_.WorkFolder, env_.Boxes, env_.Words)),
      Network({env_.WorkFolder, env_.Boxes, env_.Words, [this]() -> HelpViewer& { return *Help; }, Window,
               State, Sides, Flow,
               [this] {
                 choosingForNetwork_ = true;
                 Chain.ShowPlayerDialog();
                 choosingForNetwork_ = false;
               },
               [this](std::function<void()> ask) {
                 ShipPlaceDlg->SetStartQuestion(std::move(ask));
                 ShipPlaceDlg->exec();
                 ShipPlaceDlg->SetStartQuestion({});
               },
               [this] {
                 if (QDialog* placement = ShipPlaceDlg.IfBuilt()) placement->reject();
               },
               [this](int line, const std::string& text) { Window.SetMessageLine(line, text); }}) {
  Window.AttachCharacters(Figures);
  Figures.SetTurnControl(Flow);
  Window.AttachFlow(Flow);
  WireChain();
  WireCommands();
}

void Game::WireChain() {
  Chain.PlayerDialog = [this] {
    PlayerDialog->StartSmileAndWink();
    PlayerDialog->exec();
  };
  Chain.CountryForm = [this] { FlagForm.exec(); };
  Chain.ShipPlacement = [this] { RunShipPlacement(); };
  Chain.GameShipPictures = [this] { LoadGameShipPictures(State, Window.Area().ShipPictures(), Loader); };
  Chain.OfficerInc = [this](int score) {
    // The results are entered once: the kept win goes first, so that a kill now never enters them twice.
    Keeper.Forget();
    CheckOfficerInc(score, Sides, env_.Boxes, env_.Words, env_.WorkFolder);
  };
  // Level 6 learns from the fleets of the player's finished games, under the rule of the game at hand.
  Chain.PlacementHabits = [this] {
    Computer.habits = {};
    if (Computer.DifficultyLevel != kLearningLevel || Sides.HumanName.empty()) return;
    if (const auto fleets = ReadHabits(Sides.HumanName, env_.Boxes, env_.Words, env_.WorkFolder))
      Computer.habits = PlacementHabits(FleetsToLearnFrom(*fleets, Computer.NoTouch), Computer.NoTouch);
  };
  Chain.Placement = [this] {
    if (Sides.HumanName.empty()) return;
    RecordFleet(Sides.HumanName, {FleetCellsOf(State.PlayerGrid), State.NoTouchRule}, env_.Boxes, env_.Words,
                env_.WorkFolder);
  };
  Chain.HighScore = [this](int score) {
    CheckHighScore(score, Sides, env_.Boxes, env_.Words, env_.WorkFolder, [this] { HighScoreForm->exec(); });
  };
}

void Game::WireCommands() {
  MainCommands commands;
  commands.ShowSounds = [this] { SoundDlg->exec(); };
  commands.ShowHelp = [this](int topic) { Help->ShowTopic(topic); };
  commands.ShowHighScores = [this] { HighScoreForm->exec(); };
  commands.ShowProfile = [this] { ProfileDlg->exec(); };
  commands.ShowAbout = [this] { AboutBox->exec(); };
  commands.ShowNetworkGame = [this] { Network.Open(); };
  commands.ShowTechNotes = [this](char ship) { TechNoteDlg->ShowNotes(ship); };
  commands.PositionedBox = env_.PositionedBox;
  Window.SetCommands(std::move(commands));
}

void Game::RunShipPlacement() {
  if (!resumingPlacement_) Keeper.Forget();
  placingAgainstComputer_ = true;
  ShipPlaceDlg->exec();
  placingAgainstComputer_ = false;
  // A placement given up gives up the game; one cut short by the window's closing was kept.
  if (State.GameState != kShipKinds && !Window.Closing()) Keeper.Forget();
}

void Game::Restore(const SavedGame& kept) {
  // The rule chosen in Options is for the games to come; the kept game brings its own in the computer's
  // memory.
  const bool noTouchRule = State.NoTouchRule;
  State = kept.State;
  State.NoTouchRule = noTouchRule;
  State.FireAllowed = false;
  State.GameStartRequested = false;
  Sides = kept.Sides;
  Computer = kept.Computer;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind)
    State.EnemySunk[kind] = ShipSunk(State.ComputerGrid, kind);
  env_.Random.RestoreState(kept.RandomState);
  Flow.LastShotRow = kept.LastShotRow;
  Flow.LastShotColumn = kept.LastShotColumn;
  // Level 6 plays on from the habits it had learned, under the kept game's rule.
  Chain.PlacementHabits();
}

void Game::OfferKeptGame() {
  const std::optional<SavedGame> kept = Keeper.Take();
  if (!kept) return;
  if (kept->Phase == SavedPhase::Won) {
    Restore(*kept);
    State.GameState = 0;
    Chain.OfficerInc(State.Counters.Score1);
    Chain.HighScore(State.Counters.Score1);
    return;
  }
  if (!env_.Boxes.Confirm(
          QCoreApplication::translate("Battle", "A game was left unfinished. Do you want to go on with it?")
              .toStdString())) {
    Keeper.Forget();
    return;
  }
  Restore(*kept);
  if (kept->Phase == SavedPhase::Placement) {
    ShipPlaceDlg->KeepFleetOnNextOpening();
    resumingPlacement_ = true;
    Flow.ResumePlacement();
    resumingPlacement_ = false;
  } else {
    Flow.ResumeBattle(kept->NextPlayer);
    Keeper.Keep(kept->NextPlayer);
  }
}

void NameApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Brinefall Sea"));
}

void Game::Start() {
  // The rule chosen in an earlier run holds again, and every change is kept for the next.
  QAction* noTouch = Window.Action(QStringLiteral("NoTouch1"));
  noTouch->setChecked(ReadRules(env_.Boxes, env_.Words, env_.WorkFolder).NoTouch);
  QObject::connect(noTouch, &QAction::toggled, &Window,
                   [this](bool on) { WriteRules({on}, env_.Boxes, env_.Words, env_.WorkFolder); });
  Window.FormCreate();
  Window.show();
  // Once the window is up and its loop runs, as a command would be.
  QTimer::singleShot(0, &Window, [this] { OfferKeptGame(); });
}

}  // namespace brinefall
