#pragma once
// The steps of one pass of the main loop, apart from the window so that any set of the game's parts
// can run the very same pass: the battle steps, the idle animation while the human may fire and none
// runs, the animation checks. The loop sleeps between passes; these say when it must not.

#include <cstdint>

#include "core/BattleFlow.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Presentation.h"
#include "window/Characters.h"

namespace brinefall {

struct MainLoopParts {
  BattleFlow& Flow;
  Characters& Figures;
  const BattleState& State;
  MainControls& Controls;  // whether the window is closing
};

// One pass after a batch of events. True when the pass changed what the steps look at (whose turn it
// is, a game's start or state, the fire cursor, an animation's frame): the next pass is then due at
// once, since no event will come to ask for it.
bool RunMainLoopPass(MainLoopParts parts);

// How long the loop may sleep with no event before a pass is due: the milliseconds until the next
// idle animation while one may start, or -1 when only an event can bring anything to do. Everything
// else a pass waits for (an animation's next frame, the sea's end, the window coming back) is an event.
int MsUntilPassDue(const MainLoopParts& parts, Clock& clock);

}  // namespace brinefall
