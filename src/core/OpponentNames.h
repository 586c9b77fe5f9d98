#pragma once
// An opponent's name from badguys.txt as the player reads it. The file keeps its English words in every
// language; a known rank at the start of a name ("Admiral Buck Brannock", and "Commodore", which only
// opponents hold) is shown in the player's language and in the order the language puts a rank and a
// name, any other name as it is.

#include <string>
#include <string_view>

#include "core/Wording.h"

namespace brinefall {

std::string ShownOpponentName(std::string_view name, const Translator& words);

// An opponent named in passing, as a shot's news names them: by surname alone, without the rank or the
// given names ("Admiral Sir Giles Pym" is "Pym"), in the fewest words a listener needs to know who fired.
std::string OpponentInPassing(std::string_view name);

}  // namespace brinefall
