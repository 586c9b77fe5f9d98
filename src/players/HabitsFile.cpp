#include "players/HabitsFile.h"

#include <system_error>

#include "core/Habits.h"
#include "core/Wording.h"
#include "players/RecordFile.h"

namespace brinefall {
namespace {

constexpr const char* kApart = " apart";

RecordFile HabitsOf(const std::string& playerName, MessageBoxes& boxes, const Translator& words,
                    const std::filesystem::path& folder) {
  // A damaged file must not keep the player from playing: it is set aside.
  return RecordFile(folder, HabitsFileName(playerName), boxes, words, RecordFile::OnDamage::SetAside);
}

std::string LineOf(const LearnedFleet& learned) {
  std::string line;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const CellSet ship = learned.Fleet[kind];
    const int first = ship.Lowest();
    const bool down = !(ship & CellSet::Of(first + kBoardSize)).Empty();
    if (kind > 0) line += ' ';
    line += LetterOfKind(kind);
    line += static_cast<char>('0' + first / kBoardSize);
    line += static_cast<char>('0' + first % kBoardSize);
    line += down ? '1' : '2';
  }
  return learned.Apart ? line + kApart : line;
}

// The fleet of a line, or nothing when the line is not one the game writes.
std::optional<LearnedFleet> FleetOf(const std::string& line) {
  constexpr std::size_t kShipsLength = 5 * 5 - 1;
  LearnedFleet learned;
  if (line.size() == kShipsLength + std::char_traits<char>::length(kApart) && line.ends_with(kApart)) {
    learned.Apart = true;
  } else if (line.size() != kShipsLength) {
    return std::nullopt;
  }
  CellSet taken;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const std::size_t at = static_cast<std::size_t>(kind) * 5;
    if (line[at] != LetterOfKind(kind) || (kind > 0 && line[at - 1] != ' ')) return std::nullopt;
    const int row = line[at + 1] - '0';
    const int column = line[at + 2] - '0';
    const char direction = line[at + 3];
    if (row < 0 || row > 9 || column < 0 || column > 9 || (direction != '1' && direction != '2'))
      return std::nullopt;
    const bool down = direction == '1';
    const int length = LengthOfKind(kind);
    if ((down ? row : column) + length > kBoardSize) return std::nullopt;
    CellSet ship;
    for (int i = 0; i < length; ++i) ship |= CellBit(row + (down ? i : 0), column + (down ? 0 : i));
    if (!(ship & taken).Empty()) return std::nullopt;
    taken |= ship;
    learned.Fleet[kind] = ship;
  }
  if (learned.Apart && TouchingOf(learned.Fleet) != Touching::None) return std::nullopt;
  return learned;
}

std::optional<std::vector<LearnedFleet>> ReadFrom(RecordFile& file, const Translator& words) {
  if (!file.Exists()) return std::vector<LearnedFleet>{};
  const auto lines = file.ReadLines(kMostLearnedFleets + 1);
  if (!lines) return std::nullopt;
  if (lines->size() > kMostLearnedFleets) {
    if (!file.RefuseContent(
            words.Translate(BRINEFALL_TEXT("Records", "it holds more fleets than the game keeps"))))
      return std::nullopt;
    return std::vector<LearnedFleet>{};
  }
  std::vector<LearnedFleet> fleets;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const auto fleet = FleetOf((*lines)[i]);
    if (!fleet) {
      if (!file.RefuseContent(Filled(words.Translate(BRINEFALL_TEXT("Records", "line %1 is not a fleet")),
                                     {std::to_string(i + 1)})))
        return std::nullopt;
      return std::vector<LearnedFleet>{};
    }
    fleets.push_back(*fleet);
  }
  return fleets;
}

}  // namespace

std::string HabitsFileName(const std::string& playerName) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = "habits-";
  for (const char c : playerName) {
    const auto byte = static_cast<unsigned char>(c);
    name += kHex[byte >> 4];
    name += kHex[byte & 15];
  }
  return name + ".txt";
}

std::optional<std::vector<LearnedFleet>> ReadHabits(const std::string& playerName, MessageBoxes& boxes,
                                                    const Translator& words,
                                                    const std::filesystem::path& folder) {
  RecordFile file = HabitsOf(playerName, boxes, words, folder);
  return ReadFrom(file, words);
}

bool RecordFleet(const std::string& playerName, const LearnedFleet& fleet, MessageBoxes& boxes,
                 const Translator& words, const std::filesystem::path& folder) {
  RecordFile file = HabitsOf(playerName, boxes, words, folder);
  const RecordFile::Hold hold(file);
  auto fleets = ReadFrom(file, words);
  if (!fleets) return false;
  fleets->push_back(fleet);
  const std::size_t first = fleets->size() > kMostLearnedFleets ? fleets->size() - kMostLearnedFleets : 0;
  std::vector<std::string> lines;
  for (std::size_t i = first; i < fleets->size(); ++i) lines.push_back(LineOf((*fleets)[i]));
  return file.WriteLines(lines);
}

bool RemoveHabits(const std::string& playerName, MessageBoxes& boxes, const Translator& words,
                  const std::filesystem::path& folder) {
  // Taken away in one step, needing no lock: the roster's removal that calls this holds the folder's.
  RecordFile file = HabitsOf(playerName, boxes, words, folder);
  std::error_code error;
  std::filesystem::remove(folder / HabitsFileName(playerName), error);
  if (!error) return true;
  file.ReportError("delete", error.message());
  return false;
}

std::vector<FleetCells> FleetsToLearnFrom(const std::vector<LearnedFleet>& fleets, bool noTouch) {
  std::vector<FleetCells> learned;
  for (const LearnedFleet& fleet : fleets) {
    if (noTouch || !fleet.Apart) learned.push_back(fleet.Fleet);
  }
  return learned;
}

}  // namespace brinefall
