#pragma once
// What every window of the game shares besides its own controls: the title bar its border gives it, the
// picture buttons (OK, Cancel, Help and the like, a small picture beside the caption), F1, which opens
// the help at the window's own topic by pressing its Help button, and the placing of a dialog in the
// middle of the screen.

#include <QIcon>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStyle>

class QAbstractButton;
class QWidget;

namespace brinefall {

// A fixed border with a close box and nothing else (no minimise, no maximise).
inline constexpr Qt::WindowFlags kCloseBoxOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// A fixed dialog border whose title bar has no buttons at all.
inline constexpr Qt::WindowFlags kNoTitleButtons = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A push button with a picture beside its caption, never the default button unless made so.
QPushButton* PictureButton(QWidget* parent, const QIcon& icon, const QString& text, const QRect& place);
QIcon StandardIcon(QStyle::StandardPixmap which);
// The OK button every dialog has: the OK picture and "&OK".
QPushButton* OkButton(QWidget* parent, const QRect& place);

// F1 anywhere in `window` presses `helpButton`, so it does nothing while that button is disabled.
void BindHelpKey(QWidget& window, QAbstractButton& helpButton);

// Centres `window` on the whole of its screen (the task bar's strip included) by its outer size: left =
// screen's left + screen's width / 2 - own width / 2, top likewise, each half rounded down.
void CentreOnScreen(QWidget& window);

}  // namespace brinefall
