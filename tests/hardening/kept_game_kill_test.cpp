// A game killed at any moment, even while it keeps the shot just fired, loses at most that shot: the
// kept game reads back whole, as it was after that shot or after the one before.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <string>

#include "core/StdRandom.h"
#include "hardening/KillMidWork.h"
#include "players/RecordFiles.h"
#include "players/SavedGameFile.h"
#include "support/Fakes.h"
#include "support/Fleets.h"

namespace brinefall {
namespace {

using testing::FakeMessageBoxes;
using testing::KillMidWork;
using testing::TempFolder;

constexpr int kKills = 300;
const EnglishWording kWords;

// Shot k of a long game: the score counts the shots, the random state moves on with each.
SavedGame AfterShot(int k) {
  SavedGame game;
  game.Sides = {"Deckhand", "Canada", "Cadet", "Captain Bosco Sank", "Chile", 2, 4, false};
  testing::PlaceFleetInRows(game.State);
  game.State.GameState = 5;
  game.State.Counters.Score1 = k % 100;
  game.State.Counters.Score2 = k / 100 % 100;
  game.State.ComputerGrid.at(k % 10, k / 10 % 10).Mark = 'M';
  StdRandom random(static_cast<std::uint64_t>(k));
  game.RandomState = random.SavedState();
  return game;
}

int ShotOf(const SavedGame& game) {
  return game.State.Counters.Score2 * 100 + game.State.Counters.Score1;
}

// The keeping child keeps shot after shot, saying which it has begun to keep. Never returns.
[[noreturn]] void KeepForever(const std::filesystem::path& folder, std::atomic<int>& begun, int from,
                              int ready) {
  FakeMessageBoxes boxes;
  SavedGameFile file(folder, boxes, kWords);
  const char go = 1;
  if (write(ready, &go, 1) != 1) _exit(3);
  for (int k = from + 1;; ++k) {
    begun.store(k);
    if (!file.Write(AfterShot(k))) _exit(2);
  }
}

TEST(KeptGameKillTest, AKillLosesAtMostTheShotBeingKept) {
  TempFolder folder;
  folder.Write("Players.txt", "Deckhand\r\nCanada\r\nCadet\r\n");
  auto* begun = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(begun, MAP_FAILED);
  std::mt19937 draws(20270104);
  std::uniform_int_distribution<int> delayUs(0, 3000);
  int kept = 0, midWrite = 0;
  {
    FakeMessageBoxes boxes;
    ASSERT_TRUE(SavedGameFile(folder.path, boxes, kWords).Write(AfterShot(0)));
  }
  for (int round = 0; round < kKills; ++round) {
    new (begun) std::atomic<int>(kept);
    ASSERT_TRUE(KillMidWork([&](int started) { KeepForever(folder.path, *begun, kept, started); },
                            static_cast<useconds_t>(delayUs(draws))))
        << "the keeping child (a write failed when it stops by itself)";

    const int last = begun->load();
    if (folder.Has("temp.txt")) ++midWrite;
    FakeMessageBoxes boxes;
    const std::optional<SavedGame> game = SavedGameFile(folder.path, boxes, kWords).Read();
    ASSERT_TRUE(game.has_value()) << "kill " << round << " while keeping shot " << last;
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front();
    const int shot = ShotOf(*game);
    ASSERT_TRUE(shot == last || shot == last - 1) << "kept shot " << shot << ", keeping " << last;
    EXPECT_EQ(game->RandomState, AfterShot(shot).RandomState);
    kept = shot;
  }
  munmap(begun, sizeof(std::atomic<int>));
  std::printf("%d kills, %d inside a write (temp.txt left), %d shots kept\n", kKills, midWrite, kept);
  EXPECT_GT(midWrite, 0);
}

}  // namespace
}  // namespace brinefall
