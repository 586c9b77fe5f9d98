#include "players/Roster.h"

#include <algorithm>

#include "players/HabitsFile.h"
#include "players/RecordFile.h"

namespace brinefall {
namespace {

constexpr const char* kRosterName = "Players.txt";

RecordFile Roster(MessageBoxes& boxes, const Translator& words, const std::filesystem::path& folder) {
  // A damaged roster must not keep a new player from being created.
  return RecordFile(folder, kRosterName, boxes, words, RecordFile::OnDamage::SetAside);
}

PlayerProfile ToProfile(const Record& record) {
  return {record[0], record[1], record[2]};
}

// Where the picked record stands in `records` now, if it is still there.
std::optional<std::size_t> Find(const std::vector<Record>& records, const RosterPick& pick) {
  int occurrence = 0;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (ToProfile(records[i]) == pick.Player && occurrence++ == pick.Occurrence) return i;
  return std::nullopt;
}

// The current player's record: the first with both name and country, else the first with the name.
const Record* StoredRecord(const std::vector<Record>& records, const Players& players) {
  const Record* byName = nullptr;
  for (const Record& record : records) {
    if (record[0] != players.HumanName) continue;
    if (record[1] == players.HumanCountry) return &record;
    if (!byName) byName = &record;
  }
  return byName;
}

// Gives every record named exactly HumanName the rank HumanRank and rewrites the file.
bool GiveRank(RecordFile& file, std::vector<Record>& records, const Players& players) {
  for (Record& record : records)
    if (record[0] == players.HumanName) record[2] = players.HumanRank;
  return file.WriteRecords(records);
}

}  // namespace

std::optional<std::vector<PlayerProfile>> ReadPlayers(MessageBoxes& boxes, const Translator& words,
                                                      const std::filesystem::path& folder) {
  RecordFile file = Roster(boxes, words, folder);
  if (!file.CreateIfMissing(kMissingRosterText)) return std::nullopt;
  const auto records = file.ReadRecords();
  if (!records) return std::nullopt;
  std::vector<PlayerProfile> players;
  std::transform(records->begin(), records->end(), std::back_inserter(players), ToProfile);
  return players;
}

RosterPick PickOf(const std::vector<PlayerProfile>& roster, std::size_t k) {
  const PlayerProfile& player = roster.at(k - 1);
  return {player, static_cast<int>(std::count(roster.begin(), roster.begin() + (k - 1), player))};
}

PickOutcome LoadPlayer(const RosterPick& pick, Players& players, MessageBoxes& boxes, const Translator& words,
                       const std::filesystem::path& folder) {
  const auto records = Roster(boxes, words, folder).ReadRecords();
  if (!records) return PickOutcome::Failed;
  if (!Find(*records, pick)) return PickOutcome::Gone;
  players.HumanName = pick.Player.Name;
  players.HumanCountry = pick.Player.Country;
  players.HumanRank = pick.Player.Rank;
  return PickOutcome::Done;
}

bool AppendPlayer(Players& players, MessageBoxes& boxes, const Translator& words,
                  const std::filesystem::path& folder) {
  players.HumanRank = RankNames[0].Source;
  RecordFile file = Roster(boxes, words, folder);
  const RecordFile::Hold hold(file);
  auto records = file.ReadRecords();
  if (!records) return false;
  records->push_back({players.HumanName, players.HumanCountry, players.HumanRank});
  return file.WriteRecords(*records);
}

PickOutcome RemovePlayer(const RosterPick& pick, MessageBoxes& boxes, const Translator& words,
                         const std::filesystem::path& folder) {
  RecordFile file = Roster(boxes, words, folder);
  const RecordFile::Hold hold(file);
  auto records = file.ReadRecords();
  if (!records) return PickOutcome::Failed;
  const auto place = Find(*records, pick);
  if (!place) return PickOutcome::Gone;
  records->erase(records->begin() + static_cast<std::ptrdiff_t>(*place));
  if (!file.WriteRecords(*records)) return PickOutcome::Failed;
  // What level 6 learned of the player goes with the player's last record.
  const bool nameLeft = std::any_of(records->begin(), records->end(),
                                    [&pick](const Record& record) { return record[0] == pick.Player.Name; });
  if (!nameLeft) RemoveHabits(pick.Player.Name, boxes, words, folder);
  return PickOutcome::Done;
}

bool UpdatePlayerRank(const Players& players, MessageBoxes& boxes, const Translator& words,
                      const std::filesystem::path& folder) {
  RecordFile file = Roster(boxes, words, folder);
  const RecordFile::Hold hold(file);
  if (!file.CreateIfMissing(kMissingRosterText)) return false;
  auto records = file.ReadRecords();
  return records && GiveRank(file, *records, players);
}

std::string ShownRank(std::string_view stored, const Translator& words) {
  const auto rank = std::find_if(RankNames.begin(), RankNames.end(),
                                 [stored](const Text& name) { return name.Source == stored; });
  return rank == RankNames.end() ? std::string(stored) : words.Translate(*rank);
}

bool CheckOfficerInc(int shots, Players& players, MessageBoxes& boxes, const Translator& words,
                     const std::filesystem::path& folder) {
  if (shots >= kPromotionShots) return false;
  {
    // Another copy sharing the folder may have promoted this player since the game began: the rank
    // raised is the one stored, read and rewritten under the folder's lock. When the roster cannot be
    // read, or the record is gone, the rank held in memory is raised and lives on in memory only.
    RecordFile file = Roster(boxes, words, folder);
    const RecordFile::Hold hold(file);
    auto records = file.CreateIfMissing(kMissingRosterText) ? file.ReadRecords() : std::nullopt;
    if (records)
      if (const Record* stored = StoredRecord(*records, players)) players.HumanRank = (*stored)[2];
    const auto rank = std::find_if(RankNames.begin(), RankNames.end(),
                                   [&players](const Text& name) { return name.Source == players.HumanRank; });
    if (rank == RankNames.end() || rank + 1 == RankNames.end()) return false;
    players.HumanRank = (rank + 1)->Source;
    if (records) GiveRank(file, *records, players);
  }
  boxes.Information(
      Filled(words.Translate(BRINEFALL_TEXT("Records", "Congratulations!  You have been promoted to %1.")),
             {ShownRank(players.HumanRank, words)}));
  return true;
}

}  // namespace brinefall
