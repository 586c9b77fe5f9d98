#include "platform/Fonts.h"

#include <QChar>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QRawFont>
#include <QTextLayout>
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

namespace {

// Lays the layout's text out on one line, in its font and the faces that stand in for it.
void LayOutOneLine(QTextLayout& layout) {
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

// Where `label` sets its line's baseline, from its top: the line is as tall as the tallest face the text
// is drawn in, and placed in the label's contents by its alignment.
qreal BaselineIn(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  LayOutOneLine(layout);
  const QTextLine line = layout.lineAt(0);
  const QRect box = label.contentsRect();
  qreal top = box.top();
  if (label.alignment() & Qt::AlignVCenter) top += (box.height() - line.height()) / 2;
  if (label.alignment() & Qt::AlignBottom) top += box.height() - line.height();
  return top + line.ascent();
}

}  // namespace

QFont InTallestFaceOf(const QFont& font, const QString& text) {
  QFont fitted = font;
  const QFontMetricsF own(font);
  qreal tallest = own.ascent() + own.descent();
  QTextLayout layout(text, font);
  LayOutOneLine(layout);
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont face = run.rawFont();
    if (face.ascent() + face.descent() <= tallest) continue;
    tallest = face.ascent() + face.descent();
    fitted.setFamilies({face.familyName(), font.family()});
  }
  return fitted;
}

void StandOnBaselineOf(QLabel& word, const QLabel& line) {
  word.move(word.x(), qRound(line.y() + BaselineIn(line) - BaselineIn(word)));
}

}  // namespace brinefall
