// brinefall-artgen: draws every picture of the game from the drawing code in this folder and writes the
// files beside the program (support/*.bmp), the pictures compiled into the program, the desktop icon and
// the contact sheets. The build runs it; the same inputs always give the same files.
//
// brinefall-artgen --support DIR --resources DIR --icons DIR --sheets DIR --map DIR --flags DIR

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "ArtSet.h"
#include "Backdrop.h"
#include "Canvas.h"
#include "ContactSheets.h"
#include "Flags.h"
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

ArtSet Draw(const Folders& folders) {
  ArtSet art;
  art.sunset = Sunset();
  art.hit = TargetHit();
  art.miss = TargetMiss();
  art.show = RevealMarker();
  art.hit2 = HomeHit();
  art.miss2 = HomeMiss();
  art.sunk = SunkPatch();
  for (int n = 0; n < 5; ++n) art.debris[n] = Debris(n + 1);
  for (int kind = 0; kind < 5; ++kind) {
    art.broadside[kind] = HomeBroadside(kind);
    for (int column = 0; column < 10; ++column) art.receding[kind][column] = HomeReceding(kind, column);
    art.drag[kind][0] = DragPicture(kind, false);
    art.drag[kind][1] = DragPicture(kind, true);
    art.palette[kind] = PalettePicture(kind);
  }
  art.world = WorldMap(folders.map);
  for (int i = 0; i < kCountries; ++i) art.flags[i] = Flag(i, folders.flags);
  art.interface = {{"NewBtn", NewGameButton()},        {"ProfileBtn", ProfileButton()},
                   {"HelpBtn", HelpButton()},          {"ExitBtn", ExitButton()},
                   {"buttons/remove", RemoveButton()}, {"buttons/erase", EraseButton()},
                   {"SoundDlgImage", SoundsPicture()}, {"fire", FireCursor()},
                   {"highscores", ScoreBanner()}};
  return art;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

void WriteAll(const ArtSet& art, const Folders& folders) {
  const QString support = folders.support + "/";
  SaveBmp(art.sunset, support + "sunset4.bmp");
  SaveBmp(art.hit, support + "hit.bmp");
  SaveBmp(art.miss, support + "miss.bmp");
  SaveBmp(art.show, support + "show.bmp");
  SaveBmp(art.hit2, support + "hit2.bmp");
  SaveBmp(art.miss2, support + "miss2.bmp");
  SaveBmp(art.sunk, support + "sunk.bmp");
  for (int n = 0; n < 5; ++n) SaveBmp(art.debris[n], support + QString("ex%1.bmp").arg(n + 1));
  SaveBmp(art.world, support + "world1.bmp");
  for (int kind = 0; kind < 5; ++kind) {
    const QChar letter(kShipLetters[kind]);
    SaveBmp(art.broadside[kind], support + letter + "h.bmp");
    for (int column = 0; column < 10; ++column) {
      SaveBmp(art.receding[kind][column], support + letter + QString::number(column) + "v.bmp");
    }
    SaveBmp(art.drag[kind][0], support + letter + "pl.bmp");
    SaveBmp(art.drag[kind][1], support + letter + "plv.bmp");
    SavePng(art.palette[kind], folders.resources + "/palette/" + letter + ".png");
  }
  for (int i = 0; i < kCountries; ++i)
    SavePng(art.flags[i], folders.resources + QString("/flag%1.png").arg(i));
  for (const NamedImage& picture : art.interface) {
    SavePng(picture.image, folders.resources + "/" + picture.name + ".png");
  }
  const QByteArray svg = IconSvg();
  WriteFile(folders.resources + "/icon.svg", svg);
  for (int size : kIconSizes) {
    const QImage icon = IconPng(svg, size);
    SavePng(icon, folders.resources + QString("/icon_%1.png").arg(size));
    if (size == 256) SavePng(icon, folders.resources + "/icon.png");
    SavePng(icon, folders.icons + QString("/hicolor/%1x%1/apps/brinefall-sea.png").arg(size));
  }
  QDir().mkpath(folders.icons + "/hicolor/scalable/apps");
  WriteFile(folders.icons + "/hicolor/scalable/apps/brinefall-sea.svg", svg);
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
    const brinefall::artgen::ArtSet art = brinefall::artgen::Draw(folders);
    brinefall::artgen::WriteAll(art, folders);
    brinefall::artgen::WriteContactSheets(art, folders.sheets);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brinefall-artgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
