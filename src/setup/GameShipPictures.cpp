#include "setup/GameShipPictures.h"

#include "setup/PlacementRules.h"

namespace brinefall {

void LoadGameShipPictures(BattleState& state, std::array<QImage, kShipKinds>& shipPictures,
                          PictureLoader& pictures) {
  for (const HomeBoardPicture& picture : PrepareGameShips(state.PlayerGrid, state.Ships)) {
    shipPictures[picture.Kind] = pictures.LoadTransparent(picture.File);
  }
}

}  // namespace brinefall
