/*
 * Stores each rule that is on as one line of text; a rule that is off has no line. Writing
 * replaces the whole file, and reading accepts every line or falls back to the defaults.
 */
#include "players/RulesFile.h"

#include "players/RecordFile.h"

namespace brinefall {
namespace {

constexpr const char* kRulesName = "Rules.txt";
constexpr const char* kNoTouchLine = "ships may not touch";
// No rule is longer than a line; a longer file is not one the game wrote.
constexpr std::size_t kMostLines = 8;

RecordFile Rules(MessageBoxes& boxes, const Translator& words, const std::filesystem::path& folder) {
  return RecordFile(folder, kRulesName, boxes, words, RecordFile::OnDamage::SetAside);
}

}  // namespace

GameRules ReadRules(MessageBoxes& boxes, const Translator& words, const std::filesystem::path& folder) {
  RecordFile file = Rules(boxes, words, folder);
  if (!file.Exists()) return {};
  // Asks for one line beyond the limit so that a longer file is noticed: a ninth line, even a
  // valid one, is refused at i = 8.
  const auto lines = file.ReadLines(kMostLines + 1);
  if (!lines) return {};
  GameRules rules;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    // A repeated rule within the limit is accepted and changes nothing.
    if ((*lines)[i] == kNoTouchLine && i < kMostLines) {
      rules.NoTouch = true;
    } else {
      file.RefuseContent(Filled(words.Translate(BRINEFALL_TEXT("Records", "line %1 is not a rule")),
                                {std::to_string(i + 1)}));
      return {};
    }
  }
  return rules;
}

bool WriteRules(const GameRules& rules, MessageBoxes& boxes, const Translator& words,
                const std::filesystem::path& folder) {
  RecordFile file = Rules(boxes, words, folder);
  std::vector<std::string> lines;
  // With no rule on, the file is written empty, not removed.
  if (rules.NoTouch) lines.emplace_back(kNoTouchLine);
  return file.WriteLines(lines);
}

}  // namespace brinefall
