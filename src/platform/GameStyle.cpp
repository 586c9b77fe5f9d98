#include "platform/GameStyle.h"

#include <QPainter>

#include "platform/Fonts.h"

namespace brinefall {

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void GameStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                             bool enabled, const QString& text, QPalette::ColorRole textRole) const {
  const QFont font = painter->font();
  painter->setFont(ItalicWhereTheScriptHasIt(font, text));
  QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
  painter->setFont(font);
}

}  // namespace brinefall
