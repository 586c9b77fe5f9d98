#pragma once
// The game's fonts are given by face and pixel height, as its windows were laid out; main maps the faces
// of the game's era to free ones. Text in a script the free faces lack (Chinese, Japanese) is set in the
// desktop's face for it, in the forms of the language the game speaks, and upright.

#include <QFont>
#include <QString>
#include <string>

class QLabel;

namespace brinefall {

QFont PixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

// Tells the font library which language the game speaks ("zh_CN"; empty for English), so that a
// character written differently in Chinese and Japanese is drawn in that language's form, whatever the
// locale says. To be called before the first text is laid out; a language the player set for the font
// library itself (FC_LANG) is kept.
void FollowLanguageInFonts(const std::string& language);

// `font`, upright where `text` holds a script whose type has no italics (Han, kana, hangul): a slanted
// copy of upright glyphs reads as a fault there.
QFont ItalicWhereTheScriptHasIt(QFont font, const QString& text);

// `font` for a text from a file or a player (a name) drawn in `room` pixels: narrowed as far as
// `narrowest` percent where the text is wider, and upright where its script has no italics.
QFont NarrowedToFit(const QFont& font, const QString& text, int room, int narrowest = 80);

// `font` set in the face that draws the tallest part of `text`, where that is not `font`'s own face (a
// Japanese title in the game's Latin faces): the font's metrics then give the room the text takes, so a
// frame or a neighbour placed by them leaves it that room.
QFont InTallestFaceOf(const QFont& font, const QString& text);

// Moves `word` up or down so that its text stands on the baseline of `line`'s, as each label sets its
// one line on the faces its text is drawn in: a Latin word beside or inside a Japanese line that a
// taller face sets lower.
void StandOnBaselineOf(QLabel& word, const QLabel& line);

}  // namespace brinefall
