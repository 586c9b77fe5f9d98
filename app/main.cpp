// Brinefall Sea: creates the application and the desktop services, then the game with every window.

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <filesystem>

#include "FolderProblem.h"
#include "core/StdRandom.h"
#include "game/Game.h"
#include "platform/QtClock.h"
#include "platform/QtDesktop.h"
#include "platform/SdlSound.h"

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
  if (const auto problem = FolderProblem(QApplication::arguments())) {
    QtMessageBoxes().Error(*problem);
    return 1;
  }
  NameApplication();
  QApplication::setStyle(new GameStyle);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon.png")));
  SubstituteFonts();

  const std::filesystem::path dataFolder = FindDataFolder();
  StdRandom random;
  QtClock clock;
  QWidget* mainWindow = nullptr;
  QtMessageBoxes boxes([&mainWindow]() -> QWidget* {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return mainWindow;
  });
  QtBeep beep;
  SdlAudio audio(dataFolder, boxes);
  audio.LetLoadsWait();

  Game game({dataFolder, std::filesystem::current_path(), clock, random, boxes, beep, audio.Channels(),
             [&clock](int ms) { clock.HandleEventsOrSleep(ms); }, [&clock] { clock.Terminate(); },
             [&boxes](const std::string& text, int x, int y) { boxes.InformationAt(text, x, y); }});
  mainWindow = &game.Window;
  game.Start();
  return app.exec();
}
