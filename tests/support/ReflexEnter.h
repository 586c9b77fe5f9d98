#pragma once
// A player's reflex Enter in the next message box: the real box's default button answers it.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

namespace brinefall::testing {

// Once the event loop runs (inside the box's own loop), presses Enter in the message box that is open
// and writes its text to `asked`; with no box open, `asked` stays empty.
inline void ReflexEnterInNextBox(QString& asked) {
  QTimer::singleShot(0, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked = box->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
}

}  // namespace brinefall::testing
