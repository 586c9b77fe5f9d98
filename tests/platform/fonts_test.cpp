// Text in a script that the game's own faces lack is drawn in the forms of the language the game speaks,
// whatever the locale, and upright where the control's font is italic.
#include "platform/Fonts.h"

#include <gtest/gtest.h>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/GameStyle.h"

namespace brinefall {
namespace {

std::set<std::string> FacesOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::set<std::string> faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces.insert(run.rawFont().familyName().toStdString());
  return faces;
}

// First in this program: the font library reads the language once, when it first matches a face.
TEST(Fonts, ChineseIsDrawnInItsOwnFormsUnderAnEnglishLocale) {
  unsetenv("FC_LANG");
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  setenv("LANG", "en_US.UTF-8", 1);
  FollowLanguageInFonts("zh_CN");
  // 启, 每 and 次 are drawn differently in Japanese.
  EXPECT_EQ(FacesOf(QStringLiteral(u"启每次"), PixelFont(QStringLiteral("Liberation Sans"), 13)),
            std::set<std::string>{"Noto Sans CJK SC"});
}

QImage Drawn(const QString& text, bool italic, QStyle* style) {
  QLabel label(text);
  if (style) label.setStyle(style);
  label.setFont(PixelFont(QStringLiteral("Liberation Sans"), 21, true, italic));
  label.resize(160, 30);
  QImage image(label.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  label.render(&image);
  return image;
}

TEST(Fonts, ScriptsWithoutItalicsStandUpright) {
  GameStyle style;
  for (const QString& text :
       {QStringLiteral(u"名前"), QStringLiteral(u"ひらがな"), QStringLiteral(u"山田 Taro")})
    EXPECT_EQ(Drawn(text, true, &style), Drawn(text, false, &style)) << text.toStdString();
  EXPECT_NE(Drawn(QStringLiteral("Name"), true, &style), Drawn(QStringLiteral("Name"), false, &style));
  EXPECT_NE(Drawn(QStringLiteral(u"Имя"), true, &style), Drawn(QStringLiteral(u"Имя"), false, &style));
  EXPECT_FALSE(
      ItalicWhereTheScriptHasIt(PixelFont(QStringLiteral("Arial"), 13, false, true), QStringLiteral(u"击沉"))
          .italic());
  EXPECT_TRUE(
      ItalicWhereTheScriptHasIt(PixelFont(QStringLiteral("Arial"), 13, false, true), QStringLiteral("Cuba"))
          .italic());
}

}  // namespace
}  // namespace brinefall
