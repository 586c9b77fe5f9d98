#pragma once
// Loading the game's BMP pictures. A transparent picture hides every pixel of its key colour, which is
// the colour of its bottom-left pixel.

#include <QImage>
#include <filesystem>
#include <set>
#include <string>

#include "core/Desktop.h"

namespace brinefall {

// Every pixel of the bottom-left pixel's colour becomes fully transparent (ARGB32, premultiplied).
QImage MakeTransparent(const QImage& picture);

// Loads pictures relative to the data folder. A picture that cannot be loaded is reported once per
// file in an error box and comes back empty, so the game goes on without it.
class PictureLoader {
 public:
  PictureLoader(std::filesystem::path dataFolder, MessageBoxes& boxes)
      : dataFolder_(std::move(dataFolder)), boxes_(boxes) {}
  QImage Load(const std::string& relative);
  QImage LoadTransparent(const std::string& relative) { return MakeTransparent(Load(relative)); }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }

 private:
  std::filesystem::path dataFolder_;
  MessageBoxes& boxes_;
  std::set<std::string> reported_;
};

}  // namespace brinefall
