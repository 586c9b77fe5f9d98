#pragma once
// What every window of the game shares besides its own controls: the title bar its border gives it, the
// picture buttons (OK, Cancel, Help and the like, a small picture beside the caption), F1, which opens
// the help at the window's own topic by pressing its Help button, and the placing of a dialog in the
// middle of the screen.

#include <QIcon>
#include <QMargins>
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

// Where a window stands and how large it is are said of its outer size, frame included. A window manager
// frames a window only once it is shown, and until then Qt counts no frame at all, so a first showing
// placed or sized by Qt's own numbers would stand a title bar too high and be a frame too large. These
// count the frame that the window will have from the start: its own once it has been framed, else that
// of another framed window of the program (the game's windows all have the same kind of border).
QMargins FrameMargins(const QWidget& window);
// Puts the top-left corner of `window`'s frame at `corner` (screen coordinates).
void MoveFrameTo(QWidget& window, QPoint corner);
// Fixes `window`'s size so that with its frame it is `outer` large.
void SetOuterSize(QWidget& window, QSize outer);
// The size of `window` with its frame.
QSize OuterSize(const QWidget& window);
// Where `window` stands with its frame (screen coordinates). Unlike QWidget::frameGeometry, which may
// keep a window's first, frameless numbers for a while after a busy window manager has framed it, this
// counts the frame the window system reports.
QRect OuterGeometry(const QWidget& window);
// Centres `window` by its outer size on `area`: left = area's left + area's width / 2 - outer width / 2,
// top likewise, each half rounded down.
void CentreOn(QWidget& window, const QRect& area);

// Centres `window` on the whole of its screen (the task bar's strip included) by its outer size.
void CentreOnScreen(QWidget& window);

}  // namespace brinefall
