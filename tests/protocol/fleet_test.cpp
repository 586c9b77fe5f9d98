#include "protocol/Fleet.h"

#include <gtest/gtest.h>

#include "protocol/SessionLink.h"

namespace brinefall::protocol {
namespace {

std::string Hex(const Digest& digest) {
  std::string hex;
  for (const std::uint8_t byte : digest) {
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 15];
  }
  return hex;
}

// SHA-256 is the standard one, and the commitment covers every byte of the fleet and of the salt.
TEST(Fleet, TheCommitmentBindsFleetAndSalt) {
  const std::string abc = "abc";
  EXPECT_EQ(Hex(Sha256({reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size()})),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const FleetSpans fleet = testing::JoinerFleet();
  EXPECT_EQ(EncodeFleet(fleet), (Bytes{0, 9, 1, 5, 5, 1, 0, 0, 2, 9, 0, 2, 3, 2, 1}));
  const Salt salt{1, 2, 3};
  const Digest digest = CommitTo(fleet, salt);
  Salt otherSalt = salt;
  otherSalt[31] = 1;
  FleetSpans otherFleet = fleet;
  otherFleet[4].Direction = kHorizontal;
  EXPECT_NE(CommitTo(fleet, otherSalt), digest);
  EXPECT_NE(CommitTo(otherFleet, salt), digest);
  EXPECT_EQ(CommitTo(fleet, salt), digest);
}

// A board's letters give back the fleet that made them; letters that are not five straight ships give
// nothing.
TEST(Fleet, TheFleetIsReadFromTheBoard) {
  const FleetSpans fleet = testing::JoinerFleet();
  EXPECT_EQ(FleetOfGrid(GridOfFleet(fleet)), fleet);
  BoardGrid extra = GridOfFleet(fleet);
  extra.at(7, 7).Ship = 'D';
  EXPECT_FALSE(FleetOfGrid(extra));
  BoardGrid missing = GridOfFleet(fleet);
  missing.at(9, 0).Ship = ' ';
  EXPECT_FALSE(FleetOfGrid(missing));
  EXPECT_FALSE(FleetOfGrid(BoardGrid{}));
}

// The placement rules: every ship wholly on the board, across or down, no two sharing a cell; touching
// is allowed, as in placement.
TEST(Fleet, AnIllegalFleetIsNamed) {
  const auto changed = [](auto change) {
    FleetSpans fleet = testing::HostFleet();
    change(fleet);
    return fleet;
  };
  const struct {
    FleetSpans fleet;
    std::optional<std::string> fault;
  } cases[] = {
      {testing::HostFleet(), std::nullopt},
      {changed([](FleetSpans& f) {
         f[1] = {1, 0, kHorizontal};
       }),
       std::nullopt},
      {changed([](FleetSpans& f) { f[0].Column = 6; }), "The Carrier lies partly off the board."},
      {changed([](FleetSpans& f) {
         f[3] = {8, 9, kVertical};
       }),
       "The Submarine lies partly off the board."},
      {changed([](FleetSpans& f) {
         f[4] = {-1, 0, kHorizontal};
       }),
       "The Destroyer lies partly off the board."},
      {changed([](FleetSpans& f) { f[2].Direction = 3; }), "The Cruiser lies neither across nor down."},
      {changed([](FleetSpans& f) {
         f[4] = {0, 4, kVertical};
       }),
       "The Carrier and the Destroyer share the cell E1."},
  };
  for (const auto& c : cases) EXPECT_EQ(FleetFault(c.fleet, brinefall::testing::kEnglish), c.fault);
}

// Every answer is replayed on the revealed fleet by the game's shot rule; the first false one is named
// with the cell and what lay there.
TEST(Fleet, TheFirstFalseAnswerIsNamed) {
  const FleetSpans fleet = testing::HostFleet();  // the Destroyer on A9 and B9
  const std::vector<AnsweredShot> truth = {{0, 9, 'M', -1}, {8, 0, 'H', -1}, {8, 1, 'S', 4}, {0, 0, 'H', -1}};
  EXPECT_EQ(FalseAnswer(fleet, truth, "Ann", brinefall::testing::kEnglish), std::nullopt);
  const struct {
    std::size_t at;
    AnsweredShot lie;
    const char* text;
  } cases[] = {
      {0, {0, 9, 'H', -1}, "Ann said the shot at J1 hit a ship, but it fell into open water."},
      {1, {8, 0, 'M', -1}, "Ann said the shot at A9 missed, but it hit their Destroyer."},
      {2, {8, 1, 'H', -1}, "Ann said the shot at B9 only hit a ship, but it sank their Destroyer."},
      {2, {8, 1, 'S', 2}, "Ann said the shot at B9 sank their Cruiser, but it sank their Destroyer."},
      {3, {0, 0, 'S', 1}, "Ann said the shot at A1 sank their Battleship, but it only hit their Carrier."},
  };
  for (const auto& c : cases) {
    std::vector<AnsweredShot> shots = truth;
    shots[c.at] = c.lie;
    EXPECT_EQ(FalseAnswer(fleet, shots, "Ann", brinefall::testing::kEnglish), c.text);
  }
}

}  // namespace
}  // namespace brinefall::protocol
