// brinefall-strength: the strength table of the computer's levels. Plays many games at each level
// against a placer's fleets (evenly among all legal fleets unless --placer says otherwise), through the
// same game loop as the gunnery tool, and prints mean, min, median, 95th percentile and max shots to
// win as a Markdown table. Game g is played against player g of the placer, whose fleets come from
// their own generator, with its own game generator, both seeded from (seed, g): every level meets the
// same fleets with the same draws, and the table does not depend on the number of threads. With
// --learned N the player first lays N fleets, which level 6 learns from before the game.
//   brinefall-strength [--games N] [--seed S] [--threads T] [--level 1..6] [--placer P] [--learned N]
//                      [--no-touch]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/StdRandom.h"
#include "gunnery/GunneryGame.h"
#include "gunnery/Placers.h"

namespace brinefall::gunnery {
namespace {

constexpr const char* kUsage =
    "usage: brinefall-strength [--games N] [--seed S] [--threads T] [--level 1..6]\n"
    "                          [--placer uniform|no-side|no-touch|edge|habit|favourites] [--learned N]\n"
    "                          [--no-touch]\n";

struct Settings {
  std::uint64_t games = 100000;
  std::uint64_t seed = 1;
  int threads = 1;
  int level = 0;  // 0: all six
  PlacerKind placer = PlacerKind::Uniform;
  int learned = 0;
  bool noTouch = false;
};

FleetCells CellsOf(const FleetSpans& fleet) {
  BoardGrid grid;
  LayFleet(grid, fleet);
  return FleetCellsOf(grid);
}

int PlayOne(int level, const Settings& settings, std::uint64_t game) {
  const std::uint64_t seed = settings.seed * 1000003u + game;
  Placer player(settings.placer, settings.noTouch, seed ^ 0x9e3779b97f4a7c15ULL);
  ComputerOpponent computer;
  computer.DifficultyLevel = level;
  computer.NoTouch = settings.noTouch;
  std::vector<FleetCells> earlier;
  for (int i = 0; i < settings.learned; ++i) earlier.push_back(CellsOf(player.NextFleet()));
  if (level == kLearningLevel) computer.habits = PlacementHabits(earlier, settings.noTouch);
  const FleetSpans fleet = player.NextFleet();
  StdRandom random(seed);
  return PlayGunneryGame(&fleet, computer, random, nullptr);
}

std::vector<int> PlayLevel(int level, const Settings& settings) {
  std::vector<int> shots(settings.games);
  std::atomic<std::uint64_t> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < settings.threads; ++t) {
    workers.emplace_back([&] {
      for (std::uint64_t game = next++; game < settings.games; game = next++) {
        shots[game] = PlayOne(level, settings, game);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return shots;
}

// The nearest-rank percentile: the smallest value with at least p percent of the games at or below it.
int Percentile(const std::vector<int>& sorted, int percent) {
  const std::size_t rank = (sorted.size() * static_cast<std::size_t>(percent) + 99) / 100;
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

bool ParseSettings(int argc, char** argv, Settings& settings) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--no-touch") {
      settings.noTouch = true;
      continue;
    }
    if (i + 1 == argc) return false;
    const std::string text = argv[++i];
    if (flag == "--placer") {
      const auto placer = PlacerNamed(text);
      if (!placer) return false;
      settings.placer = *placer;
      continue;
    }
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (flag == "--games" && value >= 1) {
      settings.games = value;
    } else if (flag == "--seed") {
      settings.seed = value;
    } else if (flag == "--threads" && value >= 1 && value <= 64) {
      settings.threads = static_cast<int>(value);
    } else if (flag == "--level" && value >= 1 && value <= kLearningLevel) {
      settings.level = static_cast<int>(value);
    } else if (flag == "--learned" && value <= 100000) {
      settings.learned = static_cast<int>(value);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace
}  // namespace brinefall::gunnery

int main(int argc, char** argv) {
  using namespace brinefall::gunnery;
  Settings settings;
  if (!ParseSettings(argc, argv, settings)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::printf(
      "| Level | Games | Mean | Min | Median | 95th percentile | Max | Seconds | Placer | Learned | Rule "
      "|\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int level = 1; level <= brinefall::kLearningLevel; ++level) {
    if (settings.level != 0 && level != settings.level) continue;
    const auto start = std::chrono::steady_clock::now();
    std::vector<int> shots = PlayLevel(level, settings);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::sort(shots.begin(), shots.end());
    double total = 0;
    for (const int s : shots) total += s;
    std::printf("| %d | %" PRIu64 " | %.2f | %d | %d | %d | %d | %.0f | %s | %d | %s |\n", level,
                settings.games, total / static_cast<double>(shots.size()), shots.front(),
                Percentile(shots, 50), Percentile(shots, 95), shots.back(), elapsed.count(),
                NameOfPlacer(settings.placer), settings.learned, settings.noTouch ? "no touch" : "may touch");
    std::fflush(stdout);
  }
  return 0;
}
