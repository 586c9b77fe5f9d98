#pragma once
// What the technical notes show for each ship kind: the caption, the clip and the frame it stills on,
// the damage that one hit stands for, and the nine lines of its particulars. Plain data, no window.

#include <array>

#include "core/Board.h"
#include "core/Wording.h"

namespace brinefall {

inline constexpr int kNoteLines = 9;

struct ShipNote {
  char Letter;
  Text Caption;
  const char* Clip;  // relative to the data folder
  int PercentPerHit;
  int FrameCount;  // the frame shown as a still
  std::array<Text, kNoteLines> Lines;
};

// The notes of the ship letter 'C', 'B', 'R', 'S' or 'D'; any other letter gets the Carrier's.
const ShipNote& NoteOf(char shipLetter);

// The damage of the human's ship of that kind in percent, 0..100: its hits times the percent per hit,
// where three hits of 33 make a full 100.
int DamagePercent(const ShipTable& ships, char shipLetter);

}  // namespace brinefall
