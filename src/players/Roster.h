#pragma once
// The roster of human players in Players.txt (three lines per player: name, country, rank), the seven
// naval ranks and the promotion after a quick win. Every operation reports its own failures in message
// boxes and answers whether it completed.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Wording.h"

namespace brinefall {

struct PlayerProfile {
  std::string Name;
  std::string Country;  // in full, "United States" included
  std::string Rank;
  bool operator==(const PlayerProfile&) const = default;
};

// A record the player picked in a list of the roster: its content, and which of the records with that
// same content it is (0 = the first). Another copy of the game may rewrite the roster while the list is
// shown, so a record is found again by what it holds, never by its place.
struct RosterPick {
  PlayerProfile Player;
  int Occurrence = 0;
};

// The pick of record `k` (1 = first) of `roster`.
RosterPick PickOf(const std::vector<PlayerProfile>& roster, std::size_t k);

// Gone: the picked record is no longer in the roster (nothing was changed). Failed: an error box said why.
enum class PickOutcome { Done, Gone, Failed };

// As stored (the Source); shown through ShownRank.
inline constexpr std::array<Text, 7> RankNames = {BRINEFALL_TEXT("Ranks", "Cadet"),
                                                  BRINEFALL_TEXT("Ranks", "Petty Officer"),
                                                  BRINEFALL_TEXT("Ranks", "Ensign"),
                                                  BRINEFALL_TEXT("Ranks", "Lieutenant"),
                                                  BRINEFALL_TEXT("Ranks", "Lieutenant Commander"),
                                                  BRINEFALL_TEXT("Ranks", "Captain"),
                                                  BRINEFALL_TEXT("Ranks", "Admiral")};

// A stored rank in the player's language; a rank the game does not know as it is.
std::string ShownRank(std::string_view stored, const Translator& words);

// A win in fewer shots than this promotes.
inline constexpr int kPromotionShots = 40;

inline constexpr Text kMissingRosterText =
    BRINEFALL_TEXT("Records", "The player profiles file does not exist. About to create.");

// The roster in file order. A missing file is created empty after an information box.
std::optional<std::vector<PlayerProfile>> ReadPlayers(MessageBoxes& boxes, const Translator& words,
                                                      const std::filesystem::path& folder);

// Puts the picked record into HumanName, HumanCountry and HumanRank. Unless Done, the current player is
// left as it was.
PickOutcome LoadPlayer(const RosterPick& pick, Players& players, MessageBoxes& boxes, const Translator& words,
                       const std::filesystem::path& folder);

// Makes the current player a "Cadet" and adds the record at the end. The whole roster is rewritten, so
// a short last record is completed first and the new record can never be glued onto it.
bool AppendPlayer(Players& players, MessageBoxes& boxes, const Translator& words,
                  const std::filesystem::path& folder);

// Rewrites the roster without the picked record; the others keep their order and text. With the last
// record of that name goes the player's habits file.
PickOutcome RemovePlayer(const RosterPick& pick, MessageBoxes& boxes, const Translator& words,
                         const std::filesystem::path& folder);

// Gives every record named exactly HumanName the rank HumanRank. A missing file is created empty after
// an information box.
bool UpdatePlayerRank(const Players& players, MessageBoxes& boxes, const Translator& words,
                      const std::filesystem::path& folder);

// After a won game in `shots` shots: below 40, the player's stored rank one up, given to every record
// of the player's name, and a message naming the new rank. A missing file is created empty after an
// information box (the new rank then lives on in memory only). Answers whether the player was promoted.
bool CheckOfficerInc(int shots, Players& players, MessageBoxes& boxes, const Translator& words,
                     const std::filesystem::path& folder);

}  // namespace brinefall
