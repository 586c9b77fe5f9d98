// brinefall-spritegen: paints every character strip and still picture of the game as PNG files for
// the program's resources, each also at twice the resolution (<name>@2x.png) for high-density screens,
// and a contact sheet of each at both sizes for checking by eye.
//   brinefall-spritegen <sprite dir> <contact sheet dir>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <future>
#include <vector>

#include "ContactSheet.h"
#include "Strips.h"

namespace {

QString Scaled(const QString& name, int scale) {
  return scale == 1 ? name : QString("%1@%2x").arg(name).arg(scale);
}

// `quality` is Qt's PNG quality: -1 the default compression, higher values compress less and faster.
bool Save(const QImage& image, const QString& file, int quality = -1) {
  if (image.save(file, "PNG", quality)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return false;
}

// Sheets are only looked at, so they are written with quick compression.
constexpr int kSheetQuality = 80;

bool PaintAll(const QString& spriteDir, const QString& sheetDir, int scale) {
  std::vector<brinefall::spritegen::NamedStrip> all;
  for (const auto& recipe : brinefall::spritegen::CharacterStrips()) {
    const QImage strip = brinefall::spritegen::RenderStrip(recipe, scale);
    const QString name = Scaled(recipe.name, scale);
    if (!Save(strip, spriteDir + "/" + name + ".png")) return false;
    const QImage sheet = brinefall::spritegen::ContactSheet(name, strip, recipe.frames, scale);
    if (!Save(sheet, sheetDir + "/" + name + ".png", kSheetQuality)) return false;
    all.push_back({recipe.name, strip});
  }
  return Save(brinefall::spritegen::Overview(all, scale), sheetDir + "/" + Scaled("overview", scale) + ".png",
              kSheetQuality);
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
  // The two scales share nothing but the recipes, so they are painted side by side.
  std::future<bool> twice = std::async(std::launch::async, PaintAll, spriteDir, sheetDir, 2);
  const bool once = PaintAll(spriteDir, sheetDir, 1);
  return once && twice.get() ? 0 : 1;
}
