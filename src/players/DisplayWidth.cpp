#include "players/DisplayWidth.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brinefall {
namespace {

using Range = std::pair<char32_t, char32_t>;

// Code points that take no cell: combining marks, joiners, variation selectors, emoji skin tones and
// the invisible formatting characters.
constexpr std::array<Range, 32> kNone = {{
    {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670},   {0x06D6, 0x06ED},   {0x0900, 0x0903}, {0x093A, 0x094F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1160, 0x11FF}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064}, {0x2066, 0x206F},
    {0x20D0, 0x20FF}, {0x302A, 0x302F},   {0x3099, 0x309A},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0x1F3FB, 0x1F3FF}, {0xE0000, 0xE0FFF}, {0x0000, 0x001F}, {0x007F, 0x009F},
    {0x00AD, 0x00AD}, {0x034F, 0x034F},
}};

// Code points that take two cells (East Asian Wide and Fullwidth, and the emoji shown as pictures).
constexpr std::array<Range, 38> kTwo = {{
    {0x1100, 0x115F}, {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC}, {0x23F0, 0x23F3},
    {0x25FD, 0x25FE}, {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F}, {0x2693, 0x2693},
    {0x26A1, 0x26A1}, {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5}, {0x26CE, 0x26CE},
    {0x26D4, 0x26D4}, {0x26EA, 0x26EA},   {0x26F2, 0x26F5},   {0x26FA, 0x26FD}, {0x2705, 0x2705},
    {0x270A, 0x270B}, {0x2728, 0x2728},   {0x274C, 0x274E},   {0x2753, 0x2757}, {0x2795, 0x2797},
    {0x27B0, 0x27BF}, {0x2B1B, 0x2B1C},   {0x2B50, 0x2B55},   {0x2E80, 0x303E}, {0x3041, 0xA4CF},
    {0xA960, 0xA97F}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE6F}, {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F000, 0x1FAFF}, {0x20000, 0x3FFFD},
}};

bool In(const auto& ranges, char32_t c) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const Range& range) { return c >= range.first && c <= range.second; });
}

}  // namespace

int CellsOf(char32_t c, bool afterJoiner) {
  if (afterJoiner || In(kNone, c)) return 0;
  // The regional indicators and symbols of U+1F000..U+1FAFF drawn as text take one cell.
  if (c >= 0x1F000 && c <= 0x1F0FF && c != 0x1F004 && c != 0x1F0CF) return 1;
  return In(kTwo, c) ? 2 : 1;
}

int DisplayWidth(std::string_view text) {
  int cells = 0;
  bool afterJoiner = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      ++cells;
      ++i;
      afterJoiner = false;
      continue;
    }
    cells += CellsOf(c, afterJoiner);
    afterJoiner = c == 0x200D;
    i += length;
  }
  return cells;
}

}  // namespace brinefall
