#include "core/SavedGame.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>

namespace brinefall {
namespace {

constexpr const char* kHeading = "Brinefall Sea saved game";
constexpr int kGridLines = kBoardSize;

// FNV-1a over every line before the checksum, each ended by a line feed.
std::uint64_t Checksum(const std::vector<std::string>& lines, std::size_t count) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i < count; ++i) {
    for (const char c : lines[i] + '\n') {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3ULL;
    }
  }
  return hash;
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

std::string Hex128(CellSet value) {
  return Hex(value.HighWord()) + Hex(value.LowWord());
}

// Open water and cells not fired at are written as '.', so that no line ends in blanks.
char Written(char c) {
  return c == ' ' ? '.' : c;
}
char Read(char c) {
  return c == '.' ? ' ' : c;
}

template <typename... Values>
std::string Numbers(Values... values) {
  std::string line;
  ((line += (line.empty() ? "" : " ") + std::to_string(values)), ...);
  return line;
}

std::string GridLine(const BoardGrid& grid, int row) {
  std::string line;
  for (const Cell& cell : grid.cells[row]) {
    line += Written(cell.Ship);
    line += Written(cell.Mark);
  }
  return line;
}

// Reads the lines in order; any fault leaves it failed, and every later read gives nothing.
class LineReader {
 public:
  explicit LineReader(const std::vector<std::string>& lines, std::size_t end) : lines_(lines), end_(end) {}
  bool Failed() const { return failed_; }
  void Fail() { failed_ = true; }
  std::string Line() {
    if (failed_ || next_ >= end_) {
      failed_ = true;
      return {};
    }
    return lines_[next_++];
  }
  // A line of whitespace-separated integers, each within its bounds.
  std::vector<long long> Integers(std::initializer_list<std::pair<long long, long long>> bounds) {
    std::istringstream in(Line());
    std::vector<long long> values;
    for (const auto& [low, high] : bounds) {
      long long value = 0;
      if (!(in >> value) || value < low || value > high) failed_ = true;
      values.push_back(value);
    }
    std::string rest;
    if (in >> rest) failed_ = true;
    if (failed_) values.assign(bounds.size(), 0);
    return values;
  }
  void Grid(BoardGrid& grid, const std::string& ships, const std::string& marks) {
    for (int row = 0; row < kGridLines; ++row) {
      const std::string line = Line();
      if (line.size() != 2 * kBoardSize) {
        failed_ = true;
        return;
      }
      for (int column = 0; column < kBoardSize; ++column) {
        const char ship = line[2 * column], mark = line[2 * column + 1];
        if (ships.find(ship) == std::string::npos || marks.find(mark) == std::string::npos) failed_ = true;
        grid.at(row, column) = {Read(ship), Read(mark)};
      }
    }
  }
  CellSet Cells(const std::string& text) {
    if (text.size() != 32) {
      failed_ = true;
      return {};
    }
    std::uint64_t high = 0, low = 0;
    const char* begin = text.data();
    if (std::from_chars(begin, begin + 16, high, 16).ptr != begin + 16 ||
        std::from_chars(begin + 16, begin + 32, low, 16).ptr != begin + 32)
      failed_ = true;
    const CellSet cells = CellSet::FromWords(low, high);
    if (!(cells & ~CellSet::First(kBoardSize * kBoardSize)).Empty()) failed_ = true;
    return cells;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t end_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

}  // namespace

std::vector<std::string> SavedGameLines(const SavedGame& game) {
  const BattleState& state = game.State;
  const ComputerOpponent& computer = game.Computer;
  const Players& sides = game.Sides;
  std::vector<std::string> lines{kHeading, std::to_string(kSavedGameVersion)};
  lines.push_back(Numbers(static_cast<int>(game.Phase), game.NextPlayer));
  for (const std::string* text :
       {&sides.HumanName, &sides.HumanCountry, &sides.HumanRank, &sides.OpponentName, &sides.OpponentCountry})
    lines.push_back(*text);
  lines.push_back(Numbers(sides.HumanFlag, sides.OpponentFlag));
  for (int row = 0; row < kBoardSize; ++row) lines.push_back(GridLine(state.PlayerGrid, row));
  for (int row = 0; row < kBoardSize; ++row) lines.push_back(GridLine(state.ComputerGrid, row));
  for (const ShipRecord& ship : state.Ships)
    lines.push_back(Numbers(ship.Row, ship.Column, ship.Direction, ship.DrawOrder, ship.Length, ship.Hits,
                            ship.Placed ? 1 : 0));
  lines.push_back(Numbers(state.GameState, state.FirstPlayer, state.CurrentPlayer, state.AnnouncedPlayer,
                          state.HumanSinks, state.ComputerSinks, state.LastGGReaction, state.LastBGReaction));
  const ScoreCounters& c = state.Counters;
  lines.push_back(Numbers(c.Hits1, c.Hits2, c.Misses1, c.Misses2, c.Score1, c.Score2, c.Sinks1, c.Sinks2));
  lines.push_back(Numbers(game.LastShotRow, game.LastShotColumn));
  lines.push_back(Numbers(computer.DifficultyLevel, computer.SureShotCount, computer.NoTouch ? 1 : 0));
  const TargetState& t = computer.target;
  lines.push_back(Numbers(t.AnchorRow, t.AnchorCol, t.TargetRow, t.TargetCol, t.ProbeStep,
                          static_cast<int>(t.Heading), static_cast<int>(t.LastResult), t.HuntShots,
                          t.LineHits, t.SunkInLine ? 1 : 0, t.Reversed ? 1 : 0));
  for (int row = 1; row <= kBoardSize; ++row) {
    std::string line;
    for (int column = 1; column <= kBoardSize; ++column) line += Written(computer.shotMap.at(row, column));
    lines.push_back(line);
  }
  std::string pending;
  for (const TargetCell& cell : computer.pendingCells)
    pending += (pending.empty() ? "" : " ") + Numbers(cell.Row, cell.Column);
  lines.push_back(pending);
  const AdmiralLog& log = computer.admiral;
  lines.push_back(Hex128(log.Misses) + " " + Hex128(log.Hits) + " " + std::to_string(log.SinkingCount));
  for (const AdmiralSinking& sinking : log.Sinkings)
    lines.push_back(Numbers(sinking.Kind, sinking.Row, sinking.Column) + " " + Hex128(sinking.HitsThen));
  lines.push_back(game.RandomState.empty() ? "-" : game.RandomState);
  lines.push_back(Hex(Checksum(lines, lines.size())));
  return lines;
}

std::variant<SavedGame, SavedGameFault> ReadSavedGame(const std::vector<std::string>& lines) {
  if (lines.size() < 3 || lines[0] != kHeading) return SavedGameFault::Damaged;
  // Another version may keep its games in a form of its own, checksum included.
  if (lines[1] != std::to_string(kSavedGameVersion)) return SavedGameFault::OtherVersion;
  if (Hex(Checksum(lines, lines.size() - 1)) != lines.back()) return SavedGameFault::Damaged;
  LineReader in(lines, lines.size() - 1);
  in.Line();
  in.Line();
  SavedGame game;
  BattleState& state = game.State;
  ComputerOpponent& computer = game.Computer;
  Players& sides = game.Sides;
  const auto phase = in.Integers({{0, 2}, {1, 2}});
  game.Phase = static_cast<SavedPhase>(phase[0]);
  game.NextPlayer = static_cast<int>(phase[1]);
  for (std::string* text :
       {&sides.HumanName, &sides.HumanCountry, &sides.HumanRank, &sides.OpponentName, &sides.OpponentCountry})
    *text = in.Line();
  const auto flags = in.Integers({{0, 255}, {0, 255}});
  sides.HumanFlag = static_cast<int>(flags[0]);
  sides.OpponentFlag = static_cast<int>(flags[1]);
  in.Grid(state.PlayerGrid, ".CBRSD", ".MHS");
  in.Grid(state.ComputerGrid, ".CBRSD", ".MH");
  for (ShipRecord& ship : state.Ships) {
    const auto v = in.Integers({{0, 9}, {0, 9}, {1, 2}, {0, 5}, {2, 5}, {0, 5}, {0, 1}});
    ship = {static_cast<std::int32_t>(v[0]),
            static_cast<std::int32_t>(v[1]),
            static_cast<std::int32_t>(v[2]),
            static_cast<std::int32_t>(v[3]),
            static_cast<std::int32_t>(v[4]),
            static_cast<std::int32_t>(v[5]),
            v[6] == 1};
  }
  const auto s = in.Integers({{0, 5}, {1, 2}, {1, 2}, {1, 2}, {0, 5}, {0, 5}, {0, 9}, {0, 9}});
  state.GameState = static_cast<int>(s[0]);
  state.FirstPlayer = static_cast<int>(s[1]);
  state.CurrentPlayer = static_cast<int>(s[2]);
  state.AnnouncedPlayer = static_cast<int>(s[3]);
  state.HumanSinks = static_cast<int>(s[4]);
  state.ComputerSinks = static_cast<int>(s[5]);
  state.LastGGReaction = static_cast<int>(s[6]);
  state.LastBGReaction = static_cast<int>(s[7]);
  constexpr std::pair<long long, long long> kCount{0, 100};
  const auto c = in.Integers({kCount, kCount, kCount, kCount, kCount, kCount, {0, 5}, {0, 5}});
  state.Counters = {static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]),
                    static_cast<int>(c[3]), static_cast<int>(c[4]), static_cast<int>(c[5]),
                    static_cast<int>(c[6]), static_cast<int>(c[7])};
  const auto shot = in.Integers({{-1, 9}, {-1, 9}});
  game.LastShotRow = static_cast<int>(shot[0]);
  game.LastShotColumn = static_cast<int>(shot[1]);
  const auto level = in.Integers({{1, kLearningLevel}, {-1000, 1000}, {0, 1}});
  computer.DifficultyLevel = static_cast<int>(level[0]);
  computer.SureShotCount = static_cast<int>(level[1]);
  computer.NoTouch = level[2] == 1;
  constexpr std::pair<long long, long long> kTarget{0, kNoCell};
  const auto t = in.Integers({kTarget,
                              kTarget,
                              kTarget,
                              kTarget,
                              {-100, 100},
                              {0, 127},
                              {0, 127},
                              {0, 100},
                              {0, 100},
                              {0, 1},
                              {0, 1}});
  computer.target = {static_cast<int>(t[0]),
                     static_cast<int>(t[1]),
                     static_cast<int>(t[2]),
                     static_cast<int>(t[3]),
                     static_cast<int>(t[4]),
                     static_cast<char>(t[5]),
                     static_cast<char>(t[6]),
                     static_cast<int>(t[7]),
                     static_cast<int>(t[8]),
                     t[9] == 1,
                     t[10] == 1};
  if (std::string("nNESW").find(computer.target.Heading) == std::string::npos ||
      std::string("MHS").find(computer.target.LastResult) == std::string::npos)
    in.Fail();
  for (int row = 1; row <= kBoardSize; ++row) {
    const std::string line = in.Line();
    if (line.size() != kBoardSize || line.find_first_not_of(".MH") != std::string::npos) in.Fail();
    for (int column = 1; column <= kBoardSize && !in.Failed(); ++column)
      computer.shotMap.at(row, column) = Read(line[column - 1]);
  }
  {
    std::istringstream pending(in.Line());
    for (TargetCell& cell : computer.pendingCells) {
      if (!(pending >> cell.Row >> cell.Column) || cell.Row < 0 || cell.Row > kNoCell || cell.Column < 0 ||
          cell.Column > kNoCell)
        in.Fail();
    }
  }
  {
    std::istringstream admiral(in.Line());
    std::string misses, hits;
    int count = -1;
    if (!(admiral >> misses >> hits >> count) || count < 0 || count > kShipKinds) in.Fail();
    computer.admiral.Misses = in.Cells(misses);
    computer.admiral.Hits = in.Cells(hits);
    computer.admiral.SinkingCount = count;
  }
  for (AdmiralSinking& sinking : computer.admiral.Sinkings) {
    std::istringstream line(in.Line());
    std::string hits;
    if (!(line >> sinking.Kind >> sinking.Row >> sinking.Column >> hits) || sinking.Kind < 0 ||
        sinking.Kind >= kShipKinds || !BoardGrid::OnBoard(sinking.Row, sinking.Column))
      in.Fail();
    sinking.HitsThen = in.Cells(hits);
  }
  game.RandomState = in.Line();
  if (game.RandomState == "-") game.RandomState.clear();
  if (in.Failed()) return SavedGameFault::Damaged;
  // Nothing may follow the fields but the checksum.
  in.Line();
  if (!in.Failed()) return SavedGameFault::Damaged;
  return game;
}

}  // namespace brinefall
