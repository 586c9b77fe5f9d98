// Brinefall Sea: creates the application, the game's shared state and every window, and wires them.

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <filesystem>

#include "core/BattleFlow.h"
#include "core/GameState.h"
#include "core/Sound.h"
#include "core/StdRandom.h"
#include "core/Targeting.h"
#include "platform/HelpWindow.h"
#include "platform/Pictures.h"
#include "platform/QtClock.h"
#include "platform/QtDesktop.h"
#include "platform/SdlSound.h"
#include "players/FlagForm.h"
#include "players/HighScoreForm.h"
#include "players/HighScores.h"
#include "players/NameDlg.h"
#include "players/PlayerDialog.h"
#include "players/PlayerProfileDlg.h"
#include "players/Roster.h"
#include "reference/AboutBox.h"
#include "reference/TechNoteDlg.h"
#include "setup/DifficultyDlg.h"
#include "setup/GameShipPictures.h"
#include "setup/ShipPlaceDlg.h"
#include "window/Characters.h"
#include "window/DialogChain.h"
#include "window/MainWindow.h"
#include "window/SoundDialog.h"

namespace {

// Hints appear at once, as the game's buttons expect.
class GameStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The game's fonts are named after the desktop faces of its era; these stand in with free ones.
void SubstituteFonts() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arrus Blk BT"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brinefall;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brinefall Sea"));
  QApplication::setApplicationDisplayName(QStringLiteral("Brinefall Sea"));
  QApplication::setStyle(new GameStyle);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon.png")));
  SubstituteFonts();

  const std::filesystem::path dataFolder = FindDataFolder();
  const std::filesystem::path workFolder = std::filesystem::current_path();

  BattleState state;
  Players sides;
  ComputerOpponent computer;
  StdRandom random;
  QtClock clock;
  MainWindow* mainWindow = nullptr;
  QtMessageBoxes boxes([&mainWindow]() -> QWidget* {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return mainWindow;
  });
  QtBeep beep;
  PictureLoader loader(dataFolder, boxes);
  SdlAudio audio(dataFolder, boxes);
  Sound sound(audio.Channels());

  MainWindow window({state, sides, sound, clock, random, loader,
                     [&clock](int ms) { clock.HandleEventsOrSleep(ms); }, [&clock] { clock.Terminate(); }});
  mainWindow = &window;
  Characters characters(*window.ClientArea(), sound, clock, random, state);
  window.AttachCharacters(characters);

  HelpWindow help(dataFolder / "help" / "brinefall.html", boxes);

  // The dialogs, created once in the game's order and reused; each chains to the next on its own.
  THighScoreForm highScoreForm(boxes, help, sound, workFolder, &window);
  TPlayerProfileDlg profileDlg(sides, sound, clock, &window);
  TTechNoteDlg techNoteDlg(
      {state.Ships, sides, sound, clock, beep, boxes, dataFolder, [&window] { return window.Closing(); }},
      &window);
  TShipPlaceDlg* shipPlacement = nullptr;
  TFlagForm flagForm(
      sides, boxes, clock, loader, workFolder, [&shipPlacement] { shipPlacement->exec(); }, &window);
  TNameDlg nameDlg(sides, beep, &window);
  TPlayerDialog playerDialog(
      sides, boxes, help, workFolder, [&nameDlg] { return nameDlg.exec() == QDialog::Accepted; },
      [&flagForm] { flagForm.exec(); }, &window);
  TAboutBox aboutBox(&window);
  TSoundDlg soundDlg(sound, &window);
  TDifficultyDlg difficultyDlg(state, computer.DifficultyLevel, help, &window);
  TShipPlaceDlg shipPlaceDlg(state, sound, beep, boxes, help, loader, difficultyDlg, &window);
  shipPlacement = &shipPlaceDlg;

  DialogChain chain;
  chain.PlayerDialog = [&] {
    playerDialog.StartSmileAndWink();
    playerDialog.exec();
  };
  chain.CountryForm = [&] { flagForm.exec(); };
  chain.ShipPlacement = [&] { shipPlaceDlg.exec(); };
  chain.GameShipPictures = [&] { LoadGameShipPictures(state, window.Area().ShipPictures(), loader); };
  chain.OfficerInc = [&](int score) { CheckOfficerInc(score, sides, boxes, workFolder); };
  chain.HighScore = [&](int score) {
    CheckHighScore(score, sides, boxes, workFolder, [&] { highScoreForm.exec(); });
  };

  BattleFlow flow({state, sides, computer, sound, random, clock, boxes, beep, window.Area(), window,
                   characters, chain, window.Area().Marks()});
  characters.SetTurnControl(flow);
  window.AttachFlow(flow);

  MainCommands commands;
  commands.ShowSounds = [&] { soundDlg.exec(); };
  commands.ShowHelp = [&] { help.ShowTopic(1); };
  commands.ShowHighScores = [&] { highScoreForm.exec(); };
  commands.ShowProfile = [&] { profileDlg.exec(); };
  commands.ShowAbout = [&] { aboutBox.exec(); };
  commands.ShowTechNotes = [&](char ship) { techNoteDlg.ShowNotes(ship); };
  commands.PositionedBox = [&](const std::string& text, int x, int y) { boxes.InformationAt(text, x, y); };
  window.SetCommands(std::move(commands));

  window.FormCreate();
  window.show();
  return app.exec();
}
