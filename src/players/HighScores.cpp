#include "players/HighScores.h"

#include <charconv>

#include "players/Countries.h"

namespace brinefall {
namespace {

constexpr const char* kHighScoreName = "highscr.txt";

std::optional<int> ParseScore(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// A damaged table must not keep a win from being recorded.
RecordFile Table(MessageBoxes& boxes, const Translator& words, const std::filesystem::path& folder) {
  return RecordFile(folder, kHighScoreName, boxes, words, RecordFile::OnDamage::SetAside);
}

std::optional<std::vector<Record>> ReadTable(RecordFile& file) {
  if (!file.CreateIfMissing(kMissingHighScoresText)) return std::nullopt;
  // Lines after the tenth entry are never read, so they cannot cost the table.
  return file.ReadRecords(kHighScorePlaces);
}

// The table rule walked entry by entry: from the first entry scoring `entry`'s score or more, the new
// entry and then each carried entry take the places of the entries scoring that much or more. Answers
// whether the entry got in.
bool Enter(std::vector<HighScoreEntry>& table, const HighScoreEntry& entry) {
  const std::size_t n = table.size();
  if (n == 0) {
    table.push_back(entry);
    return true;
  }
  bool inserted = false;
  HighScoreEntry carried;
  for (HighScoreEntry& place : table) {
    if (place.Score < entry.Score) continue;
    if (!inserted) {
      carried = place;
      place = entry;
      inserted = true;
    } else {
      std::swap(place, carried);
    }
  }
  if (n < kHighScorePlaces) {
    table.push_back(inserted ? carried : entry);
    return true;
  }
  return inserted;
}

// Enters the new entry into the table's file, from the read to the rename under the folder's lock.
// Answers whether the entry got in and the file was rewritten.
bool EnterInFile(const HighScoreEntry& entry, RecordFile& file, const Translator& words) {
  const RecordFile::Hold hold(file);
  const auto rows = ReadTable(file);
  if (!rows) return false;
  std::vector<HighScoreEntry> table;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const Record& row = (*rows)[i];
    const auto score = ParseScore(row[2]);
    if (!score) {
      if (!file.RefuseContent(Filled(
              words.Translate(BRINEFALL_TEXT("Records", "the score of entry %1 is not a whole number")),
              {std::to_string(i + 1)})))
        return false;
      table.clear();
      break;
    }
    table.push_back({row[0], ShortCountry(row[1]), *score});
  }
  const bool madeIt = Enter(table, entry);
  std::vector<Record> records;
  for (const HighScoreEntry& place : table)
    records.push_back({place.Name, place.Country, std::to_string(place.Score)});
  return file.WriteRecords(records) && madeIt;
}
}  // namespace

std::optional<std::vector<Record>> ReadHighScoreRows(MessageBoxes& boxes, const Translator& words,
                                                     const std::filesystem::path& folder) {
  RecordFile file = Table(boxes, words, folder);
  return ReadTable(file);
}

bool CheckHighScore(int shots, const Players& players, MessageBoxes& boxes, const Translator& words,
                    const std::filesystem::path& folder, const std::function<void()>& showHighScores) {
  RecordFile file = Table(boxes, words, folder);
  const bool madeIt =
      EnterInFile({players.HumanName, ShortCountry(players.HumanCountry), shots}, file, words);
  if (madeIt) {
    boxes.Information(words.Translate(BRINEFALL_TEXT("Records", "You made a new high score!")));
    if (showHighScores) showHighScores();
  }
  return madeIt;
}

bool EraseHighScores(MessageBoxes& boxes, const Translator& words, const std::filesystem::path& folder) {
  return Table(boxes, words, folder).WriteLines({});
}

}  // namespace brinefall
