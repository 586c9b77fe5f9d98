#pragma once
// A data folder of plain one-colour pictures of the game's sizes, so the dialogs can be tested without the
// generated art: every drag picture and home-board ship picture gets a colour of its own.

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "core/Board.h"

namespace brinefall::testing {

inline QColor DragColour(ShipKind kind, int direction) {
  return QColor(20 + 40 * kind, direction == 1 ? 60 : 160, 90);
}

class TestPictures {
 public:
  TestPictures() {
    std::filesystem::create_directories(Folder() / "support");
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      const int length = LengthOfKind(kind);
      const std::string letter(1, LetterOfKind(kind));
      Write(letter + "pl.bmp", 40 * length, 35, DragColour(kind, 2));
      Write(letter + "plv.bmp", 40, 35 * length, DragColour(kind, 1));
      Write(letter + "h.bmp", 300, 280, QColor(200, 10 * kind, 0), true);
      for (int column = 0; column < kBoardSize; ++column) {
        Write(letter + std::to_string(column) + "v.bmp", 64, 64, QColor(10 * kind, 20 * column, 200), true);
      }
    }
  }
  std::filesystem::path Folder() const { return dir_.path().toStdString(); }

 private:
  // A keyed picture has the magenta key in its bottom row, as the game's transparent pictures do.
  void Write(const std::string& name, int width, int height, QColor colour, bool keyed = false) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    if (keyed) {
      for (int x = 0; x < width; ++x) picture.setPixel(x, height - 1, qRgb(255, 0, 255));
    }
    picture.save(QString::fromStdString((Folder() / "support" / name).string()), "BMP");
  }

  QTemporaryDir dir_;
};

}  // namespace brinefall::testing
