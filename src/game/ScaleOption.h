#pragma once
// What a run is asked on its command line before the application starts: the help, or the window's
// scale (--scale N, or BRINEFALL_SCALE in the environment). The scale must be set before Qt makes its
// first window, so it is read from the raw arguments; every other argument is left to Qt.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Wording.h"

namespace brinefall {

inline constexpr const char* kScaleVariable = "BRINEFALL_SCALE";

struct StartOptions {
  bool Help = false;
  std::optional<int> Scale;  // 1, 2 or 3; none: the desktop's scale factor
};

// A line of the program on standard error: its name, then `text` with plain spaces for no-break ones.
std::string StandardErrorLine(std::string_view text);

// The options, or the one-line message that refuses them (without the program's name, for a box).
// `environmentScale` is BRINEFALL_SCALE's value (nothing when it is not set); --scale on the command line
// wins over it.
std::variant<StartOptions, std::string> ReadStartOptions(const std::vector<std::string>& arguments,
                                                         std::optional<std::string> environmentScale,
                                                         const Translator& words);

// What --help prints.
std::string UsageText(const Translator& words);

// Makes every window of the run exactly `scale` times as large, whatever the desktop's own factor.
// Only has an effect before the application object exists.
void ApplyScale(int scale);

// The environment by which Qt takes the desktop's own scale, as it stands when this is made. Restore
// sets it back, so that an application made afterwards has the desktop's scale again.
class DesktopScale {
 public:
  DesktopScale();
  void Restore() const;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> variables_;
};

// The message that refuses a scale whose window would not fit the screen's free area, or nothing when it
// fits. The window's outer size (frame included, as far as it is known) is in the run's units, which the
// scale multiplies; the free area is in the screen's own pixels, read before the scale was set (the
// scaled run sees it divided by the scale and rounded, a pixel off). Each size in it is held together by
// no-break spaces, so that a box never breaks it across lines.
std::optional<std::string> ScaleMisfit(int scale, int windowWidth, int windowHeight, int freeWidthPixels,
                                       int freeHeightPixels, const Translator& words);

}  // namespace brinefall
