#include "players/PlayerRow.h"

#include <algorithm>

#include "core/Wording.h"
#include "players/BidiText.h"
#include "players/Countries.h"

namespace brinefall {
namespace {

std::string Padded(const std::string& text) {
  const std::string shown = Isolated(text);
  return shown + std::string(std::max(0, kPlayerRowColumn - VisibleLength(shown)), ' ');
}

}  // namespace

std::string PlayerRow(const PlayerProfile& player, const Translator& words) {
  return Padded(player.Name) + Padded(ShownRank(player.Rank, words)) +
         Isolated(ShownCountry(ShortCountry(player.Country), words));
}

}  // namespace brinefall
