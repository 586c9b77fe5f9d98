#include "players/PlayerDialog.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <algorithm>

#include "core/BidiText.h"
#include "core/Wording.h"
#include "platform/Animated.h"
#include "platform/ListFocus.h"
#include "platform/Pictures.h"
#include "players/Countries.h"
#include "players/DialogKit.h"
#include "players/PlayerArt.h"
#include "players/PlayerListRows.h"
#include "players/PlayerRow.h"

namespace brinefall {
namespace {

constexpr int kHelpTopic = 7;
constexpr int kRowHeight = 14;

}  // namespace

TPlayerDialog::TPlayerDialog(Players& players, MessageBoxes& boxes, const Translator& words, HelpViewer& help,
                             std::filesystem::path workingFolder, std::function<bool()> askName,
                             std::function<void()> showCountryForm, QWidget* mainWindow)
    : QDialog(mainWindow, kNoTitleButtons),
      players_(players),
      boxes_(boxes),
      words_(words),
      help_(help),
      workingFolder_(std::move(workingFolder)),
      askName_(std::move(askName)),
      showCountryForm_(std::move(showCountryForm)),
      mainWindow_(mainWindow) {
  setWindowTitle(QCoreApplication::translate("PlayerDialog", "Players"));
  setFixedSize(537, 245);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));

  PlainLabel(this, QCoreApplication::translate("PlayerDialog", "Select a Player:"), 200, 8,
             PixelFont(QStringLiteral("Arial"), 21, true, true));
  Bevel(this, 8, 40, 513, 161);
  nameListBox_ = new QListWidget(this);
  nameListBox_->setGeometry(112, 80, 393, 113);
  nameListBox_->setFont(PixelFont(QStringLiteral("Courier New"), 11, true));
  // The rows' columns are counted in characters of the list's fixed-pitch font, whose width depends on
  // the face that stands in for it: each later heading goes over the first character of its column.
  const int textLeft = nameListBox_->x() + nameListBox_->frameWidth() +
                       style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, nameListBox_) + 1;
  const QFontMetricsF rowText(nameListBox_->font());
  const auto columnLeft = [&](int column) {
    return textLeft + qRound(rowText.horizontalAdvance(QString(column * kPlayerRowColumn, QLatin1Char(' '))));
  };
  const QFont heading = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
  // A heading in a taller script stands higher, so that the list does not cut it.
  for (const auto& [text, left] :
       {std::pair(QCoreApplication::translate("PlayerDialog", "Name"), 112),
        std::pair(QCoreApplication::translate("PlayerDialog", "Rank"), columnLeft(1)),
        std::pair(QCoreApplication::translate("PlayerDialog", "Country"), columnLeft(2))}) {
    QLabel* label = PlainLabel(this, text, left, 64, heading);
    label->move(left, std::min(64, nameListBox_->y() - label->height()));
  }
  nameListBox_->setUniformItemSizes(true);
  nameListBox_->setItemDelegate(new PlayerListRows(nameListBox_));
  connect(nameListBox_, &QListWidget::currentRowChanged, this, &TPlayerDialog::NameListBoxClick);
  connect(nameListBox_, &QListWidget::itemDoubleClicked, this, &TPlayerDialog::NameListBoxDblClick);
  TellCurrentItemOnFocus(*nameListBox_);

  Bevel(this, 26, 96, 67, 57);
  smileAndWink_ = MakeFace(this, FaceAnimation::SmileAndWink, {27, 97, 65, 55});

  okBtn_ = OkButton(this, {80, 212, 80, 25});
  okBtn_->setDefault(true);
  removePlayerBtn_ =
      PictureButton(this, ResourceIcon(QString::fromLatin1(kRemovePicture)),
                    QCoreApplication::translate("PlayerDialog", "&Remove"), {184, 212, 80, 25});
  removePlayerBtn_->setEnabled(false);
  helpBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogHelpButton),
                           QCoreApplication::translate("PlayerDialog", "&Help"), {288, 212, 80, 25});
  cancelBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogCancelButton),
                             QCoreApplication::translate("PlayerDialog", "&Cancel"), {392, 212, 80, 25});
  connect(okBtn_, &QPushButton::clicked, this, &TPlayerDialog::OKBtnClick);
  connect(removePlayerBtn_, &QPushButton::clicked, this, &TPlayerDialog::RemovePlayerBtnClick);
  BindHelpKey(*this, *helpBtn_);
  connect(helpBtn_, &QPushButton::clicked, this, &TPlayerDialog::HelpBtnClick);
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  CentreOnMainWindow(*this, mainWindow_);
}

void TPlayerDialog::StartSmileAndWink() {
  smileAndWink_->SetFrame(0);
  smileAndWink_->SetPlay(true);
}

void TPlayerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  CentreOnMainWindow(*this, mainWindow_);
  FillPlayerList();
  nameListBox_->setCurrentRow(StartRow());
  NameListBoxClick();
  nameListBox_->setFocus();
}

int TPlayerDialog::StartRow() const {
  if (shown_.empty()) return 0;
  const PlayerProfile current{players_.HumanName, players_.HumanCountry, players_.HumanRank};
  const auto found = std::find(shown_.begin(), shown_.end(), current);
  return found == shown_.end() ? 1 : static_cast<int>(found - shown_.begin()) + 1;
}

void TPlayerDialog::FillPlayerList() {
  nameListBox_->clear();
  shown_ = ReadPlayers(boxes_, words_, workingFolder_).value_or(std::vector<PlayerProfile>{});
  new QListWidgetItem(QCoreApplication::translate("PlayerDialog", "New Player"), nameListBox_);
  for (const PlayerProfile& player : shown_) {
    auto* item = new QListWidgetItem(QString::fromStdString(PlayerRow(player, words_)), nameListBox_);
    QStringList fields;
    for (const std::string& field : PlayerRowFields(player, words_)) fields << QString::fromStdString(field);
    item->setData(PlayerListRows::kFieldsRole, fields);
    // Heard field by field: the blanks that line the columns up say nothing, and a long name fills its
    // column to the rank.
    item->setData(Qt::AccessibleTextRole,
                  QCoreApplication::translate("PlayerDialog", "%1, %2, %3")
                      .arg(QString::fromStdString(Isolated(player.Name)),
                           QString::fromStdString(Isolated(ShownRank(player.Rank, words_))),
                           QString::fromStdString(Isolated(ShownCountry(player.Country, words_)))));
  }
  for (int row = 0; row < nameListBox_->count(); ++row) nameListBox_->item(row)->setSizeHint({0, kRowHeight});
}

void TPlayerDialog::NameListBoxClick() {
  removePlayerBtn_->setEnabled(nameListBox_->currentRow() >= 1);
}

void TPlayerDialog::NameListBoxDblClick() {
  Choose(false);
}

void TPlayerDialog::OKBtnClick() {
  Choose(true);
}

void TPlayerDialog::Choose(bool byOKButton) {
  const int row = nameListBox_->currentRow();
  if (row <= 0) {
    if (!askName_()) {
      if (byOKButton) reject();
      return;
    }
    accept();
    showCountryForm_();
    return;
  }
  const PickOutcome loaded = LoadPlayer(PickOf(shown_, row), players_, boxes_, words_, workingFolder_);
  if (loaded == PickOutcome::Gone) {
    TellPlayerGone();
    return;
  }
  if (loaded == PickOutcome::Failed) {
    if (byOKButton) reject();
    return;
  }
  accept();
  players_.ChoosingOpponent = true;
  players_.HumanFlag = CountryIndex(players_.HumanCountry);
  if (players_.HumanFlag == kNoFlag) {
    boxes_.Error(QCoreApplication::translate(
                     "PlayerDialog", "Player country is not recognized.  Please select a different player.")
                     .toStdString());
    return;
  }
  showCountryForm_();
}

void TPlayerDialog::RemovePlayerBtnClick() {
  const int row = nameListBox_->currentRow();
  if (row < 1 ||
      !boxes_.ConfirmLoss(QCoreApplication::translate(
                              "PlayerDialog", "Are you sure you want to permanently remove this player?")
                              .toStdString()))
    return;
  if (RemovePlayer(PickOf(shown_, row), boxes_, words_, workingFolder_) == PickOutcome::Gone)
    TellPlayerGone();
  else
    ShowRosterAfresh();
}

void TPlayerDialog::ShowRosterAfresh() {
  FillPlayerList();
  nameListBox_->setCurrentRow(0);
  removePlayerBtn_->setEnabled(false);
}

void TPlayerDialog::TellPlayerGone() {
  boxes_.Information(
      QCoreApplication::translate("PlayerDialog",
                                  "This player has been changed or removed.  Please select a player again.")
          .toStdString());
  ShowRosterAfresh();
}

void TPlayerDialog::HelpBtnClick() {
  help_.ShowTopic(kHelpTopic);
}

}  // namespace brinefall
