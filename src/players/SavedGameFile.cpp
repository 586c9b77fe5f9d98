/*
 * Stores one unfinished game and gives it back only if its player can still carry on with it.
 * Write turns the game into lines for a RecordFile; Read goes the other way and then looks the
 * player up in the roster. Content that cannot be read as a game and a player who is gone both end
 * in one refusal text, so they share the reporting and the removal at the end of Read.
 */
#include "players/SavedGameFile.h"

#include <algorithm>
#include <system_error>

#include "core/Wording.h"
#include "players/RecordFile.h"
#include "players/Roster.h"

namespace brinefall {

SavedGameFile::SavedGameFile(std::filesystem::path folder, MessageBoxes& boxes, const Translator& words)
    : folder_(std::move(folder)), boxes_(boxes), words_(words) {}

bool SavedGameFile::Write(const SavedGame& game) {
  return RecordFile(folder_, kSavedGameName, boxes_, words_).WriteLines(SavedGameLines(game));
}

void SavedGameFile::Remove() {
  // With an error code, remove does not throw: a missing file is no error, and a failed removal
  // stays silent.
  std::error_code ignored;
  std::filesystem::remove(folder_ / kSavedGameName, ignored);
}

std::optional<SavedGame> SavedGameFile::Read() {
  RecordFile file(folder_, kSavedGameName, boxes_, words_, RecordFile::OnDamage::SetAside);
  if (!file.Exists()) return std::nullopt;
  const auto lines = file.ReadLines();
  // An empty file is what setting a damaged one aside leaves: there is no game to resume.
  if (!lines || lines->empty()) {
    Remove();
    return std::nullopt;
  }
  const auto read = ReadSavedGame(*lines);
  std::string refusal;
  if (const auto* fault = std::get_if<SavedGameFault>(&read)) {
    refusal = *fault == SavedGameFault::OtherVersion
                  ? words_.Translate(BRINEFALL_TEXT(
                        "Records", "the game left unfinished was kept by another version of Brinefall Sea"))
                  : words_.Translate(BRINEFALL_TEXT("Records", "the game left unfinished is damaged"));
  } else {
    const SavedGame& game = std::get<SavedGame>(read);
    const auto roster = ReadPlayers(boxes_, words_, folder_);
    // Without a roster nothing can be said about the player, so the game's file is left in place.
    if (!roster) return std::nullopt;
    // Name and country together pick the player; the same name under another country does not
    // match.
    const auto player = std::find_if(roster->begin(), roster->end(), [&game](const PlayerProfile& profile) {
      return profile.Name == game.Sides.HumanName && profile.Country == game.Sides.HumanCountry;
    });
    if (player != roster->end()) {
      SavedGame resumed = game;
      resumed.Sides.HumanRank = player->Rank;
      return resumed;
    }
    refusal = Filled(words_.Translate(BRINEFALL_TEXT(
                         "Records", "the game left unfinished was played by %1, who is no longer a player")),
                     {game.Sides.HumanName});
  }
  file.RefuseContent(refusal);
  Remove();
  return std::nullopt;
}

}  // namespace brinefall
