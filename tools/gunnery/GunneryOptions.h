#pragma once
// The gunnery tool's command line:
//   brinefall-gunnery [--level N] [--games K] [--seed S] [--draws FILE] [--fleet FILE] [--no-touch]
//                     [--trace]

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brinefall::gunnery {

inline constexpr const char* kUsage =
    "usage: brinefall-gunnery [--level N] [--games K] [--seed S] [--draws FILE] [--fleet FILE] [--no-touch]\n"
    "                         [--trace]\n"
    "Plays the computer's gunnery against a human fleet, without a window.\n"
    "  --level N     difficulty level 1..6 (default 2); level 6 learns from the fleets of the earlier games\n"
    "  --games K     number of games (default 1000)\n"
    "  --seed S      seed of the tool's generator (default: from the clock)\n"
    "  --draws FILE  take every draw from FILE: a draw with bound n takes the next number x, gives x mod n\n"
    "  --fleet FILE  the human fleet of every game: five lines \"L ROW COL DIR\" (L one of C B R S D;\n"
    "                ROW, COL 0..9, the top-left cell; DIR 1 vertical, 2 horizontal); default: at random\n"
    "  --no-touch    the rule that no two ships touch, side or corner: every fleet obeys it\n"
    "  --trace       print each game's fleets and shots\n"
    "  --help        print this help\n";

struct GunneryOptions {
  int level = 2;
  std::uint64_t games = 1000;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> drawsFile;
  std::optional<std::string> fleetFile;
  bool noTouch = false;
  bool trace = false;
  bool help = false;
};

// The options, or a one-line message saying what is wrong.
std::variant<GunneryOptions, std::string> ParseOptions(const std::vector<std::string>& arguments);

}  // namespace brinefall::gunnery
