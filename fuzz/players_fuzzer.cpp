// Any bytes as Players.txt: reading never crashes; a roster whose content is refused is reported once and
// kept whole under another name while a fresh roster takes its place; whatever reads survives an append
// and a removal unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzFolder.h"
#include "players/Roster.h"

namespace brinefall::fuzzing {
namespace {

bool Same(const std::vector<PlayerProfile>& a, const std::vector<PlayerProfile>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Name != b[i].Name || a[i].Country != b[i].Country || a[i].Rank != b[i].Rank) return false;
  return true;
}

}  // namespace
}  // namespace brinefall::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brinefall;
  using namespace brinefall::fuzzing;
  static const FuzzFolder folder;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  folder.Write("Players.txt", bytes);

  testing::FakeMessageBoxes boxes;
  const auto before = ReadPlayers(boxes, testing::kEnglish, folder.path);
  Require(before.has_value(), "a regular file always reads, when need be as a fresh roster");
  if (!boxes.shown.empty()) {
    RequireKeptAside(boxes, folder, "Players.txt", bytes);
    Require(before->empty(), "a refused roster reads as a fresh one");
    boxes.shown.clear();
  }

  Players players;
  players.HumanName = "Fuzz Mate";
  players.HumanCountry = "Canada";
  Require(AppendPlayer(players, boxes, testing::kEnglish, folder.path),
          "a roster that reads takes a new player");
  auto expected = *before;
  expected.push_back({"Fuzz Mate", "Canada", "Cadet"});
  const auto appended = ReadPlayers(boxes, testing::kEnglish, folder.path);
  Require(appended && Same(*appended, expected), "appending keeps every record and adds one");

  Require(RemovePlayer(PickOf(expected, expected.size()), boxes, testing::kEnglish, folder.path) ==
              PickOutcome::Done,
          "removal succeeds");
  const auto removed = ReadPlayers(boxes, testing::kEnglish, folder.path);
  Require(removed && Same(*removed, *before), "removing the new player gives the roster back");
  Require(boxes.shown.empty(), "rewrites of a readable roster show no box");
  return 0;
}
