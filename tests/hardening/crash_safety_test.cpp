// A player who kills the game at any moment of a roster or score rewrite finds Players.txt and
// highscr.txt whole: each holds either the content before the rewrite that was under way or the
// content after it, and reads without a box.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "hardening/KillMidWork.h"
#include "players/HighScores.h"
#include "players/RecordFiles.h"
#include "players/Roster.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using testing::FakeMessageBoxes;
using testing::Human;
using testing::KillMidWork;
using testing::TempFolder;

constexpr int kKills = 1000;
constexpr int kRosterSize = 24;
const RosterPick kDeckhand{{"Deckhand", "Canada", "Cadet"}, 0};

// What the rewriting child has started: rewrite k takes its file from state k - 1 to state k.
struct Progress {
  std::atomic<int> rosterRewrite{0};
  std::atomic<int> scoreRewrite{0};
};

std::string Line(const std::string& text) {
  return text + "\r\n";
}

// The roster alternates between kRosterSize players (even states) and one more (odd states).
std::string RosterState(int k) {
  std::string text;
  for (int i = 0; i < kRosterSize; ++i)
    text += Line("Sailor " + std::to_string(i)) + Line("Britain") + Line("Lieutenant Commander");
  if (k % 2 == 1) text += Line("Deckhand") + Line("Canada") + Line("Cadet");
  return text;
}

// The table is emptied at state 0 of every eleven; then each win, one shot better than the last,
// goes first, until ten entries are in.
constexpr int kCycle = kHighScorePlaces + 1;
int ScoreOf(int entry) {
  return 60 - entry;
}
std::string ScoreState(int k) {
  std::string text;
  for (int entry = k % kCycle; entry >= 1; --entry)
    text += Line("Deckhand") + Line("US") + Line(std::to_string(ScoreOf(entry)));
  return text;
}

// The child: rewrites both files for ever, announcing each rewrite before it starts. Never returns.
[[noreturn]] void RewriteForever(const std::filesystem::path& folder, Progress& progress, int ready) {
  FakeMessageBoxes boxes;
  Players players = Human("Deckhand", "United States", "Cadet");
  Players roster = Human("Deckhand", "Canada", "Cadet");
  const char go = 1;
  if (write(ready, &go, 1) != 1) _exit(3);
  for (int k = 1;; ++k) {
    progress.rosterRewrite.store(k);
    const bool rosterDone =
        k % 2 == 1 ? AppendPlayer(roster, boxes, testing::kEnglish, folder)
                   : RemovePlayer(kDeckhand, boxes, testing::kEnglish, folder) == PickOutcome::Done;
    progress.scoreRewrite.store(k);
    const bool scoreDone =
        k % kCycle == 0 ? EraseHighScores(boxes, testing::kEnglish, folder)
                        : CheckHighScore(ScoreOf(k % kCycle), players, boxes, testing::kEnglish, folder, {});
    if (!rosterDone || (!scoreDone && k % kCycle != 0)) _exit(2);
  }
}

// Kills the rewriting child a thousand times at random moments; after each kill both files must hold
// the state before or after the rewrite that had started, and read cleanly.
TEST(CrashSafetyTest, KilledRewritesLeaveTheOldOrTheNewFile) {
  TempFolder folder;
  auto* progress = static_cast<Progress*>(
      mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(progress, MAP_FAILED);
  std::mt19937 draws(20261218);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int midRewrite = 0, killedAfterNewContent = 0;
  const auto start = std::chrono::steady_clock::now();

  for (int round = 0; round < kKills; ++round) {
    folder.Write("Players.txt", RosterState(0));
    folder.Write("highscr.txt", ScoreState(0));
    new (progress) Progress;
    ASSERT_TRUE(KillMidWork([&](int begun) { RewriteForever(folder.path, *progress, begun); },
                            static_cast<useconds_t>(delayUs(draws))))
        << "the rewriting child (a rewrite failed when it stops by itself)";

    const int roster = progress->rosterRewrite.load();
    const int scores = progress->scoreRewrite.load();
    SCOPED_TRACE("kill " + std::to_string(round) + " during roster rewrite " + std::to_string(roster) +
                 ", score rewrite " + std::to_string(scores));
    const std::string rosterText = folder.Read("Players.txt");
    const std::string scoreText = folder.Read("highscr.txt");
    ASSERT_TRUE(rosterText == RosterState(roster - 1) || rosterText == RosterState(roster)) << rosterText;
    ASSERT_TRUE(scoreText == ScoreState(scores - 1) || scoreText == ScoreState(scores)) << scoreText;
    FakeMessageBoxes boxes;
    ASSERT_TRUE(ReadPlayers(boxes, testing::kEnglish, folder.path).has_value());
    ASSERT_TRUE(ReadHighScoreRows(boxes, testing::kEnglish, folder.path).has_value());
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front();
    if (folder.Has("temp.txt")) ++midRewrite;
    if (roster > 1 || scores > 1) ++killedAfterNewContent;
  }
  munmap(progress, sizeof(Progress));
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The figures show the kills landed inside rewrites, not only between them.
  std::printf("%d kills in %.1f s: %d inside a rewrite (temp.txt left), %d after a finished rewrite\n",
              kKills, seconds, midRewrite, killedAfterNewContent);
  EXPECT_GT(midRewrite, kKills / 20);
}

// Two copies of the game running in one folder (a double click too many) rewrite the roster at the
// same time. Records may be added or removed by either, but no reader may ever see the roster without
// the records both copies keep, let alone a short or empty file.
TEST(CrashSafetyTest, TwoRunningCopiesNeverLeaveAShortRoster) {
  TempFolder folder;
  const std::string kept = RosterState(0);
  folder.Write("Players.txt", kept);
  pid_t copies[2];
  for (int copy = 0; copy < 2; ++copy) {
    copies[copy] = fork();
    ASSERT_GE(copies[copy], 0);
    if (copies[copy] == 0) {
      FakeMessageBoxes boxes;
      Players players = Human("Copy " + std::to_string(copy), "Cuba", "Cadet");
      for (int round = 0; round < 1000; ++round) {
        AppendPlayer(players, boxes, testing::kEnglish, folder.path);
        RemovePlayer({{players.HumanName, players.HumanCountry, players.HumanRank}, 0}, boxes,
                     testing::kEnglish, folder.path);
      }
      _exit(0);
    }
  }
  int reads = 0, shortReads = 0;
  for (int running = 2; running > 0;) {
    const std::string text = folder.Read("Players.txt");
    ++reads;
    if (text.compare(0, kept.size(), kept) != 0) ++shortReads;
    int status = 0;
    while (running > 0 && waitpid(-1, &status, WNOHANG) > 0) --running;
  }
  EXPECT_EQ(shortReads, 0) << "of " << reads << " reads";
}

// Two copies of the game in one folder add, promote and remove players and enter wins at the same
// time; neither loses what the other wrote meanwhile. Each copy adds its players one by one, promotes
// each new one and removes the one before, and enters five wins: at the end the roster holds the
// records it started with and each copy's last player, promoted, and the table all ten wins.
TEST(CrashSafetyTest, TwoRunningCopiesLoseNoUpdate) {
  constexpr int kRounds = 150, kWins = kHighScorePlaces / 2;
  TempFolder folder;
  const std::string kept = RosterState(0);
  folder.Write("Players.txt", kept);
  folder.Write("highscr.txt", "");
  const auto name = [](int copy, int round) {
    return "Copy " + std::to_string(copy) + " #" + std::to_string(round);
  };
  pid_t copies[2];
  for (int copy = 0; copy < 2; ++copy) {
    copies[copy] = fork();
    ASSERT_GE(copies[copy], 0);
    if (copies[copy] != 0) continue;
    FakeMessageBoxes boxes;
    bool done = true;
    for (int round = 0; round < kRounds; ++round) {
      Players players = Human(name(copy, round), "Cuba", "Cadet");
      done &= AppendPlayer(players, boxes, testing::kEnglish, folder.path);
      players.HumanRank = "Ensign";
      done &= UpdatePlayerRank(players, boxes, testing::kEnglish, folder.path);
      if (round > 0)
        done &= RemovePlayer({{name(copy, round - 1), "Cuba", "Ensign"}, 0}, boxes, testing::kEnglish,
                             folder.path) == PickOutcome::Done;
      if (round % (kRounds / kWins) == 0)
        done &= CheckHighScore(20 + copy, Human(name(copy, round), "Cuba", "Ensign"), boxes,
                               testing::kEnglish, folder.path, {});
    }
    // Only the wins' own announcements may be shown.
    const auto isWin = [](const std::string& box) {
      return box == "information: You made a new high score!";
    };
    _exit(done && std::all_of(boxes.shown.begin(), boxes.shown.end(), isWin) ? 0 : 1);
  }
  for (const pid_t copy : copies) {
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy's operation failed";
  }
  // The two last players stand in the order their copies added them.
  std::string last[2];
  for (int copy = 0; copy < 2; ++copy)
    last[copy] = Line(name(copy, kRounds - 1)) + Line("Cuba") + Line("Ensign");
  const std::string roster = folder.Read("Players.txt");
  EXPECT_TRUE(roster == kept + last[0] + last[1] || roster == kept + last[1] + last[0])
      << roster.substr(std::min(roster.size(), kept.size()));
  FakeMessageBoxes boxes;
  const auto table = ReadHighScoreRows(boxes, testing::kEnglish, folder.path);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->size(), static_cast<std::size_t>(kHighScorePlaces));
}

}  // namespace
}  // namespace brinefall
