/*
 * Translates one key press into a placement action without keeping any state: the caller says
 * whether a ship is held, and an empty answer leaves the key to the dialog.
 */
#include "setup/PlacementKeys.h"

#include "platform/ArrowKeys.h"

namespace brinefall {
namespace {

std::optional<ShipKind> ShipOfKey(int key) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    // Kind 0 answers to the key 1, kind 1 to 2, and so on, or to the kind's letter.
    if (key == Qt::Key_1 + kind || key == Qt::Key_A + (LetterOfKind(kind) - 'A')) return kind;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PlacementKey> PlacementKeyOf(const QKeyEvent& key, bool holding) {
  using Act = PlacementKey::Act;
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  const int pressed = key.key();
  if (!holding) {
    const std::optional<ShipKind> kind = ShipOfKey(pressed);
    if (!kind) return std::nullopt;
    return PlacementKey{Act::PickUp, *kind};
  }
  if (const std::optional<QPoint> step = ArrowStep(pressed))
    return PlacementKey{Act::Step, 0, step->x(), step->y()};
  switch (pressed) {
    case Qt::Key_R:
    case Qt::Key_Menu:
      return PlacementKey{Act::Turn};
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return PlacementKey{Act::Drop};
    case Qt::Key_Escape:
      return PlacementKey{Act::PutBack};
    default:
      // R never gets this far, since the Turn case above takes it first.
      if (ShipOfKey(pressed)) return PlacementKey{Act::Nothing};
      return std::nullopt;
  }
}

}  // namespace brinefall
