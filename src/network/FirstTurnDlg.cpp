/*
 * Runs one modal question and turns it into a value. The constructor builds the widgets once; Ask
 * then fills in the peer's name, presets the answer and blocks in exec until a button or the close
 * box ends the dialog. The three answer buttons share one lambda, and choice_ alone carries the
 * result: the accept or reject code that exec returns is not looked at.
 */
#include "network/FirstTurnDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/DialogParts.h"
#include "platform/Fonts.h"
#include "platform/SpokenForm.h"

namespace brinefall {
namespace {

constexpr int kHelpTopic = 13;

}  // namespace

TFirstTurnDlg::TFirstTurnDlg(HelpViewer& help, QWidget* parent)
    : QDialog(parent, kCloseBoxOnly), help_(help) {
  setWindowTitle(QCoreApplication::translate("FirstTurnDlg", "About to Start Game..."));
  setAccessibleName(SpokenForm(windowTitle()));
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
  question_ = new QLabel(QCoreApplication::translate("FirstTurnDlg", "Would you like to go first?"), this);
  question_->setTextFormat(Qt::PlainText);
  question_->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
  note_ = new QLabel(this);
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  yesBtn_ = new QPushButton(StandardIcon(QStyle::SP_DialogYesButton),
                            QCoreApplication::translate("FirstTurnDlg", "&Yes"), this);
  noBtn_ = new QPushButton(StandardIcon(QStyle::SP_DialogNoButton),
                           QCoreApplication::translate("FirstTurnDlg", "&No"), this);
  drawBtn_ = new QPushButton(QCoreApplication::translate("FirstTurnDlg", "Fair &draw"), this);
  helpBtn_ = new QPushButton(StandardIcon(QStyle::SP_DialogHelpButton),
                             QCoreApplication::translate("FirstTurnDlg", "&Help"), this);
  // An auto-default button becomes the one Enter presses as soon as it has the focus. It is off
  // for these three, so focus on No or Help leaves Enter with drawBtn_.
  for (QPushButton* button : {noBtn_, drawBtn_, helpBtn_}) button->setAutoDefault(false);
  drawBtn_->setDefault(true);
  // choice_ is stored before accept(), which ends exec() and lets Ask return it.
  const auto answer = [this](Choice choice) {
    choice_ = choice;
    accept();
  };
  connect(yesBtn_, &QPushButton::clicked, this, [answer] { answer(Choice::Mine); });
  connect(noBtn_, &QPushButton::clicked, this, [answer] { answer(Choice::Theirs); });
  connect(drawBtn_, &QPushButton::clicked, this, [answer] { answer(Choice::Draw); });
  connect(helpBtn_, &QPushButton::clicked, this, [this] { help_.ShowTopic(kHelpTopic); });
  BindHelpKey(*this, *helpBtn_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {yesBtn_, noBtn_, drawBtn_, helpBtn_}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question_, 0, Qt::AlignHCenter);
  layout->addWidget(note_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

TFirstTurnDlg::Choice TFirstTurnDlg::Ask(const QString& peerName) {
  note_->setText(QCoreApplication::translate(
                     "FirstTurnDlg",
                     "Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer "
                     "can steer it.")
                     .arg(peerName));
  // Reset on each call: a rejected dialog leaves choice_ alone, so a second Ask would otherwise
  // return the first one's answer.
  choice_ = Choice::Draw;
  exec();
  return choice_;
}

void TFirstTurnDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as a restore after minimising; the
  // window then keeps its place and focus.
  if (event->spontaneous()) return;
  CentreOnScreen(*this);
  drawBtn_->setFocus();
}

}  // namespace brinefall
