// Any bytes as highscr.txt and any score: reading never crashes; a table that cannot be read, or
// whose Score lines are not whole numbers, is reported once and left byte for byte as it was; a table
// that reads is rewritten with at most ten entries, and a score that got in is there afterwards.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include "FuzzFolder.h"
#include "players/HighScores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brinefall;
  using namespace brinefall::fuzzing;
  static const FuzzFolder folder;
  FuzzedDataProvider input(data, size);
  const int shots = input.ConsumeIntegralInRange(17, 100);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  folder.Write("highscr.txt", bytes);

  testing::FakeMessageBoxes boxes;
  const auto rows = ReadHighScoreRows(boxes, folder.path);
  if (!rows) {
    RequireOneErrorNaming(boxes, "highscr.txt");
    Require(folder.Read("highscr.txt") == bytes, "a table that cannot be read is left as it was");
    return 0;
  }
  Require(boxes.shown.empty() && rows->size() <= kHighScorePlaces, "a table reads at most ten rows");

  Players players;
  players.HumanName = "Fuzz Mate";
  players.HumanCountry = "United States";
  bool shown = false;
  const bool madeIt = CheckHighScore(shots, players, boxes, folder.path, [&] { shown = true; });
  if (boxes.shown.size() == 1 && boxes.shown[0].starts_with("error: ")) {
    Require(!madeIt && !shown, "a table with a bad score claims nothing");
    Require(folder.Read("highscr.txt") == bytes, "a table with a bad score is left as it was");
    return 0;
  }
  Require(madeIt == shown, "the window is asked for exactly when the score got in");
  testing::FakeMessageBoxes quiet;
  const auto after = ReadHighScoreRows(quiet, folder.path);
  Require(after && quiet.shown.empty(), "the rewritten table reads");
  Require(after->size() <= kHighScorePlaces, "the rewritten table holds at most ten entries");
  const Record mine{"Fuzz Mate", "US", std::to_string(shots)};
  Require(!madeIt || std::find(after->begin(), after->end(), mine) != after->end(),
          "a score that got in is in the table");
  return 0;
}
