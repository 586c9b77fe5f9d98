// brinefall-spritegen: paints every character strip and still picture of the game as PNG files for
// the program's resources, each also at twice the resolution (<name>@2x.png) for high-density screens,
// and a contact sheet of each at both sizes for checking by eye.
//   brinefall-spritegen <sprite dir> <contact sheet dir>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ContactSheet.h"
#include "Strips.h"

namespace {

QString Scaled(const QString& name, int scale) {
  return scale == 1 ? name : QString("%1@%2x").arg(name).arg(scale);
}

bool Save(const QImage& image, const QString& file) {
  if (image.save(file, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <sprite dir> <contact sheet dir>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString spriteDir = QString::fromLocal8Bit(argv[1]);
  const QString sheetDir = QString::fromLocal8Bit(argv[2]);
  if (!QDir().mkpath(spriteDir) || !QDir().mkpath(sheetDir)) {
    std::fprintf(stderr, "cannot create %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  for (const int scale : {1, 2}) {
    std::vector<brinefall::spritegen::NamedStrip> all;
    for (const auto& recipe : brinefall::spritegen::CharacterStrips()) {
      const QImage strip = brinefall::spritegen::RenderStrip(recipe, scale);
      const QString name = Scaled(recipe.name, scale);
      if (!Save(strip, spriteDir + "/" + name + ".png")) return 1;
      const QImage sheet = brinefall::spritegen::ContactSheet(name, strip, recipe.frames, scale);
      if (!Save(sheet, sheetDir + "/" + name + ".png")) return 1;
      all.push_back({recipe.name, strip});
    }
    if (!Save(brinefall::spritegen::Overview(all, scale),
              sheetDir + "/" + Scaled("overview", scale) + ".png"))
      return 1;
  }
  return 0;
}
