// How fast the computer plays: one ComputerShot at each level (a fresh game is set up, untimed, when
// the fleet is sunk), whole games as the gunnery tool plays them, the widest-gap search that dominates
// the hunt at levels 3 and 4, and the admiral's shot (level 5) in the positions that cost it most. The
// goals: at least 100,000 games per second at level 3; at most 5 ms for any admiral's shot (levels 5 and
// 6) on one core.

#include <benchmark/benchmark.h>

#include "core/Admiral.h"
#include "core/ComputerPlacement.h"
#include "core/FleetPictures.h"
#include "core/Hunting.h"
#include "core/StdRandom.h"
#include "core/Targeting.h"
#include "gunnery/GunneryGame.h"
#include "gunnery/Placers.h"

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
BENCHMARK(BM_ComputerShot)->DenseRange(1, 6)->ArgName("level");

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
BENCHMARK(BM_WholeGame)->DenseRange(1, 6)->ArgName("level");

// The map of a level 3 game in the middle of its hunt.
void BM_WidestGapShot(benchmark::State& state) {
  ShotMap map;
  StdRandom random(7);
  for (int i = 0; i < 30; ++i) map.at(1 + random.Random(10), 1 + random.Random(10)) = 'M';
  for (auto _ : state) benchmark::DoNotOptimize(WidestGapShot(map));
}
BENCHMARK(BM_WidestGapShot);

// The admiral's dearest positions: its cost grows with the hits it must explain by ships not yet sunk,
// each covered in turn by every ship that could lie over it. A block of nine hits, five lone hits and
// five in a line are the dearest found (a search over every position of 400 played games found none
// dearer than a line of five); the hunt for the last ship with the most places left it is the dearest
// of its planned hunts; the opening shot and a late hunt are there for comparison.
struct AdmiralPosition {
  const char* name;
  testing::BoardPicture board;  // as AdmiralLogOf reads it
};

constexpr AdmiralPosition kAdmiralPositions[] = {
    {"block_of_nine_hits",
     {"..........", "..........", "...HHH....", "...HHH....", "...HHH....", "..........", "..........",
      "..........", "..........", ".........."}},
    {"five_lone_hits",
     {"..........", ".H......H.", "..........", "..........", "....H.....", "..........", "..........",
      ".H......H.", "..........", ".........."}},
    {"five_hits_in_a_line",
     {"..........", "..........", "..........", "..........", "....HHHHH.", "..........", "..........",
      "..........", "..........", ".........."}},
    {"opening",
     {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", ".........."}},
    {"last_ship_on_open_water",
     {"HHHH0.....", "HHH1......", "HH2.......", "HH3.......", "..........", "..........", "..........",
      "..........", "..........", ".........."}},
    {"late_hunt",
     {"..M.M.M...", ".M...M...M", "...M...M..", "M...M.M.M.", "..M...M...", "0HHHHM...M", ".M1.H..M..",
      "..HMH...M.", "M.H.3.M..M", ".MH..M.M.."}},
};

void BM_AdmiralShot(benchmark::State& state) {
  const AdmiralPosition& position = kAdmiralPositions[state.range(0)];
  state.SetLabel(position.name);
  const AdmiralLog log = testing::AdmiralLogOf(position.board);
  StdRandom random(2026);
  for (auto _ : state) benchmark::DoNotOptimize(ChooseAdmiralShot(log, random));
}
BENCHMARK(BM_AdmiralShot)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Level 6 in the same positions, having learned the most fleets it keeps from a player who leans to the
// edges and never lets ships touch (what it learns weighs every place and every fleet it draws, and
// each of the fleets seen is checked against the log); then under the rule that ships may not touch,
// level 6 as before and level 5, which draw on until enough fleets obey the rule. The block of nine
// hits cannot come about under the rule: no fleet fits it, so every one of the most tries is drawn, the
// bound of what a shot under the rule can cost.
enum AdmiralKind { kLearned, kLearnedUnderRule, kLevel5UnderRule };

PlacementHabits HabitsOfAHabitPlayer(bool noTouch) {
  gunnery::Placer player(gunnery::PlacerKind::Habit, noTouch, 99);
  std::vector<FleetCells> fleets;
  for (int i = 0; i < kMostLearnedFleets; ++i) {
    BoardGrid grid;
    gunnery::LayFleet(grid, player.NextFleet());
    fleets.push_back(FleetCellsOf(grid));
  }
  return PlacementHabits(fleets, noTouch);
}

void BM_LearnedAdmiralShot(benchmark::State& state) {
  const AdmiralPosition& position = kAdmiralPositions[state.range(0)];
  const auto kind = static_cast<AdmiralKind>(state.range(1));
  static const char* const kKinds[] = {"level 6", "level 6, no touching", "level 5, no touching"};
  state.SetLabel(std::string(position.name) + ", " + kKinds[kind]);
  const AdmiralLog log = testing::AdmiralLogOf(position.board);
  const bool noTouch = kind != kLearned;
  const PlacementHabits habits = HabitsOfAHabitPlayer(noTouch);
  const AdmiralKnowledge knows{noTouch, kind == kLevel5UnderRule ? nullptr : &habits};
  StdRandom random(2026);
  for (auto _ : state) benchmark::DoNotOptimize(ChooseAdmiralShot(log, random, knows));
}
BENCHMARK(BM_LearnedAdmiralShot)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {kLearned}})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {kLearnedUnderRule, kLevel5UnderRule}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinefall
