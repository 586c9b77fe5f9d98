#include "platform/Fonts.h"

#include <QChar>
#include <QFontMetrics>
#include <QList>
#include <algorithm>
#include <cstdlib>

namespace brinefall {

QFont PixelFont(const QString& family, int pixels, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void FollowLanguageInFonts(const std::string& language) {
  if (language.empty()) return;
  // The font library reads the locale's language when it first matches a face, and names languages
  // its own way: "zh-cn", "pt-br".
  std::string tag;
  for (const char c : language) tag += c == '_' ? '-' : static_cast<char>(std::tolower(c));
  setenv("FC_LANG", tag.c_str(), 0);
}

QFont ItalicWhereTheScriptHasIt(QFont font, const QString& text) {
  if (!font.italic()) return font;
  for (const char32_t c : text.toUcs4()) {
    switch (QChar::script(c)) {
      case QChar::Script_Han:
      case QChar::Script_Hiragana:
      case QChar::Script_Katakana:
      case QChar::Script_Hangul:
      case QChar::Script_Bopomofo:
      case QChar::Script_Yi:
        font.setItalic(false);
        return font;
      default:
        break;
    }
  }
  return font;
}

QFont NarrowedToFit(const QFont& font, const QString& text, int room, int narrowest) {
  QFont fitted = ItalicWhereTheScriptHasIt(font, text);
  const int wide = QFontMetrics(fitted).horizontalAdvance(text);
  if (wide > room) fitted.setStretch(std::max(narrowest, room * 100 / wide));
  return fitted;
}

}  // namespace brinefall
