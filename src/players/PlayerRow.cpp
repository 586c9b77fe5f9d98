#include "players/PlayerRow.h"

#include <algorithm>

#include "core/Wording.h"
#include "core/BidiText.h"
#include "players/Countries.h"
#include "players/DisplayWidth.h"

namespace brinefall {
namespace {

std::string Padded(const std::string& shown) {
  return shown + std::string(std::max(0, kPlayerRowColumn - DisplayWidth(shown)), ' ');
}

}  // namespace

std::array<std::string, 3> PlayerRowFields(const PlayerProfile& player, const Translator& words) {
  return {Isolated(player.Name), Isolated(ShownRank(player.Rank, words)),
          Isolated(ShownCountry(ShortCountry(player.Country), words))};
}

std::string PlayerRow(const PlayerProfile& player, const Translator& words) {
  const auto [name, rank, country] = PlayerRowFields(player, words);
  return Padded(name) + Padded(rank) + country;
}

}  // namespace brinefall
