#include "network/NetworkScores.h"

#include <charconv>
#include <vector>

#include "core/Wording.h"
#include "players/RecordFile.h"

namespace brinefall {
namespace {

// Counts are whole numbers of up to nine digits, so adding one never overflows.
std::optional<int> Count(const std::string& field) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size() || field.empty() || field.size() > 9 ||
      value < 0)
    return std::nullopt;
  return value;
}

RecordFile ScoresFile(const std::filesystem::path& folder, MessageBoxes& boxes, const Translator& words) {
  return RecordFile(folder, kNetworkScoresName, boxes, words, RecordFile::OnDamage::SetAside);
}

// The file's records, every count checked; a refused file is set aside and reads as empty.
std::optional<std::vector<Record>> ReadAll(RecordFile& file, const Translator& words) {
  if (!file.Exists()) return std::vector<Record>{};
  auto records = file.ReadRecords();
  if (!records) return std::nullopt;
  for (std::size_t i = 0; i < records->size(); ++i) {
    const Record& record = (*records)[i];
    if (!Count(record[1]) || !Count(record[2])) {
      const std::string reason =
          Filled(words.Translate(BRINEFALL_TEXT("Network", "the counts of record %1 are not whole numbers")),
                 {std::to_string(i + 1)});
      if (!file.RefuseContent(reason)) return std::nullopt;
      return std::vector<Record>{};
    }
  }
  return records;
}

}  // namespace

std::optional<NetworkTally> ReadNetworkTally(const std::filesystem::path& folder, MessageBoxes& boxes,
                                             const Translator& words, const std::string& name) {
  RecordFile file = ScoresFile(folder, boxes, words);
  const RecordFile::Hold hold(file);
  const auto records = ReadAll(file, words);
  if (!records) return std::nullopt;
  for (const Record& record : *records)
    if (record[0] == name) return NetworkTally{*Count(record[1]), *Count(record[2])};
  return NetworkTally{};
}

bool CountNetworkGame(const std::filesystem::path& folder, MessageBoxes& boxes, const Translator& words,
                      const std::string& name, bool won) {
  RecordFile file = ScoresFile(folder, boxes, words);
  // From the read to the rename, so a game the other copy in this folder counts meanwhile is kept.
  const RecordFile::Hold hold(file);
  auto records = ReadAll(file, words);
  if (!records) return false;
  Record* mine = nullptr;
  for (Record& record : *records)
    if (record[0] == name) mine = &record;
  if (!mine) mine = &records->emplace_back(Record{name, "0", "0"});
  std::string& field = (*mine)[won ? 1 : 2];
  field = std::to_string(*Count(field) + 1);
  return file.WriteRecords(*records);
}

}  // namespace brinefall
