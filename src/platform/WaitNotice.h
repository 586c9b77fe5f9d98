#pragma once
// A small window without a title bar that says the game waits for something out of the player's hands,
// such as another copy of the game finishing with the files both share. It stands in the middle of the
// window it is shown over (or of the screen), and takes neither the focus nor the keyboard, so that what
// the player was doing goes on where it was once the wait is over. A screen reader hears it as news of
// that window.

#include <QString>
#include <QWidget>

namespace brinefall {

class WaitNotice : public QWidget {
 public:
  // `over` may be null. Shown at once.
  WaitNotice(const QString& text, QWidget* over);
};

}  // namespace brinefall
