/*
 * Turns a fleet into bytes, a digest or a board, and checks what was claimed about it. EncodeFleet
 * feeds CommitTo; GridOfFleet gives the board on which FleetOfGrid verifies its reading and
 * FalseAnswer replays the shots. FleetFault tests the spans themselves, so it is the check to run
 * on a fleet before trusting a board made from it.
 */
#include "protocol/Fleet.h"

#include <openssl/evp.h>

#include "core/Wording.h"

namespace brinefall::protocol {
namespace {

// The ship's name as the player reads it in these findings.
std::string ShipName(ShipKind kind, const Translator& words) {
  return words.Translate(NameOfKind(kind));
}

// A straight ship is on the board when both its ends are: one of length 5 going down from row 3
// ends at row 3 + 5 - 1 = 7. Any direction but kVertical counts as across, so FleetFault checks
// the direction first.
bool InsideBoard(const ShipSpan& ship, int length) {
  const bool vertical = ship.Direction == kVertical;
  return BoardGrid::OnBoard(ship.Row, ship.Column) &&
         BoardGrid::OnBoard(vertical ? ship.Row + length - 1 : ship.Row,
                            vertical ? ship.Column : ship.Column + length - 1);
}

// Visits the cells from the top-left one onwards without checking bounds; callers first make sure
// with InsideBoard that the ship fits.
template <typename Visit>
void ForEachCell(const ShipSpan& ship, int length, Visit visit) {
  for (int i = 0; i < length; ++i)
    visit(ship.Direction == kVertical ? ship.Row + i : ship.Row,
          ship.Direction == kVertical ? ship.Column : ship.Column + i);
}

}  // namespace

Digest Sha256(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return digest;
}

// The order of ships and fields is part of the commitment: any change gives another digest for the
// same fleet. A ship across from row 2, column 7 becomes the bytes 2, 7, 2.
Bytes EncodeFleet(const FleetSpans& fleet) {
  Bytes bytes;
  for (const ShipSpan& ship : fleet) {
    bytes.push_back(static_cast<std::uint8_t>(ship.Row));
    bytes.push_back(static_cast<std::uint8_t>(ship.Column));
    bytes.push_back(static_cast<std::uint8_t>(ship.Direction));
  }
  return bytes;
}

Digest CommitTo(const FleetSpans& fleet, const Salt& salt) {
  Bytes bytes = EncodeFleet(fleet);
  // The salt goes after the fleet, 15 + 32 = 47 bytes in all. It keeps the digest from being
  // matched simply by hashing possible fleets.
  bytes.insert(bytes.end(), salt.begin(), salt.end());
  return Sha256(bytes);
}

std::optional<FleetSpans> FleetOfGrid(const BoardGrid& grid) {
  FleetSpans fleet;
  std::array<bool, kShipKinds> found{};
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      // Going row by row and left to right, the first cell met with a letter is the top or left
      // end of its ship.
      const char letter = grid.at(row, column).Ship;
      if (letter == ' ') continue;
      const int kind = KindOfLetter(letter);
      // Unknown letters and further cells of a found ship are passed over here; the comparison at
      // the end judges them.
      if (kind < 0 || found[kind]) continue;
      found[kind] = true;
      // One look at the cell below settles the direction; whether the ship has its full length is
      // also left to the comparison.
      const bool vertical = row + 1 < kBoardSize && grid.at(row + 1, column).Ship == letter;
      fleet[kind] = {row, column, vertical ? kVertical : kHorizontal};
    }
  }
  for (bool shipFound : found)
    if (!shipFound) return std::nullopt;
  // The letters must be exactly the ships found, each of its length, and nothing else (the fault's words
  // are not shown, so they stay English).
  if (FleetFault(fleet, EnglishWording())) return std::nullopt;
  // Drawing the fleet afresh exposes what the scan ignored: if a ship of length 3 has only two
  // letters on the board, its third cell differs, and so does any stray letter.
  const BoardGrid expected = GridOfFleet(fleet);
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column)
      if (expected.at(row, column).Ship != grid.at(row, column).Ship) return std::nullopt;
  return fleet;
}

BoardGrid GridOfFleet(const FleetSpans& fleet) {
  BoardGrid grid;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const int length = LengthOfKind(kind);
    // A ship that does not fit is left out, since its cells would lie outside the grid. Where
    // ships overlap, the later kind's letter stays.
    if (!InsideBoard(fleet[kind], length)) continue;
    ForEachCell(fleet[kind], length,
                [&](int row, int column) { grid.at(row, column).Ship = LetterOfKind(kind); });
  }
  return grid;
}

std::optional<std::string> FleetFault(const FleetSpans& fleet, const Translator& words) {
  BoardGrid grid;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const ShipSpan& ship = fleet[kind];
    const int length = LengthOfKind(kind);
    if (ship.Direction != kVertical && ship.Direction != kHorizontal)
      return Filled(words.Translate(BRINEFALL_TEXT("Network", "The %1 lies neither across nor down.")),
                    {ShipName(kind, words)});
    if (!InsideBoard(ship, length))
      return Filled(words.Translate(BRINEFALL_TEXT("Network", "The %1 lies partly off the board.")),
                    {ShipName(kind, words)});
    std::optional<std::string> fault;
    ForEachCell(ship, length, [&](int row, int column) {
      Cell& cell = grid.at(row, column);
      // The walk cannot be stopped from inside the visit, so only the first shared cell is kept
      // for the message.
      if (cell.Ship != ' ' && !fault)
        fault =
            Filled(words.Translate(BRINEFALL_TEXT("Network", "The %1 and the %2 share the cell %3.")),
                   {ShipName(KindOfLetter(cell.Ship), words), ShipName(kind, words), CellPlace(row, column)});
      cell.Ship = LetterOfKind(kind);
    });
    if (fault) return fault;
  }
  return std::nullopt;
}

std::optional<std::string> FalseAnswer(const FleetSpans& fleet, std::span<const AnsweredShot> shots,
                                       const std::string& who, const Translator& words) {
  // One board serves the whole replay, so the shots must come in the order they were fired. Each
  // row and column is used as an index and must lie on the board.
  BoardGrid grid = GridOfFleet(fleet);
  const ShipTable unused{};
  for (const AnsweredShot& shot : shots) {
    const char letter = grid.at(shot.Row, shot.Column).Ship;
    const ShotResult truth = EvaluateShot(grid, shot.Row, shot.Column, false, unused);
    const ShipKind kind = letter == ' ' ? -1 : KindOfLetter(letter);
    const std::string place = CellPlace(shot.Row, shot.Column);
    // The kind counts only for a sunk ship. A true hit is accepted with Kind -1, whatever ship lay
    // there.
    if (truth == shot.Result && (truth != 'S' || kind == shot.Kind)) continue;
    if (truth == 'M')
      return Filled(words.Translate(BRINEFALL_TEXT(
                        "Network", "%1 said the shot at %2 hit a ship, but it fell into open water.")),
                    {who, place});
    if (shot.Result == 'M')
      return Filled(
          words.Translate(BRINEFALL_TEXT("Network", "%1 said the shot at %2 missed, but it hit their %3.")),
          {who, place, ShipName(kind, words)});
    // Equal results have already passed and a claimed miss is dealt with above, so the claim here
    // can only be a sinking.
    if (truth == 'H')
      return Filled(words.Translate(BRINEFALL_TEXT(
                        "Network", "%1 said the shot at %2 sank their %3, but it only hit their %4.")),
                    {who, place, ShipName(shot.Kind, words), ShipName(kind, words)});
    if (shot.Result == 'H')
      return Filled(words.Translate(BRINEFALL_TEXT(
                        "Network", "%1 said the shot at %2 only hit a ship, but it sank their %3.")),
                    {who, place, ShipName(kind, words)});
    // Both sides say sunk, so the kinds must differ.
    return Filled(words.Translate(BRINEFALL_TEXT(
                      "Network", "%1 said the shot at %2 sank their %3, but it sank their %4.")),
                  {who, place, ShipName(shot.Kind, words), ShipName(kind, words)});
  }
  return std::nullopt;
}

}  // namespace brinefall::protocol
