#pragma once
// How many cells of a fixed-pitch grid a text takes, as terminals count them: a wide character (Chinese,
// Japanese, Korean, fullwidth forms, most emoji) takes two, a mark that combines with the character
// before it, a joined part of an emoji sequence and an invisible formatting character (the direction
// marks among them) none, every other character one.

#include <string_view>

namespace brinefall {

// The cells of one code point standing alone; `afterJoiner` when a zero width joiner comes just
// before it, which makes it part of the emoji before.
int CellsOf(char32_t c, bool afterJoiner = false);

// The cells of UTF-8 `text`; a byte that starts no valid character takes one.
int DisplayWidth(std::string_view text);

}  // namespace brinefall
