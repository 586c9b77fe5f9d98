#include "game/ScaleOption.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace brinefall {
namespace {

const EnglishWording kEnglish;

// A refusal as the program says it on standard error.
std::variant<StartOptions, std::string> Read(std::vector<std::string> arguments,
                                             std::optional<std::string> variable = std::nullopt) {
  auto read = ReadStartOptions(arguments, std::move(variable), kEnglish);
  if (const auto* refusal = std::get_if<std::string>(&read)) return StandardErrorLine(*refusal);
  return read;
}

// A scale of 1, 2 or 3 is taken from --scale N, --scale=N or the variable; the command line wins, an
// empty variable counts as unset, and arguments that are not ours are left alone.
TEST(ScaleOptionTest, AcceptsOneTwoOrThree) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> variable;
    std::optional<int> scale;
  };
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{"--scale", "2"}, std::nullopt, 2},
      {{"--scale=3"}, std::nullopt, 3},
      {{"-platform", "offscreen", "--scale", "1"}, std::nullopt, 1},
      {{}, "2", 2},
      {{"--scale", "1"}, "3", 1},
      {{}, "", std::nullopt},
      {{"--scale", "2", "--scale", "3"}, std::nullopt, 3},
  };
  for (const Case& c : cases) {
    const auto read = Read(c.arguments, c.variable);
    ASSERT_TRUE(std::holds_alternative<StartOptions>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<StartOptions>(read).Scale, c.scale);
    EXPECT_FALSE(std::get<StartOptions>(read).Help);
  }
}

// Any other value is refused with one line that names where it came from.
TEST(ScaleOptionTest, RefusesEverythingElseInOneLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> variable;
    std::string message;
  };
  const Case cases[] = {
      {{"--scale", "0"}, std::nullopt, "brinefall-sea: --scale must be 1, 2 or 3, not '0'"},
      {{"--scale", "4"}, std::nullopt, "brinefall-sea: --scale must be 1, 2 or 3, not '4'"},
      {{"--scale=1.5"}, std::nullopt, "brinefall-sea: --scale must be 1, 2 or 3, not '1.5'"},
      {{"--scale="}, std::nullopt, "brinefall-sea: --scale must be 1, 2 or 3, not ''"},
      {{"--scale", " 2"}, std::nullopt, "brinefall-sea: --scale must be 1, 2 or 3, not ' 2'"},
      {{"--scale"}, std::nullopt, "brinefall-sea: --scale needs a value: 1, 2 or 3"},
      {{}, "two", "brinefall-sea: BRINEFALL_SCALE must be 1, 2 or 3, not 'two'"},
      {{"--scale", "2"}, "9", "brinefall-sea: BRINEFALL_SCALE must be 1, 2 or 3, not '9'"},
  };
  for (const Case& c : cases) {
    const auto read = Read(c.arguments, c.variable);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.message;
    EXPECT_EQ(std::get<std::string>(read), c.message);
    EXPECT_EQ(std::get<std::string>(read).find('\n'), std::string::npos);
  }
}

// --help asks for the usage, which documents the option and the variable.
TEST(ScaleOptionTest, HelpDocumentsTheScale) {
  for (const char* help : {"--help", "-h"}) {
    const auto read = Read({help});
    ASSERT_TRUE(std::holds_alternative<StartOptions>(read));
    EXPECT_TRUE(std::get<StartOptions>(read).Help);
  }
  EXPECT_NE(UsageText(kEnglish).find("--scale N"), std::string::npos);
  EXPECT_NE(UsageText(kEnglish).find("BRINEFALL_SCALE"), std::string::npos);
  EXPECT_NE(UsageText(kEnglish).find(
                "On Wayland the\n             compositor's own scale factor stays, and N multiplies it."),
            std::string::npos);
}

// A window larger than the screen's free area at that scale is refused, saying both sizes in pixels: the
// free area exactly as the screen has it, a screen of 1280 x 1024 as 1280 x 1024.
TEST(ScaleOptionTest, WindowMustFitTheFreeArea) {
  EXPECT_EQ(ScaleMisfit(2, 640, 462, 1920, 1060, kEnglish), std::nullopt);
  EXPECT_EQ(ScaleMisfit(2, 640, 462, 1280, 924, kEnglish), std::nullopt);
  // In the box each size stays on one line (no-break spaces); standard error has plain spaces.
  const auto misfit = ScaleMisfit(3, 640, 460, 1280, 1024, kEnglish);
  EXPECT_EQ(misfit,
            "At scale 3 the window (1920\u00A0x\u00A01380\u00A0pixels) does not fit on this screen "
            "(1280\u00A0x\u00A01024\u00A0pixels\u00A0free); choose a smaller scale.");
  EXPECT_EQ(StandardErrorLine(misfit.value_or("")),
            "brinefall-sea: At scale 3 the window (1920 x 1380 pixels) does not fit on this screen "
            "(1280 x 1024 pixels free); choose a smaller scale.");
  EXPECT_NE(ScaleMisfit(2, 640, 462, 1279, 2000, kEnglish), std::nullopt);
  EXPECT_NE(ScaleMisfit(2, 640, 462, 2000, 923, kEnglish), std::nullopt);
}

// What the desktop set for its scale comes back after the game's scale, set or unset as it was.
TEST(ScaleOptionTest, DesktopScaleComesBack) {
  qputenv("QT_SCALE_FACTOR", "1.5");
  qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
  qputenv("QT_SCREEN_SCALE_FACTORS", "HDMI-1=2");
  const DesktopScale desktop;
  ApplyScale(3);
  desktop.Restore();
  EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"));
  EXPECT_EQ(qgetenv("QT_SCREEN_SCALE_FACTORS"), "HDMI-1=2");
}

}  // namespace
}  // namespace brinefall
