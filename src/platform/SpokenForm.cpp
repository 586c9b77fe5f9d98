#include "platform/SpokenForm.h"

#include <QRegularExpression>

namespace brinefall {

QString SpokenForm(const QString& shown) {
  static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
  static const QRegularExpression ellipsis(QStringLiteral("\\.\\.\\.|…+"));
  static const QRegularExpression quotes(QStringLiteral("[\"“”„«»「」『』‘’‹›]"));
  static const QRegularExpression opening(QStringLiteral("\\s*[(（\\[]\\s*"));
  static const QRegularExpression closing(QStringLiteral("\\s*[)）\\]]"));
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  QString spoken = shown;
  spoken.remove(markup).remove(ellipsis).remove(quotes).remove(closing);
  spoken.replace(opening, QStringLiteral(", "));
  spoken.replace(blanks, QStringLiteral(" "));
  spoken = spoken.trimmed();
  if (spoken.startsWith(QLatin1Char(','))) spoken = spoken.mid(1).trimmed();
  return spoken;
}

}  // namespace brinefall
