#pragma once
// The human fleet of the gunnery tool's --fleet file: five lines "L ROW COL DIR", one per ship in any
// order, L one of C B R S D, ROW and COL the 0-based top-left cell, DIR 1 vertical or 2 horizontal.

#include <istream>
#include <string>
#include <variant>

#include "core/ComputerPlacement.h"

namespace brinefall::gunnery {

// The fleet, or a one-line message naming the file and the line at fault.
std::variant<FleetSpans, std::string> ReadFleet(std::istream& in, const std::string& name);

}  // namespace brinefall::gunnery
