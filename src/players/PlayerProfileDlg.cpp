#include "players/PlayerProfileDlg.h"

#include <QCoreApplication>
#include <QPainter>
#include <QShowEvent>

#include "core/BidiText.h"
#include "core/Countries.h"
#include "core/Wording.h"
#include "platform/Animated.h"
#include "players/DialogKit.h"
#include "players/PlayerArt.h"
#include "players/Roster.h"

namespace brinefall {
namespace {

constexpr int kWinkMs = 700;
constexpr QPoint kFlagPlace{130, 80};

}  // namespace

TPlayerProfileDlg::TPlayerProfileDlg(const Players& players, const Translator& words, Sound& sound,
                                     Clock& clock, QWidget* mainWindow)
    : QDialog(mainWindow, kCloseBoxOnly),
      players_(players),
      words_(words),
      sound_(sound),
      clock_(clock),
      mainWindow_(mainWindow) {
  setWindowTitle(QCoreApplication::translate("PlayerProfileDlg", "Player Profile"));
  setFixedSize(298, 200);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
  Bevel(this, 8, 8, 281, 153);
  name_ = PlainLabel(this, {}, 128, 24, PixelFont(QStringLiteral("Arial"), 16, true, true));
  country_ = PlainLabel(this, {}, 152, 48, PixelFont(QStringLiteral("Arial"), 13, false, true));
  rank_ = PlainLabel(this, {}, 32, 104, PixelFont(QStringLiteral("Arial"), 13, true));
  // The frame goes one pixel round the face on every side, so that the face hides none of it.
  Bevel(this, 31, 40, 67, 57);
  profileWink_ = MakeFace(this, FaceAnimation::ProfileWink, {32, 41, 65, 55});
  okBtn_ = OkButton(this, {116, 168, 77, 25});
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &TPlayerProfileDlg::OKBtnClick);
}

void TPlayerProfileDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) ProfileActivate();
}

void TPlayerProfileDlg::ProfileActivate() {
  CentreOnMainWindow(*this, mainWindow_);
  sound_.System().Play("sounds/profile.wav");
  // The labels centre on half the outer width, shifted right past the face.
  const int centre = frameGeometry().width() / 2 + 45;
  const std::string country = ShownCountry(players_.HumanCountry, words_);
  const std::string rank = ShownRank(players_.HumanRank, words_);
  CentreLabel(name_, players_.HumanName, centre);
  CentreLabel(country_, country, centre);
  CentreLabel(rank_,
              players_.HumanRank == RankNames[4].Source
                  ? QCoreApplication::translate("PlayerProfileDlg", "Ltn. Commander").toStdString()
                  : rank,
              profileWink_->x() + profileWink_->width() / 2);
  // A screen reader says each value with what it is, and the rank whole.
  const auto heard = [](QLabel* label, const char* what, const std::string& value) {
    label->setAccessibleName(
        QCoreApplication::translate("PlayerProfileDlg", what).arg(QString::fromStdString(Isolated(value))));
  };
  heard(name_, QT_TRANSLATE_NOOP("PlayerProfileDlg", "Name: %1"), players_.HumanName);
  heard(country_, QT_TRANSLATE_NOOP("PlayerProfileDlg", "Country: %1"), country);
  heard(rank_, QT_TRANSLATE_NOOP("PlayerProfileDlg", "Rank: %1"), rank);
  // A screen reader reads a dialog's short labels only on demand: the button the dialog opens on tells
  // them.
  okBtn_->setAccessibleDescription(
      QStringList{name_->accessibleName(), country_->accessibleName(), rank_->accessibleName()}.join(
          QStringLiteral(", ")));
  okBtn_->setFocus();
  update();
}

void TPlayerProfileDlg::CentreLabel(QLabel* label, const std::string& text, int centreX) {
  label->setText(QString::fromStdString(text));
  label->adjustSize();
  label->move(centreX - label->width() / 2, label->y());
}

void TPlayerProfileDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  const QPixmap flag = FlagPicture(players_.HumanFlag, devicePixelRatioF());
  if (!flag.isNull()) QPainter(this).drawPixmap(QRect(kFlagPlace, QSize(kFlagWidth, kFlagHeight)), flag);
}

void TPlayerProfileDlg::OKBtnClick() {
  Wink();
  accept();
}

void TPlayerProfileDlg::Wink() {
  profileWink_->SetFrame(0);
  profileWink_->SetPlay(true);
  clock_.WaitPumping(kWinkMs);
}

// FormClose, on every way out (OK, the close box, Escape): the profile sound ends with the dialog.
void TPlayerProfileDlg::done(int result) {
  sound_.System().Stop();
  QDialog::done(result);
}

}  // namespace brinefall
