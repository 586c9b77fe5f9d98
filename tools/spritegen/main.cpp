// brinefall-spritegen: paints every character strip and still picture of the game as PNG files for
// the program's resources, and a contact sheet of each for checking by eye.
//   brinefall-spritegen <sprite dir> <contact sheet dir>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ContactSheet.h"
#include "Strips.h"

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
  std::vector<brinefall::spritegen::NamedStrip> all;
  for (const auto& recipe : brinefall::spritegen::CharacterStrips()) {
    const QImage strip = brinefall::spritegen::RenderStrip(recipe);
    const QString file = spriteDir + "/" + recipe.name + ".png";
    if (!strip.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
    const QImage sheet = brinefall::spritegen::ContactSheet(recipe.name, strip, recipe.frames);
    const QString sheetFile = sheetDir + "/" + recipe.name + ".png";
    if (!sheet.save(sheetFile, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(sheetFile));
      return 1;
    }
    all.push_back({recipe.name, strip});
  }
  const QString overviewFile = sheetDir + "/overview.png";
  if (!brinefall::spritegen::Overview(all).save(overviewFile, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(overviewFile));
    return 1;
  }
  return 0;
}
