#pragma once
// The dialogs of the new-game chain and the records of a won game, as the course of a game asks for
// them. main fills in what each step opens, so the window layer needs no knowledge of the dialogs.

#include <functional>

#include "core/Presentation.h"

namespace brinefall {

class DialogChain : public GameDialogs {
 public:
  std::function<void()> PlayerDialog;
  std::function<void()> ShipPlacement;
  std::function<void()> CountryForm;
  std::function<void()> GameShipPictures;
  std::function<void(int)> OfficerInc;
  std::function<void(int)> HighScore;
  std::function<void()> PlacementHabits;
  std::function<void()> Placement;

  void ShowPlayerDialog() override { Run(PlayerDialog); }
  void ShowShipPlacement() override { Run(ShipPlacement); }
  void ShowCountryForm() override { Run(CountryForm); }
  void LoadGameShipPictures() override { Run(GameShipPictures); }
  void CheckOfficerInc(int score) override {
    if (OfficerInc) OfficerInc(score);
  }
  void CheckHighScore(int score) override {
    if (HighScore) HighScore(score);
  }
  void LoadPlacementHabits() override { Run(PlacementHabits); }
  void LearnPlacement() override { Run(Placement); }

 private:
  static void Run(const std::function<void()>& step) {
    if (step) step();
  }
};

}  // namespace brinefall
