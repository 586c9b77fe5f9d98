#include "platform/Pictures.h"
#include "core/Wording.h"

#include "platform/FileProblems.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace brinefall {
namespace {

// Whether a picture may be read: a file in the data folder must be whole and never a FIFO, which
// would block the reader; the pictures compiled into the program always may.
bool MayRead(const QString& path) {
  return path.startsWith(u':') || !WhyUnreadable(path.toStdString());
}

// The twin of a picture whose size is known, or nothing when the twin is missing, damaged or of the
// wrong size (a twin that does not fit would put everything drawn from it out of place).
QImage TwinOf(const QString& path, QSize plainSize) {
  if (!plainSize.isValid() || !MayRead(TwinName(path))) return {};
  QImage twin = QImageReader(TwinName(path)).read();
  if (twin.size() != plainSize * 2) return {};
  twin.setDevicePixelRatio(2);
  return twin;
}

}  // namespace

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

QString TwinName(const QString& path) {
  const QFileInfo file(path);
  const QString folder = path.left(path.size() - file.fileName().size());
  const QString suffix = file.suffix();
  return folder + file.completeBaseName() + QStringLiteral("@2x") +
         (suffix.isEmpty() ? QString() : "." + suffix);
}

QSize LogicalSize(const QImage& picture) {
  const QSizeF size = picture.deviceIndependentSize();
  return {qRound(size.width()), qRound(size.height())};
}

QImage AtRatio(const QImage& picture, double ratio) {
  if (picture.isNull() || picture.devicePixelRatio() == 1 || picture.devicePixelRatio() == ratio)
    return picture;
  const QSize logical = LogicalSize(picture);
  QImage scaled = picture.scaled(qRound(logical.width() * ratio), qRound(logical.height() * ratio),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  return scaled;
}

// The plain picture is only read in full when its twin is not used: its header tells its size.
QImage ReadSharpest(const QString& path, double ratio) {
  if (!MayRead(path)) return {};
  QImageReader plain(path);
  if (ratio > 1) {
    if (QImage twin = TwinOf(path, plain.size()); !twin.isNull()) return twin;
  }
  return plain.read();
}

QImage ResourceImage(const QString& resource, double ratio) {
  return AtRatio(ReadSharpest(resource, ratio), ratio);
}

QPixmap ResourcePixmap(const QString& resource, double ratio) {
  return QPixmap::fromImage(ResourceImage(resource, ratio));
}

QPixmap ResourcePicture(const QString& resource, QSize size, double ratio) {
  QPixmap picture = ResourcePixmap(resource, ratio);
  if (!picture.isNull()) return picture;
  QPixmap clear(size);
  clear.fill(Qt::transparent);
  return clear;
}

QIcon ResourceIcon(const QString& resource) {
  const QImage plain = QImageReader(resource).read();
  if (plain.isNull()) return {};
  QIcon icon(QPixmap::fromImage(plain));
  if (const QImage twin = TwinOf(resource, plain.size()); !twin.isNull())
    icon.addPixmap(QPixmap::fromImage(twin));
  return icon;
}

QImage PictureLoader::LoadSharpest(const std::string& relative, double ratio) {
  // Looked at before any reader opens it: a FIFO would block the reader, and a picture cut short
  // would be read as one with black lines.
  if (const auto problem = WhyUnreadable(dataFolder_ / relative)) {
    Report(relative, *problem);
    return {};
  }
  const QString path = QString::fromStdString((dataFolder_ / relative).string());
  QImageReader reader(path);
  if (ratio > 1) {
    if (QImage twin = TwinOf(path, reader.size()); !twin.isNull()) return twin;
  }
  QImage picture = reader.read();
  if (picture.isNull()) Report(relative, reader.errorString().toStdString());
  return picture;
}

// The box names the file by its full path, as the sound and clip boxes do.
void PictureLoader::Report(const std::string& relative, const std::string& problem) {
  if (reported_.insert(relative).second)
    boxes_.Error(Filled(QCoreApplication::translate("Media", "Cannot load the picture %1: %2.").toStdString(),
                        {(dataFolder_ / relative).string(), problem}));
}

}  // namespace brinefall
