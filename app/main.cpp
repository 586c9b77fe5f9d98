// Brinefall Sea: creates the application and the desktop services, then the game with every window.

#include <malloc.h>
#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "FolderProblem.h"
#include "core/StdRandom.h"
#include "game/Game.h"
#include "game/ScaleOption.h"
#include "platform/Fonts.h"
#include "platform/GameStyle.h"
#include "platform/Language.h"
#include "platform/QtClock.h"
#include "platform/QtDesktop.h"
#include "platform/SdlSound.h"
#include "platform/TerminationSignal.h"

namespace {

// The game's fonts are named after the desktop faces of its era; these stand in with free ones.
void SubstituteFonts() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arrus Blk BT"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

// A launch from a desktop's menu has no terminal to show standard error: where there is a desktop, a
// refused start is said in the game's error box too. Without one (a terminal, a script) the line is all.
bool DesktopAtHand() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// `text` is said without the program's name in the box.
[[noreturn]] void RefuseStart(int argc, char** argv, const std::string& text, int status,
                              brinefall::GameTranslation& translation) {
  std::fprintf(stderr, "%s\n", brinefall::StandardErrorLine(text).c_str());
  if (DesktopAtHand()) {
    QApplication app(argc, argv);
    translation.InstallOnApplication();
    brinefall::NameApplication();
    brinefall::QtMessageBoxes().Error(text);
  }
  std::exit(status);
}

// The screen's free area in its own pixels (the compositor's on Wayland), read by an application of its
// own before the scale is set: the scaled run would see it divided by the scale and rounded, so that a
// screen of 1280 x 1024 would come out as 1281 x 1023.
QSize FreeAreaInPixels(int argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  std::vector<char*> arguments(argv, argv + argc + 1);
  int count = argc;
  const QGuiApplication probe(count, arguments.data());
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

struct StartScale {
  std::optional<int> Scale;
  QSize FreePixels;
};

// The options are read before the application exists: the scale has to be set by then, and --help needs
// no display.
StartScale ReadStartScale(int argc, char** argv, brinefall::GameTranslation& translation) {
  using namespace brinefall;
  const char* variable = std::getenv(kScaleVariable);
  const auto read =
      ReadStartOptions(std::vector<std::string>(argv + 1, argv + argc),
                       variable ? std::optional<std::string>(variable) : std::nullopt, translation);
  if (const auto* refusal = std::get_if<std::string>(&read))
    RefuseStart(argc, argv, *refusal, 2, translation);
  const StartOptions& options = std::get<StartOptions>(read);
  if (options.Help) {
    std::fputs(UsageText(translation).c_str(), stdout);
    std::exit(0);
  }
  if (!options.Scale) return {};
  const QSize free = FreeAreaInPixels(argc, argv);
  ApplyScale(*options.Scale);
  return {options.Scale, free};
}

// The main window's size with its frame, as far as the frame is known before the window shows: on
// Wayland the frame is the program's own and is there as soon as the window is made; an X11 window
// manager frames it only once it is shown.
QSize OuterSizeBeforeShowing(QWidget& window) {
  if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return window.size();
  window.winId();
  return window.size().grownBy(window.windowHandle()->frameMargins());
}

// The game from its application on: the exit status, or the message refusing a scale at which the window
// does not fit the screen, to be said once the scaled application is gone.
std::variant<int, std::string> Play(int argc, char** argv, brinefall::GameTranslation& translation,
                                    std::optional<int> scale, QSize freePixels) {
  using namespace brinefall;
  // Said on standard error before the display is opened, which may be what fails.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const std::optional<std::string> problem = FolderProblem(arguments, translation);
  if (problem) std::fprintf(stderr, "%s\n", StandardErrorLine(*problem).c_str());
  QApplication app(argc, argv);
  translation.InstallOnApplication();
  if (problem) {
    QtMessageBoxes().Error(*problem);
    return 1;
  }
  NameApplication();
  QApplication::setStyle(new GameStyle);
  QApplication::setWindowIcon(ResourceIcon(QStringLiteral(":/art/icon.png")));
  SubstituteFonts();

  const std::filesystem::path dataFolder = FindDataFolder();
  StdRandom random;
  QtClock clock;
  QWidget* mainWindow = nullptr;
  QtMessageBoxes boxes(
      [&mainWindow]() -> QWidget* {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        return mainWindow;
      },
      &clock);
  SdlAudio audio(dataFolder, boxes);
  audio.LetLoadsWait();
  QtBeep beep([&audio] { audio.Beep().Play(); });

  Game game({dataFolder, std::filesystem::current_path(), clock, random, translation, boxes, beep,
             audio.Channels(), [&clock](int ms) { clock.HandleEventsOrSleep(ms); },
             [&clock] { clock.Terminate(); },
             [&boxes](const std::string& text, int x, int y) { boxes.InformationAt(text, x, y); }});
  mainWindow = &game.Window;
  // A scale asked for must fit: a window larger than the screen would be cut off.
  if (scale && freePixels.isValid()) {
    const QSize outer = OuterSizeBeforeShowing(game.Window);
    if (auto misfit = ScaleMisfit(*scale, outer.width(), outer.height(), freePixels.width(),
                                  freePixels.height(), translation))
      return *std::move(misfit);
  }
  // Told to end, the game closes its window as the player would, and every dialog open over it.
  const TerminationSignal termination([&game] {
    game.Window.close();
    QCoreApplication::exit(0);
  });
  // A session that ends keeps the game in progress before it asks the program to go.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&game] { game.Keeper.KeepAtClose(); });
  game.Start();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brinefall;
  // Pictures and the windows' icon data come and go in blocks of a megabyte or more. Once such a block
  // is freed, the allocator would keep up to twice its size free at the top of the heap, resident;
  // this gives the top back to the system as soon as it is free.
  mallopt(M_TRIM_THRESHOLD, 0);
  // Before any thread is started, so that SIGTERM reaches the game only through its event loop.
  TerminationSignal::BlockInEveryThread();
  GameTranslation translation;
  FollowLanguageInFonts(translation.Language());
  const DesktopScale desktopScale;
  const auto [scale, freePixels] = ReadStartScale(argc, argv, translation);
  const auto played = Play(argc, argv, translation, scale, freePixels);
  if (const auto* misfit = std::get_if<std::string>(&played)) {
    // Said at the desktop's own scale: at the scale refused, the box itself would be too large.
    desktopScale.Restore();
    RefuseStart(argc, argv, *misfit, 1, translation);
  }
  return std::get<int>(played);
}
