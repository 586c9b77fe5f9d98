#pragma once
// The fleets of a player's finished games, which the sixth level learns from: one file per player in
// the folder of Players.txt, named after the player's name written in hexadecimal (so no name can make
// it a path elsewhere), one fleet a line, the newest last, at most the last kMostLearnedFleets. A line
// lists the five ships as letter, row, column and direction (1 down, 2 across), "C002 B202 R402 S602
// D802", and ends in " apart" when the fleet was laid under the rule that no two ships touch. Written
// crash-safe like the other records; a file with anything else in it is set aside and started afresh.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/CellSet.h"
#include "core/Desktop.h"
#include "core/Wording.h"

namespace brinefall {

struct LearnedFleet {
  FleetCells Fleet{};
  bool Apart = false;  // laid under the rule that no two ships touch
  bool operator==(const LearnedFleet&) const = default;
};

std::string HabitsFileName(const std::string& playerName);

// The player's fleets, oldest first; none when the file does not exist. nullopt after an error box.
std::optional<std::vector<LearnedFleet>> ReadHabits(const std::string& playerName, MessageBoxes& boxes,
                                                    const Translator& words,
                                                    const std::filesystem::path& folder);

// Adds the fleet of a finished game, dropping the oldest beyond the most kept. False after an error box.
bool RecordFleet(const std::string& playerName, const LearnedFleet& fleet, MessageBoxes& boxes,
                 const Translator& words, const std::filesystem::path& folder);

// Deletes the player's file, if there is one. False after an error box.
bool RemoveHabits(const std::string& playerName, MessageBoxes& boxes, const Translator& words,
                  const std::filesystem::path& folder);

// What level 6 makes of the player's fleets for a game under the rule `noTouch` or without it: under
// the rule, every fleet counts; without it, only the fleets laid freely.
std::vector<FleetCells> FleetsToLearnFrom(const std::vector<LearnedFleet>& fleets, bool noTouch);

}  // namespace brinefall
