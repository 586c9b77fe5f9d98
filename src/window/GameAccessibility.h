#pragma once
// How assistive technology sees the game's own controls: one factory that makes the accessible interface
// of each of them, matched by its class (the boards, the areas with decorative pictures, the news bars).
// Qt's own widgets keep their own interfaces. Installed for as long as this object lives: the game owns
// one from before its first window, and tests of single windows own one of their own.

namespace brinefall {

class GameAccessibility {
 public:
  GameAccessibility();
  ~GameAccessibility();
  GameAccessibility(const GameAccessibility&) = delete;
  GameAccessibility& operator=(const GameAccessibility&) = delete;
};

}  // namespace brinefall
