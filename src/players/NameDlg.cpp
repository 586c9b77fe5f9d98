#include "players/NameDlg.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QShowEvent>
#include <QValidator>

#include "core/BidiText.h"
#include "players/DialogKit.h"
#include "players/RecordFile.h"

namespace brinefall {
namespace {

constexpr QColor kMaroon{128, 0, 0};

// Refuses any text with a control character or a direction-changing one, typed or pasted, and more
// than 20 characters.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    if (input.toStdU32String().size() > kMaxNameLength) return Invalid;
    const std::string text = input.toStdString();
    return IsPlainText(text) && !HoldsBidiControl(text) ? Acceptable : Invalid;
  }
};

}  // namespace

TNameDlg::TNameDlg(Players& players, SystemBeep& beep, QWidget* mainWindow)
    : QDialog(mainWindow, kNoTitleButtons), players_(players), beep_(beep), mainWindow_(mainWindow) {
  setWindowTitle(QCoreApplication::translate("NameDlg", "Name"));
  setFixedSize(321, 175);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
  Bevel(this, 8, 8, 300, 121);

  const QFont big = PixelFont(QStringLiteral("MS Sans Serif"), 24);
  QLabel* prompt = PlainLabel(this, QCoreApplication::translate("NameDlg", "Enter your name:"), 24, 32, big);
  prompt->setAlignment(Qt::AlignCenter);

  nameEdit_ = new QLineEdit(this);
  nameEdit_->setGeometry(24, 72, 273, 37);
  nameEdit_->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 24, true));
  QPalette maroon = nameEdit_->palette();
  maroon.setColor(QPalette::Text, kMaroon);
  nameEdit_->setPalette(maroon);
  nameEdit_->setMaxLength(kMaxNameLength);
  nameEdit_->setValidator(new NameValidator(nameEdit_));
  // NameEditKeyPress: Enter acts as OK.
  connect(nameEdit_, &QLineEdit::returnPressed, this, &TNameDlg::OKBtnClick);

  okBtn_ = OkButton(this, {72, 140, 77, 25});
  cancelBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogCancelButton),
                             QCoreApplication::translate("NameDlg", "&Cancel"), {168, 140, 81, 25});
  connect(okBtn_, &QPushButton::clicked, this, &TNameDlg::OKBtnClick);
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

void TNameDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  CentreOnMainWindow(*this, mainWindow_);
  nameEdit_->clear();
  nameEdit_->setFocus();
}

void TNameDlg::OKBtnClick() {
  if (nameEdit_->text().isEmpty()) {
    beep_.Beep();
    nameEdit_->setFocus();
    return;
  }
  players_.NewPlayerName = nameEdit_->text().toStdString();
  players_.ChoosingOpponent = false;
  accept();
}

}  // namespace brinefall
