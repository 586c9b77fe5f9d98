// brinefall-gunnery: plays the computer's gunnery against a human fleet without a window and prints
// what it did. See --help, and the "Gunnery tool" section of the README.

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/StdRandom.h"
#include "gunnery/DrawFile.h"
#include "gunnery/FleetFile.h"
#include "gunnery/GunneryGame.h"
#include "gunnery/GunneryOptions.h"

namespace brinefall::gunnery {
namespace {

constexpr int kBadUse = 2;

int Fail(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "brinefall-gunnery: %s\n", message.c_str());
  return kBadUse;
}

void PrintFleet(const char* word, const FleetSpans& fleet) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    std::printf("%s %c %d %d %d\n", word, LetterOfKind(kind), fleet[kind].Row, fleet[kind].Column,
                fleet[kind].Direction);
  }
}

class TracePrinter final : public GameObserver {
 public:
  void HumanFleetPlaced(const FleetSpans& fleet) override { PrintFleet("ship", fleet); }
  void ComputerFleetPlaced(const FleetSpans& fleet) override { PrintFleet("enemy", fleet); }
  void ShotFired(const ComputerShotResult& shot) override {
    std::printf("shot %d %d %c\n", shot.Row, shot.Column, shot.Result);
  }
};

// Keeps the human fleet of a game for level 6 to learn from, and passes everything on to the trace.
class LearnedFleet final : public GameObserver {
 public:
  explicit LearnedFleet(GameObserver* next) : next_(next) {}
  void HumanFleetPlaced(const FleetSpans& fleet) override {
    BoardGrid grid;
    LayFleet(grid, fleet);
    fleet_ = FleetCellsOf(grid);
    if (next_ != nullptr) next_->HumanFleetPlaced(fleet);
  }
  void ComputerFleetPlaced(const FleetSpans& fleet) override {
    if (next_ != nullptr) next_->ComputerFleetPlaced(fleet);
  }
  void ShotFired(const ComputerShotResult& shot) override {
    if (next_ != nullptr) next_->ShotFired(shot);
  }
  const FleetCells& Fleet() const { return fleet_; }

 private:
  GameObserver* next_;
  FleetCells fleet_{};
};

std::unique_ptr<std::ifstream> OpenForReading(const std::string& path) {
  if (std::filesystem::is_directory(path)) return nullptr;
  auto in = std::make_unique<std::ifstream>(path);
  if (!*in) return nullptr;
  return in;
}

int Run(const GunneryOptions& options) {
  FleetSpans fixedFleet;
  if (options.fleetFile) {
    const auto in = OpenForReading(*options.fleetFile);
    if (!in) return Fail("cannot read fleet file " + *options.fleetFile);
    auto fleet = ReadFleet(*in, *options.fleetFile);
    if (const std::string* fault = std::get_if<std::string>(&fleet)) return Fail(*fault);
    fixedFleet = std::get<FleetSpans>(fleet);
    BoardGrid grid;
    LayFleet(grid, fixedFleet);
    if (options.noTouch && !ShipsApart(grid)) {
      return Fail(*options.fleetFile + ": two ships touch, which --no-touch forbids");
    }
  }
  std::unique_ptr<std::ifstream> drawsIn;
  std::unique_ptr<RandomSource> source;
  if (options.drawsFile) {
    drawsIn = OpenForReading(*options.drawsFile);
    if (!drawsIn) return Fail("cannot read draws file " + *options.drawsFile);
    source = std::make_unique<DrawFileRandom>(*drawsIn, *options.drawsFile);
  } else if (options.seed) {
    source = std::make_unique<StdRandom>(*options.seed);
  } else {
    source = std::make_unique<StdRandom>();
  }
  CountingRandom random(*source);

  // Each trace line goes out as soon as it is known.
  if (options.trace) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  TracePrinter printer;
  GameObserver* observer = options.trace ? &printer : nullptr;
  ComputerOpponent computer;
  computer.DifficultyLevel = options.level;
  computer.NoTouch = options.noTouch;
  std::vector<FleetCells> learned;
  std::uint64_t totalShots = 0;
  int fewest = 0;
  int most = 0;
  const auto start = std::chrono::steady_clock::now();
  try {
    for (std::uint64_t game = 1; game <= options.games; ++game) {
      if (options.trace) std::printf("game %" PRIu64 "\n", game);
      LearnedFleet fleetSeen(observer);
      const int shots =
          PlayGunneryGame(options.fleetFile ? &fixedFleet : nullptr, computer, random, &fleetSeen);
      if (options.level == kLearningLevel) {
        learned.push_back(fleetSeen.Fleet());
        computer.habits = PlacementHabits(learned, options.noTouch);
      }
      if (options.trace) std::printf("end %d %" PRIu64 "\n", shots, random.Draws());
      totalShots += static_cast<std::uint64_t>(shots);
      fewest = game == 1 ? shots : std::min(fewest, shots);
      most = std::max(most, shots);
    }
  } catch (const DrawsExhausted&) {
    std::fflush(stdout);
    std::fprintf(stderr, "draws exhausted after %" PRIu64 " draws\n", random.Draws());
    return kBadUse;
  } catch (const BadDraw& bad) {
    return Fail(bad.what());
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double seconds = std::max(elapsed.count(), 1e-9);
  std::printf("summary level=%d games=%" PRIu64 " mean=%.2f min=%d max=%d games_per_second=%.0f\n",
              options.level, options.games,
              static_cast<double>(totalShots) / static_cast<double>(options.games), fewest, most,
              static_cast<double>(options.games) / seconds);
  std::fflush(stdout);
  return 0;
}

}  // namespace
}  // namespace brinefall::gunnery

int main(int argc, char** argv) {
  using namespace brinefall::gunnery;
  const auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::string* fault = std::get_if<std::string>(&parsed)) return Fail(*fault + " (see --help)");
  const GunneryOptions& options = std::get<GunneryOptions>(parsed);
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  return Run(options);
}
