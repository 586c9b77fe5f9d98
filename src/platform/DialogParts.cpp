#include "platform/DialogParts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>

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
  return PictureButton(parent, StandardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&OK"), place);
}

void BindHelpKey(QWidget& window, QAbstractButton& helpButton) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &helpButton, &QAbstractButton::click);
}

}  // namespace brinefall
