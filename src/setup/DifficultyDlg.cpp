#include "setup/DifficultyDlg.h"

#include "core/Wording.h"
#include "platform/DialogParts.h"
#include "platform/Fonts.h"
#include "platform/RadioFocus.h"
#include "platform/SpokenForm.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace brinefall {
namespace {

// Each caption: three spaces, the motto in double quotation marks, a gap, the level in parentheses.
constexpr Text kLevelCaptions[kDifficultyLevels] = {
    BRINEFALL_TEXT("DifficultyDlg", R"(   "Blessed are the meek..."   (Easy))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "No Fear..."  (Intermediate))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "Know Fear..."  (Difficult))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "Nowhere near fair..."  (Most Difficult))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "Fair, but merciless..."  (Expert, plays fair))"),
    BRINEFALL_TEXT("DifficultyDlg", R"(   "I have studied you..."  (Strongest fair level))"),
};

// The levels stand one below the other in the group's frame, as far in from its left edge as the widest
// caption may end from its right edge. The dialog keeps one size in every language: the levels are as
// wide as the longest caption of any language needs (Russian's fifth, 346 pixels in the game's fonts,
// with a few to spare; the translation fit test holds every language to it).
constexpr int kGroupLeft = 24;
constexpr int kGroupTop = 16;
constexpr int kLevelLeft = 48;
constexpr int kFirstLevelTop = 40;
constexpr int kLevelPitch = 16;
constexpr int kLevelHeight = 17;
constexpr int kLevelWidth = 350;
constexpr int kGroupWidth = 2 * (kLevelLeft - kGroupLeft) + kLevelWidth;
// Below the last level the frame closes 8 pixels down; the question and the buttons follow it.
constexpr int kGroupBottomMargin = 8;
constexpr int kQuestionGap = 23;
constexpr int kQuestionWidth = 260;
constexpr int kButtonsBelowQuestion = 32;
constexpr int kButtonWidth = 77;
constexpr int kButtonHeight = 27;

}  // namespace

TDifficultyDlg::TDifficultyDlg(BattleState& state, int& difficultyLevel, HelpViewer& help, QWidget* parent)
    : QDialog(parent, kCloseBoxOnly), state_(state), difficultyLevel_(difficultyLevel), help_(help) {
  setWindowTitle(QCoreApplication::translate("DifficultyDlg", "About to Start Game..."));
  setAccessibleName(SpokenForm(windowTitle()));
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false, false));

  auto* group =
      new QGroupBox(QCoreApplication::translate("DifficultyDlg", "Computer Difficulty Level"), this);
  // A heading in a taller face than the Latin one (Japanese, Chinese) stands higher by what its face is
  // taller, so that it keeps its room above the frame, and the frame stays where the levels need it.
  const QFont headingFont = PixelFont(QStringLiteral("Arial"), 16, true, true);
  group->setFont(InTallestFaceOf(headingFont, group->title()));
  const int groupTop =
      kGroupTop - (QFontMetrics(group->font()).height() - QFontMetrics(headingFont).height());

  // The buttons are children of the dialog laid over the frame, as one exclusive group.
  for (int level = 1; level <= kDifficultyLevels; ++level) {
    auto* button = new QRadioButton(
        QCoreApplication::translate(kLevelCaptions[level - 1].Context, kLevelCaptions[level - 1].Source),
        this);
    button->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, false, false));
    button->setAccessibleName(SpokenForm(button->text()));
    // Set at once, by mouse or arrow key, before Yes or No is pressed.
    connect(button, &QRadioButton::toggled, this, [this, level](bool checked) {
      if (checked) difficultyLevel_ = level;
    });
    radioButtons_[level - 1] = button;
  }
  for (int level = 1; level <= kDifficultyLevels; ++level) {
    radioButtons_[level - 1]->setGeometry(kLevelLeft, kFirstLevelTop + kLevelPitch * (level - 1), kLevelWidth,
                                          kLevelHeight);
  }
  radioButtons_[1]->setChecked(true);
  const int groupBottom =
      kFirstLevelTop + kLevelPitch * (kDifficultyLevels - 1) + kLevelHeight + kGroupBottomMargin;
  group->setGeometry(kGroupLeft, groupTop, kGroupWidth, groupBottom - groupTop);
  const int groupRight = kGroupLeft + kGroupWidth;

  auto* question =
      new QLabel(QCoreApplication::translate("DifficultyDlg", "Would you like to go first?"), this);
  question->setTextFormat(Qt::PlainText);
  question->setAlignment(Qt::AlignCenter);
  const int questionTop = groupBottom + kQuestionGap;
  // Centred under the frame, as wide as the longest translation needs.
  question->setGeometry(kGroupLeft + (kGroupWidth - kQuestionWidth) / 2, questionTop, kQuestionWidth, 16);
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
