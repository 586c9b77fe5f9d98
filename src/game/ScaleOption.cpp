#include "game/ScaleOption.h"

#include <QByteArray>
#include <QtGlobal>

#include "core/Wording.h"

namespace brinefall {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::optional<int> ScaleValue(const std::string& text) {
  if (text == "1" || text == "2" || text == "3") return text[0] - '0';
  return std::nullopt;
}

std::string Refusal(const std::string& source, const std::string& value, const Translator& words) {
  return Filled(words.Translate(BRINEFALL_TEXT("Options", "%1 must be 1, 2 or 3, not '%2'")),
                {source, value});
}

}  // namespace

std::string StandardErrorLine(std::string_view text) {
  // A terminal does not wrap by words: what holds words together for a box is a plain space there.
  return "brinefall-sea: " + Replaced(std::string(text), kNoBreakSpace, " ");
}

std::variant<StartOptions, std::string> ReadStartOptions(const std::vector<std::string>& arguments,
                                                         std::optional<std::string> environmentScale,
                                                         const Translator& words) {
  StartOptions options;
  // An empty variable counts as unset, as a shell's "BRINEFALL_SCALE= brinefall-sea" means.
  if (environmentScale && !environmentScale->empty()) {
    options.Scale = ScaleValue(*environmentScale);
    if (!options.Scale) return Refusal(kScaleVariable, *environmentScale, words);
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.Help = true;
    } else if (argument == "--scale" || argument.rfind("--scale=", 0) == 0) {
      std::string value;
      if (argument == "--scale") {
        if (i + 1 == arguments.size())
          return words.Translate(BRINEFALL_TEXT("Options", "--scale needs a value: 1, 2 or 3"));
        value = arguments[++i];
      } else {
        value = argument.substr(8);
      }
      options.Scale = ScaleValue(value);
      if (!options.Scale) return Refusal("--scale", value, words);
    }
  }
  return options;
}

std::string UsageText(const Translator& words) {
  return words.Translate(
      BRINEFALL_TEXT("Options",
                     "Usage: brinefall-sea [--scale N]\n"
                     "A naval battle against the computer.\n"
                     "\n"
                     "  --scale N  show the window N times as large (N = 1, 2 or 3), with pictures\n"
                     "             drawn for that size; also read from BRINEFALL_SCALE. Without it\n"
                     "             the game follows the desktop's scale factor. On Wayland the\n"
                     "             compositor's own scale factor stays, and N multiplies it.\n"
                     "  --help     show this help and exit\n"));
}

void ApplyScale(int scale) {
  // The platform's own factor (from the screen's dots per inch) and any per-screen factors are set
  // aside, so that the one global factor is the whole scale.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

DesktopScale::DesktopScale() {
  for (const char* name : {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
    variables_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<std::string>(qgetenv(name).toStdString())
                                      : std::nullopt);
  }
}

void DesktopScale::Restore() const {
  for (const auto& [name, value] : variables_) {
    if (value) {
      qputenv(name, QByteArray::fromStdString(*value));
    } else {
      qunsetenv(name);
    }
  }
}

std::optional<std::string> ScaleMisfit(int scale, int windowWidth, int windowHeight, int freeWidthPixels,
                                       int freeHeightPixels, const Translator& words) {
  const int width = windowWidth * scale, height = windowHeight * scale;
  if (width <= freeWidthPixels && height <= freeHeightPixels) return std::nullopt;
  // Each size stays on one line of the box. The count of pixels is the height's, the last number
  // said; "free" agrees with it.
  const auto pixels = [&words](CountedText text, int w, int h) {
    return Replaced(Filled(words.Translate(text, std::uint64_t(h)), {std::to_string(w)}), " ", kNoBreakSpace);
  };
  return Filled(
      words.Translate(BRINEFALL_TEXT(
          "Options",
          "At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.")),
      {std::to_string(scale), pixels(BRINEFALL_COUNTED_TEXT("Options", "%1 x %n pixels"), width, height),
       pixels(BRINEFALL_COUNTED_TEXT("Options", "%1 x %n pixels free"), freeWidthPixels, freeHeightPixels)});
}

}  // namespace brinefall
