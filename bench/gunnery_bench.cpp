// How fast the computer plays: one ComputerShot at each level (a fresh game is set up, untimed, when
// the fleet is sunk), whole games as the gunnery tool plays them, and the widest-gap search that
// dominates the hunt at levels 3 and 4. The goal: at least 100,000 games per second at level 3.

#include <benchmark/benchmark.h>

#include "core/ComputerPlacement.h"
#include "core/Hunting.h"
#include "core/StdRandom.h"
#include "core/Targeting.h"
#include "gunnery/GunneryGame.h"

namespace brinefall {
namespace {

struct ShotGame {
  explicit ShotGame(int level) { computer.DifficultyLevel = level; }
  void Start() {
    playerGrid.Clear();
    table = gunnery::GameStartTable(PlaceFleetAtRandom(playerGrid, random));
    computer.SureShotCount = 0;
    PlaceComputerShips(computerGrid, computer, random);
    hits = 0;
  }
  StdRandom random{2026};
  ComputerOpponent computer;
  BoardGrid playerGrid;
  BoardGrid computerGrid;
  ShipTable table;
  int hits = 0;
};

void BM_ComputerShot(benchmark::State& state) {
  ShotGame game(static_cast<int>(state.range(0)));
  game.Start();
  for (auto _ : state) {
    const ComputerShotResult shot = ComputerShot(game.computer, game.playerGrid, game.table, game.random);
    benchmark::DoNotOptimize(shot);
    if (shot.Result != 'M' && ++game.hits == 17) {
      state.PauseTiming();
      game.Start();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputerShot)->DenseRange(1, 4)->ArgName("level");

void BM_WholeGame(benchmark::State& state) {
  StdRandom random(2026);
  ComputerOpponent computer;
  computer.DifficultyLevel = static_cast<int>(state.range(0));
  std::int64_t shots = 0;
  for (auto _ : state) shots += gunnery::PlayGunneryGame(nullptr, computer, random, nullptr);
  state.SetItemsProcessed(state.iterations());
  state.counters["shots_per_game"] =
      benchmark::Counter(static_cast<double>(shots) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeGame)->DenseRange(1, 4)->ArgName("level");

// The map of a level 3 game in the middle of its hunt.
void BM_WidestGapShot(benchmark::State& state) {
  ShotMap map;
  StdRandom random(7);
  for (int i = 0; i < 30; ++i) map.at(1 + random.Random(10), 1 + random.Random(10)) = 'M';
  for (auto _ : state) benchmark::DoNotOptimize(WidestGapShot(map));
}
BENCHMARK(BM_WidestGapShot);

}  // namespace
}  // namespace brinefall
