// Any bytes as highscr.txt and any score: reading never crashes; a table whose content is refused, or
// whose Score lines are not whole numbers, is reported once and kept whole under another name while a
// fresh table takes the score; a table is rewritten with at most ten entries, and a score that got in
// is there afterwards.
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
  const auto rows = ReadHighScoreRows(boxes, testing::kEnglish, folder.path);
  Require(rows.has_value(), "a regular file always reads, when need be as a fresh table");
  Require(rows->size() <= kHighScorePlaces, "a table reads at most ten rows");
  if (!boxes.shown.empty()) {
    RequireKeptAside(boxes, folder, "highscr.txt", bytes);
    Require(rows->empty(), "a refused table reads as a fresh one");
    boxes.shown.clear();
  }
  const std::string table = folder.Read("highscr.txt");

  Players players;
  players.HumanName = "Fuzz Mate";
  players.HumanCountry = "United States";
  bool shown = false;
  const bool madeIt =
      CheckHighScore(shots, players, boxes, testing::kEnglish, folder.path, [&] { shown = true; });
  if (!boxes.shown.empty() && boxes.shown[0].starts_with("error: ")) {
    Require(madeIt, "a table with a bad score is started afresh with this score");
    RequireKeptWhole(boxes.shown[0], folder, "highscr.txt", table);
  }
  Require(madeIt == shown, "the window is asked for exactly when the score got in");
  testing::FakeMessageBoxes quiet;
  const auto after = ReadHighScoreRows(quiet, testing::kEnglish, folder.path);
  Require(after && quiet.shown.empty(), "the rewritten table reads");
  Require(after->size() <= kHighScorePlaces, "the rewritten table holds at most ten entries");
  const Record mine{"Fuzz Mate", "US", std::to_string(shots)};
  Require(!madeIt || std::find(after->begin(), after->end(), mine) != after->end(),
          "a score that got in is in the table");
  return 0;
}
