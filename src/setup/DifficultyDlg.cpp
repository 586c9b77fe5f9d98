#include "setup/DifficultyDlg.h"

#include "core/Wording.h"
#include "platform/DialogParts.h"
#include "platform/Fonts.h"
#include "platform/RadioFocus.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

namespace brinefall {
namespace {

// Each caption: three spaces, the motto in double quotation marks, a gap, the level in parentheses.
constexpr Text kLevelCaptions[kDifficultyLevels] = {
    BRINEFALL_TEXT("DifficultyDlg", R"(   "Blessed are the meek..."   (Easy))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "No Fear..."  (Intermediate))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "Know Fear..."  (Difficult))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "Nowhere near fair..."  (Most Difficult))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "Fair, but merciless..."  (Expert))"),
};

// The levels stand one below the other in the group's frame, as far in from its left edge as the widest
// caption ends from its right edge; the English captions need 241 pixels, which is the least width.
constexpr int kGroupLeft = 24;
constexpr int kGroupTop = 16;
constexpr int kLevelLeft = 48;
constexpr int kFirstLevelTop = 40;
constexpr int kLevelPitch = 16;
constexpr int kLevelHeight = 17;
constexpr int kLeastLevelWidth = 241;
constexpr int kLeastGroupWidth = 273;
// Below the last level the frame closes 8 pixels down; the question and the buttons follow it.
constexpr int kGroupBottomMargin = 8;
constexpr int kQuestionGap = 23;
constexpr int kButtonsBelowQuestion = 32;
constexpr int kButtonWidth = 77;
constexpr int kButtonHeight = 27;

}  // namespace

TDifficultyDlg::TDifficultyDlg(BattleState& state, int& difficultyLevel, HelpViewer& help, QWidget* parent)
    : QDialog(parent, kCloseBoxOnly), state_(state), difficultyLevel_(difficultyLevel), help_(help) {
  setWindowTitle(QCoreApplication::translate("DifficultyDlg", "About to Start Game..."));
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false, false));

  auto* group =
      new QGroupBox(QCoreApplication::translate("DifficultyDlg", "Computer Difficulty Level"), this);
  group->setFont(PixelFont(QStringLiteral("Arial"), 16, true, true));

  // The buttons are children of the dialog laid over the frame, as one exclusive group, all as wide as
  // the widest caption needs, so no caption is cut off and none reaches the frame.
  int levelWidth = kLeastLevelWidth;
  for (int level = 1; level <= kDifficultyLevels; ++level) {
    auto* button = new QRadioButton(
        QCoreApplication::translate(kLevelCaptions[level - 1].Context, kLevelCaptions[level - 1].Source),
        this);
    button->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, false, false));
    levelWidth = std::max(levelWidth, button->sizeHint().width());
    // Set at once, by mouse or arrow key, before Yes or No is pressed.
    connect(button, &QRadioButton::toggled, this, [this, level](bool checked) {
      if (checked) difficultyLevel_ = level;
    });
    radioButtons_[level - 1] = button;
  }
  for (int level = 1; level <= kDifficultyLevels; ++level) {
    radioButtons_[level - 1]->setGeometry(kLevelLeft, kFirstLevelTop + kLevelPitch * (level - 1), levelWidth,
                                          kLevelHeight);
  }
  radioButtons_[1]->setChecked(true);
  const int groupBottom =
      kFirstLevelTop + kLevelPitch * (kDifficultyLevels - 1) + kLevelHeight + kGroupBottomMargin;
  const int groupWidth = std::max(kLeastGroupWidth, 2 * (kLevelLeft - kGroupLeft) + levelWidth);
  group->setGeometry(kGroupLeft, kGroupTop, groupWidth, groupBottom - kGroupTop);
  const int groupRight = kGroupLeft + groupWidth;

  auto* question =
      new QLabel(QCoreApplication::translate("DifficultyDlg", "Would you like to go first?"), this);
  question->setTextFormat(Qt::PlainText);
  const int questionTop = groupBottom + kQuestionGap;
  // 72 pixels in for the frame of the least width, moved right by half of what the frame has grown, so it
  // stays centred.
  question->setGeometry(72 + (groupWidth - kLeastGroupWidth) / 2, questionTop, 179, 16);
  question->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true, false));

  // Yes four pixels in from the frame's left edge, Help flush with its right, No half-way between.
  const int buttonTop = questionTop + kButtonsBelowQuestion;
  const int yesLeft = kGroupLeft + 4;
  const int helpLeft = groupRight - kButtonWidth;
  okBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogYesButton),
                         QCoreApplication::translate("DifficultyDlg", "&Yes"),
                         {yesLeft, buttonTop, kButtonWidth, kButtonHeight});
  cancelBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogNoButton),
                             QCoreApplication::translate("DifficultyDlg", "&No"),
                             {(yesLeft + helpLeft) / 2, buttonTop, kButtonWidth, kButtonHeight});
  helpBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogHelpButton),
                           QCoreApplication::translate("DifficultyDlg", "&Help"),
                           {helpLeft, buttonTop, kButtonWidth, kButtonHeight});
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &TDifficultyDlg::OKBtnClick);
  connect(cancelBtn_, &QPushButton::clicked, this, &TDifficultyDlg::CancelBtnClick);
  BindHelpKey(*this, *helpBtn_);
  connect(helpBtn_, &QPushButton::clicked, this, &TDifficultyDlg::HelpBtnClick);
  // The margins round the frame and below the buttons: 22 right, 10 below.
  setFixedSize(groupRight + 22, buttonTop + kButtonHeight + 10);

  // The level starts at 2, matching the button selected above.
  difficultyLevel_ = 2;
}

void TDifficultyDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TabToCheckedRadios(*this);
  CentreOnScreen(*this);
  okBtn_->setFocus();
}

// Escape answers No, like the No button it belongs to; the close box is left to QDialog and changes nothing.
void TDifficultyDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cancelBtn_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TDifficultyDlg::OKBtnClick() {
  state_.FirstPlayer = 1;
  done(QDialog::Accepted);
}

void TDifficultyDlg::CancelBtnClick() {
  state_.FirstPlayer = 2;
  done(QDialog::Rejected);
}

void TDifficultyDlg::HelpBtnClick() {
  help_.ShowTopic(9);
}

}  // namespace brinefall
