#pragma once
// A fleet as both copies see it at the end of a network game: its canonical encoding, the commitment that
// binds a copy to it before the first shot, the check that it obeys the placement rules, and the replay of
// every answer given about it.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/ComputerPlacement.h"
#include "core/Wording.h"
#include "protocol/Messages.h"

namespace brinefall::protocol {

Digest Sha256(std::span<const std::uint8_t> bytes);

// Fifteen bytes: for each kind in index order (Carrier first) the row and column of its top-left cell and
// its direction (1 vertical, 2 horizontal).
Bytes EncodeFleet(const FleetSpans& fleet);

// SHA-256 of the fleet's encoding followed by the salt.
Digest CommitTo(const FleetSpans& fleet, const Salt& salt);

// The five ships on a board, read from its letters, or nothing when the letters are not five straight
// ships of their lengths.
std::optional<FleetSpans> FleetOfGrid(const BoardGrid& grid);

// The board a fleet makes: every ship's letters, no marks.
BoardGrid GridOfFleet(const FleetSpans& fleet);

// What is wrong with a fleet under the placement rules (every ship wholly on the board, in a valid
// direction, no two sharing a cell), in the player's words, naming the ship; nothing when it is legal.
std::optional<std::string> FleetFault(const FleetSpans& fleet, const Translator& words);

// One shot fired at the other side and the answer it got.
struct AnsweredShot {
  int Row = 0;
  int Column = 0;
  ShotResult Result = 'M';
  ShipKind Kind = -1;
};

// Replays `shots` against the revealed fleet and gives, in plain words, the first answer that was false
// (naming the player `who`, the cell and what really lay there), or nothing when every answer was true.
std::optional<std::string> FalseAnswer(const FleetSpans& fleet, std::span<const AnsweredShot> shots,
                                       const std::string& who, const Translator& words);

}  // namespace brinefall::protocol
