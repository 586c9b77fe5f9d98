#pragma once
// Every picture the generator makes at one scale, held together so that the files and the contact sheets
// show exactly the same pixels.

#include <QImage>
#include <QString>

#include <vector>

namespace brinefall::artgen {

struct NamedImage {
  QString name;
  QImage image;
};

struct ArtSet {
  int scale = 1;  // 1, or 2 for the high-density twins: each picture carries it as its device pixel ratio
  QImage sunset, hit, miss, show, hit2, miss2, sunk;
  QImage debris[5];
  QImage broadside[5];
  QImage receding[5][10];
  QImage drag[5][2];  // [kind][0 horizontal, 1 vertical]
  QImage palette[5];
  QImage world;
  QImage flags[12];
  std::vector<NamedImage> interface;  // button pictures, banner, the Sounds picture, icon and cursor
};

}  // namespace brinefall::artgen
