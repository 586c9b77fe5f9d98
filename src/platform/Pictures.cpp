#include "platform/Pictures.h"

#include "platform/FileProblems.h"

#include <QImageReader>

namespace brinefall {

QImage MakeTransparent(const QImage& picture) {
  if (picture.isNull()) return picture;
  QImage result = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = result.pixel(0, result.height() - 1);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      if (line[x] == key) line[x] = 0;
    }
  }
  return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage PictureLoader::Load(const std::string& relative) {
  const QString path = QString::fromStdString((dataFolder_ / relative).string());
  QImageReader reader(path);
  QImage picture = reader.read();
  if (picture.isNull() && reported_.insert(relative).second) {
    const auto problem = WhyUnreadable(dataFolder_ / relative);
    boxes_.Error("Cannot load the picture " + relative + ": " +
                 (problem ? *problem : reader.errorString().toStdString()) + ".");
  }
  return picture;
}

}  // namespace brinefall
