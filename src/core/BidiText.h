#pragma once
// Text from a file or from another player may hold the invisible characters that change the direction
// of the text after them (the embeddings and overrides U+202A to U+202E and the isolates U+2066 to
// U+2069): in a list row, a name holding one could move the rank and country columns about, and in a
// sentence ("It's %1's turn.") turn the rest of the sentence around. The name edit refuses them; a name
// put beside other text is isolated, so it cannot reorder what stands beside it.

#include <string>
#include <string_view>

namespace brinefall {

// True when UTF-8 `text` holds a bidirectional formatting character.
bool HoldsBidiControl(std::string_view text);

// `text` as it is when it holds no bidirectional formatting character; otherwise enclosed in a first
// strong isolate and its closing mark, with the isolates it opens closed and the closing marks it has
// too many dropped, so that its effect ends where it ends.
std::string Isolated(std::string_view text);

}  // namespace brinefall
