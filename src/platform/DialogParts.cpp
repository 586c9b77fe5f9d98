#include "platform/DialogParts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace brinefall {

QPushButton* PictureButton(QWidget* parent, const QIcon& icon, const QString& text, const QRect& place) {
  auto* button = new QPushButton(icon, text, parent);
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

QIcon StandardIcon(QStyle::StandardPixmap which) {
  return QApplication::style()->standardIcon(which);
}

QPushButton* OkButton(QWidget* parent, const QRect& place) {
  return PictureButton(parent, StandardIcon(QStyle::SP_DialogOkButton),
                       QCoreApplication::translate("Dialogs", "&OK"), place);
}

void BindHelpKey(QWidget& window, QAbstractButton& helpButton) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &helpButton, &QAbstractButton::click);
}

namespace {

// The frame the window system has given `window`, none while it has not framed it.
QMargins OwnFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle && window.isVisible() ? handle->frameMargins() : QMargins();
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  if (const QMargins own = OwnFrame(window); !own.isNull()) return own;
  const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  if (parent) {
    if (const QMargins theirs = OwnFrame(*parent); !theirs.isNull()) return theirs;
  }
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window) continue;
    if (const QMargins theirs = OwnFrame(*other); !theirs.isNull()) return theirs;
  }
  return {};
}

void MoveFrameTo(QWidget& window, QPoint corner) {
  // Made first, so that Qt always takes the position for the client area's: a window not yet made would
  // take it for its frame's only while no frame is counted here.
  window.winId();
  const QMargins frame = FrameMargins(window);
  const QPoint client = corner + QPoint(frame.left(), frame.top());
  // Qt places the client area by the frame it counts itself, which may be none yet, or one left from an
  // earlier showing.
  const QPoint framedByQt = window.geometry().topLeft() - window.pos();
  window.move(client - framedByQt);
}

QSize OuterSize(const QWidget& window) {
  const QMargins frame = FrameMargins(window);
  return window.size().grownBy(frame);
}

QRect OuterGeometry(const QWidget& window) {
  return window.geometry().marginsAdded(FrameMargins(window));
}

void SetOuterSize(QWidget& window, QSize outer) {
  window.setFixedSize(outer.shrunkBy(FrameMargins(window)));
}

void CentreOn(QWidget& window, const QRect& area) {
  const QSize outer = OuterSize(window);
  MoveFrameTo(window, {area.left() + area.width() / 2 - outer.width() / 2,
                       area.top() + area.height() / 2 - outer.height() / 2});
}

void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) CentreOn(window, screen->geometry());
}

}  // namespace brinefall
