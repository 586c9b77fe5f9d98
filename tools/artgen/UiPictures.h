#pragma once
// The pictures of the windows: the main window's four button pictures, the Remove and erase-scores button
// pictures, the high score banner, the Sounds dialog's picture, the program icon and the FIRE cursor.
// They are carried in the program as resources, so they keep real transparency (PNG with alpha).

#include <QByteArray>
#include <QImage>

namespace brinefall::artgen {

QImage NewGameButton();  // 24 x 24
QImage ProfileButton();  // 24 x 24
QImage HelpButton();     // 24 x 24
QImage ExitButton();     // 24 x 24
QImage RemoveButton();   // 16 x 16
QImage EraseButton();    // 16 x 16
QImage ScoreBanner();    // 393 x 72, opaque
QImage SoundsPicture();  // 41 x 41
QImage FireCursor();     // 31 x 31, hot spot in the centre (15, 15)

QByteArray IconSvg();  // the program icon as an SVG document
QImage IconPng(const QByteArray& svg, int size);

}  // namespace brinefall::artgen
