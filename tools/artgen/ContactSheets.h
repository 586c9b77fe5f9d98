#pragma once
// Contact sheets for looking at the art the way the game shows it: every ship at every anchor drawn
// through the game's own placement tables, markers and debris on the boards, flags over the map, and the
// interface pictures. Written as PNGs into a folder of the build tree.

#include <QString>

#include "ArtSet.h"

namespace brinefall::artgen {

void WriteContactSheets(const ArtSet& art, const QString& folder);

}  // namespace brinefall::artgen
