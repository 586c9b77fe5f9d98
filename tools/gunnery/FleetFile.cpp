#include "gunnery/FleetFile.h"

#include <array>
#include <sstream>
#include <vector>

namespace brinefall::gunnery {
namespace {

// A single decimal digit in 0..max, the only numbers a fleet line holds.
bool ParseDigit(const std::string& token, int max, int& value) {
  if (token.size() != 1 || token[0] < '0' || token[0] > '0' + max) return false;
  value = token[0] - '0';
  return true;
}

}  // namespace

std::variant<FleetSpans, std::string> ReadFleet(std::istream& in, const std::string& name) {
  FleetSpans fleet;
  std::array<bool, kShipKinds> seen{};
  BoardGrid grid;
  std::string line;
  int lineNumber = 0;
  const auto fault = [&](const std::string& what) {
    return name + ":" + std::to_string(lineNumber) + ": " + what;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNumber > kShipKinds) return fault("more than five ships");
    std::istringstream fields(line);
    std::vector<std::string> tokens;
    for (std::string token; fields >> token;) tokens.push_back(token);
    if (tokens.size() != 4) return fault("expected \"L ROW COL DIR\"");
    const int kind = tokens[0].size() == 1 ? KindOfLetter(tokens[0][0]) : -1;
    if (kind < 0) return fault("the ship letter must be one of C B R S D");
    int row = 0;
    int column = 0;
    int direction = 0;
    if (!ParseDigit(tokens[1], 9, row) || !ParseDigit(tokens[2], 9, column)) {
      return fault("ROW and COL must be 0..9");
    }
    if (!ParseDigit(tokens[3], 2, direction) || direction == 0) return fault("DIR must be 1 or 2");
    if (seen[kind]) return fault(std::string("ship ") + LetterOfKind(kind) + " is given twice");
    seen[kind] = true;
    const bool vertical = direction == kVertical;
    const int length = LengthOfKind(kind);
    if ((vertical ? row : column) + length > kBoardSize) return fault("the ship runs off the board");
    for (int i = 0; i < length; ++i) {
      Cell& cell = grid.at(row + (vertical ? i : 0), column + (vertical ? 0 : i));
      if (cell.Ship != ' ') return fault(std::string("the ship overlaps ship ") + cell.Ship);
      cell.Ship = LetterOfKind(kind);
    }
    fleet[kind] = {row, column, direction};
  }
  if (in.bad()) return name + ": cannot be read";
  for (int kind = 0; kind < kShipKinds; ++kind) {
    if (!seen[kind]) {
      ++lineNumber;
      return fault(std::string("ship ") + LetterOfKind(kind) + " is missing");
    }
  }
  return fleet;
}

}  // namespace brinefall::gunnery
