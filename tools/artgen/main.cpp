// brinefall-artgen: draws every picture of the game from the drawing code in this folder and writes the
// files beside the program (support/*.bmp), the pictures compiled into the program, the desktop icon and
// the contact sheets, each at 1x and at 2x. The build runs it; the same inputs always give the same files.
//
// brinefall-artgen --support DIR --resources DIR --icons DIR --sheets DIR --map DIR --flags DIR

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <future>
#include <stdexcept>
#include <vector>

#include "ArtSet.h"
#include "Backdrop.h"
#include "Canvas.h"
#include "ContactSheets.h"
#include "Flags.h"
#include "FleetPictures.h"
#include "Markers.h"
#include "ShipPictures.h"
#include "UiPictures.h"
#include "WorldMap.h"

namespace brinefall::artgen {
namespace {

struct Folders {
  QString support, resources, icons, sheets, map, flags;
};

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Every picture is drawn at 1x and, from the same shapes, at 2x for high-density screens.
constexpr int kScales[] = {1, 2};

ArtSet Draw(const Folders& folders, int scale) {
  ArtSet art;
  art.scale = scale;
  art.sunset = Sunset(scale);
  art.hit = TargetHit(scale);
  art.miss = TargetMiss(scale);
  art.show = RevealMarker(scale);
  art.hit2 = HomeHit(scale);
  art.miss2 = HomeMiss(scale);
  art.sunk = SunkPatch(scale);
  for (int n = 0; n < 5; ++n) art.debris[n] = Debris(n + 1, scale);
  for (int kind = 0; kind < 5; ++kind) {
    art.broadside[kind] = HomeBroadside(kind, scale);
    for (int column = 0; column < 10; ++column)
      art.receding[kind][column] = HomeReceding(kind, column, scale);
    art.drag[kind][0] = DragPicture(kind, false, scale);
    art.drag[kind][1] = DragPicture(kind, true, scale);
    art.palette[kind] = PalettePicture(kind, scale);
  }
  art.world = WorldMap(folders.map, scale);
  for (int i = 0; i < kCountries; ++i) art.flags[i] = Flag(i, folders.flags, scale);
  art.interface = {{"NewBtn", NewGameButton(scale)},
                   {"ProfileBtn", ProfileButton(scale)},
                   {"HelpBtn", HelpButton(scale)},
                   {"ExitBtn", ExitButton(scale)},
                   {"buttons/remove", RemoveButton(scale)},
                   {"buttons/erase", EraseButton(scale)},
                   {"buttons/random", RandomButton(scale)},
                   {"SoundDlgImage", SoundsPicture(scale)},
                   {"fire", FireCursor(scale)},
                   {"highscores", ScoreBanner(scale)},
                   {"fleet/card", FleetCard(scale)}};
  for (int kind = 0; kind < 5; ++kind) {
    const QString letter(QChar(kShipLetters[kind]));
    art.interface.push_back({"fleet/" + letter, FleetShip(kind, false, scale)});
    art.interface.push_back({"fleet/" + letter + "-sunk", FleetShip(kind, true, scale)});
  }
  return art;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

// A picture at 2x is written beside its 1x twin as <stem>@2x.<ext>.
void WriteAll(const ArtSet& art, const Folders& folders) {
  const int scale = art.scale;
  auto bmp = [&](const QImage& image, const QString& stem) {
    SaveBmp(image, folders.support + "/" + ScaledName(stem, scale) + ".bmp");
  };
  auto png = [&](const QImage& image, const QString& stem) {
    SavePng(image, folders.resources + "/" + ScaledName(stem, scale) + ".png");
  };
  bmp(art.sunset, "sunset4");
  bmp(art.hit, "hit");
  bmp(art.miss, "miss");
  bmp(art.show, "show");
  bmp(art.hit2, "hit2");
  bmp(art.miss2, "miss2");
  bmp(art.sunk, "sunk");
  for (int n = 0; n < 5; ++n) bmp(art.debris[n], QString("ex%1").arg(n + 1));
  bmp(art.world, "world1");
  for (int kind = 0; kind < 5; ++kind) {
    const QChar letter(kShipLetters[kind]);
    bmp(art.broadside[kind], letter + QString("h"));
    for (int column = 0; column < 10; ++column) {
      bmp(art.receding[kind][column], letter + QString::number(column) + "v");
    }
    bmp(art.drag[kind][0], letter + QString("pl"));
    bmp(art.drag[kind][1], letter + QString("plv"));
    png(art.palette[kind], QString("palette/") + letter);
  }
  for (int i = 0; i < kCountries; ++i) png(art.flags[i], QString("flag%1").arg(i));
  for (const NamedImage& picture : art.interface) png(picture.image, picture.name);
  const QByteArray svg = IconSvg();
  for (int size : kIconSizes) {
    const QImage icon = IconPng(svg, size, scale);
    png(icon, QString("icon_%1").arg(size));
    if (size == 256) png(icon, "icon");
    if (scale == 1) SavePng(icon, folders.icons + QString("/hicolor/%1x%1/apps/brinefall-sea.png").arg(size));
  }
  if (scale == 1) {
    WriteFile(folders.resources + "/icon.svg", svg);
    QDir().mkpath(folders.icons + "/hicolor/scalable/apps");
    WriteFile(folders.icons + "/hicolor/scalable/apps/brinefall-sea.svg", svg);
  }
}

}  // namespace
}  // namespace brinefall::artgen

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  const char* names[] = {"support", "resources", "icons", "sheets", "map", "flags"};
  for (const char* name : names) parser.addOption({name, QString("folder for ") + name, "dir"});
  parser.process(app);
  brinefall::artgen::Folders folders{parser.value("support"), parser.value("resources"),
                                     parser.value("icons"),   parser.value("sheets"),
                                     parser.value("map"),     parser.value("flags")};
  for (const char* name : names) {
    if (parser.value(name).isEmpty()) {
      std::fprintf(stderr, "brinefall-artgen: --%s is required\n", name);
      return 2;
    }
  }
  try {
    // The scales share nothing but the inputs, so they are drawn side by side.
    std::vector<std::future<void>> runs;
    for (const int scale : brinefall::artgen::kScales) {
      runs.push_back(std::async(std::launch::async, [&folders, scale] {
        const brinefall::artgen::ArtSet art = brinefall::artgen::Draw(folders, scale);
        brinefall::artgen::WriteAll(art, folders);
        brinefall::artgen::WriteContactSheets(art, folders.sheets);
      }));
    }
    for (std::future<void>& run : runs) run.get();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brinefall-artgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
