#include "players/DialogKit.h"

#include <QApplication>

#include "platform/DialogParts.h"

namespace brinefall {

QLabel* PlainLabel(QWidget* parent, const QString& text, int left, int top, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setText(text);
  label->adjustSize();
  label->move(left, top);
  return label;
}

QFrame* Bevel(QWidget* parent, int left, int top, int width, int height) {
  auto* frame = new QFrame(parent);
  if (height <= 2)
    frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  else if (width <= 2)
    frame->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  else
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(left, top, width, height);
  return frame;
}

void CentreOnMainWindow(QWidget& dialog, const QWidget* mainWindow) {
  if (mainWindow) CentreOn(dialog, OuterGeometry(*mainWindow));
}

void PutOnMainWindow(QWidget& dialog, const QWidget* mainWindow) {
  if (mainWindow) MoveFrameTo(dialog, OuterGeometry(*mainWindow).topLeft());
}

}  // namespace brinefall
