#pragma once
// The desktop's style with what the game's controls expect of it: hints appear at once, and a text in a
// script without italics is drawn upright where its control's font is italic (the names and headings
// of a Chinese or Japanese player).

#include <QProxyStyle>

namespace brinefall {

class GameStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

}  // namespace brinefall
