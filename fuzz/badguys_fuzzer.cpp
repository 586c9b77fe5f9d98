// Any bytes as badguys.txt and any country: choosing the opponent never crashes and always gives a
// name that is plain text of one line; a file that cannot be read is reported once and left as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzFolder.h"
#include "players/Countries.h"
#include "players/RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brinefall;
  using namespace brinefall::fuzzing;
  static const FuzzFolder folder;
  FuzzedDataProvider input(data, size);
  const int country = input.ConsumeIntegralInRange(-1, kCountryCount);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  folder.Write("badguys.txt", bytes);

  testing::FakeMessageBoxes boxes;
  Players players;
  GetBadGuyName(country, players, boxes, testing::kEnglish, folder.path);
  Require(boxes.shown.size() <= 1, "at most one box per choice");
  Require(IsPlainText(players.OpponentName) && players.OpponentName.size() <= kMaxLineBytes,
          "the opponent's name is one line of plain text");
  if (!boxes.shown.empty()) {
    Require(boxes.shown[0].find("badguys.txt") != std::string::npos, "the box names the file");
    Require(players.OpponentName == DefaultOpponentName, "a fault gives the default name");
  }
  Require(folder.Read("badguys.txt") == bytes, "choosing an opponent never changes the file");
  return 0;
}
