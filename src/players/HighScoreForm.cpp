#include "players/HighScoreForm.h"

#include <QCoreApplication>
#include <QShowEvent>

#include "core/BidiText.h"
#include "core/Countries.h"
#include "core/Wording.h"
#include "platform/Pictures.h"
#include "players/DialogKit.h"
#include "players/HighScores.h"
#include "players/PlayerArt.h"
#include "players/ScoreColumn.h"
#include "players/ScoreRows.h"

namespace brinefall {
namespace {

constexpr int kHelpTopic = 12;
constexpr QColor kRed{255, 0, 0};
constexpr QColor kNavy{0, 0, 128};
constexpr QColor kTeal{0, 128, 128};
// Where the table's rows stand, from the place numbers to the countries.
constexpr QRect kRowsPlace{16, 110, 385, 181};

}  // namespace

THighScoreForm::THighScoreForm(MessageBoxes& boxes, const Translator& words, HelpViewer& help, Sound& sound,
                               std::filesystem::path workingFolder, QWidget* mainWindow)
    : QDialog(mainWindow, kCloseBoxOnly),
      boxes_(boxes),
      words_(words),
      help_(help),
      sound_(sound),
      workingFolder_(std::move(workingFolder)),
      mainWindow_(mainWindow) {
  setWindowTitle(QCoreApplication::translate("HighScoreForm", "High Scores"));
  setFixedSize(422, 354);
  setFont(PixelFont(QStringLiteral("System"), 13));

  Bevel(this, 14, 8, 396, 73);
  auto* banner = new QLabel(this);
  banner->setGeometry(16, 8, 393, 72);
  banner->setPixmap(ResourcePicture(QString::fromLatin1(kBannerPicture), {393, 72}, devicePixelRatioF()));
  Bevel(this, 140, 8, 2, 73)->raise();
  //: The column headings, each at the left edge of its column below: spaces line them up.
  PlainLabel(this,
             QCoreApplication::translate(
                 "HighScoreForm", "Place   Score       Name                                       Country"),
             16, 84, PixelFont(QStringLiteral("Arial"), 13, false, true));
  Bevel(this, 24, 104, 377, 2);

  // The columns stand in the rows' list, placed by the dialog's coordinates.
  rows_ = new ScoreRows(this, kRowsPlace, ScoreColumn::kRowHeight);
  const auto column = [this](const QRect& place, const QFont& font, QColor colour) {
    return new ScoreColumn(rows_, place.translated(-kRowsPlace.topLeft()), font, colour);
  };
  // The place numbers: 1 to 9 in one column (Label2), 10 further left below them (Label3).
  const auto placeNumbers = [&](const QRect& place, const QStringList& numbers) {
    ScoreColumn* places = column(place, PixelFont(QStringLiteral("Arial"), 16, true, true),
                                 palette().color(QPalette::WindowText));
    places->setFocusPolicy(Qt::NoFocus);
    places->SetLines(numbers);
  };
  QStringList oneToNine;
  for (int place = 1; place < kHighScorePlaces; ++place) oneToNine << QString::number(place);
  placeNumbers({24, 110, 21, 9 * ScoreColumn::kRowHeight}, oneToNine);
  placeNumbers({16, 272, 25, ScoreColumn::kRowHeight}, {QStringLiteral("10")});

  const QFont columns = PixelFont(QStringLiteral("Arial"), 15, true, true);
  memoScore_ = column({56, 110, 49, 181}, columns, kRed);
  memoName_ = column({112, 110, 185, 181}, columns, kNavy);
  memoCountry_ = column({304, 110, 97, 181}, columns, kTeal);

  Bevel(this, 24, 304, 377, 41);
  okBtn_ = OkButton(this, {64, 312, 89, 25});
  eraseBtn_ = PictureButton(this, ResourceIcon(QString::fromLatin1(kErasePicture)),
                            QCoreApplication::translate("HighScoreForm", "&Scores"), {176, 312, 89, 25});
  helpBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogHelpButton),
                           QCoreApplication::translate("HighScoreForm", "&Help"), {288, 312, 82, 25});
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(eraseBtn_, &QPushButton::clicked, this, &THighScoreForm::EraseBtnClick);
  BindHelpKey(*this, *helpBtn_);
  connect(helpBtn_, &QPushButton::clicked, this, &THighScoreForm::BitBtn2Click);
  // MemoScoreEnter, MemoNameEnter, MemoCountryEnter: the columns pass the focus to OK.
  for (ScoreColumn* column : {memoScore_, memoName_, memoCountry_})
    column->OnEnter = [this] { okBtn_->setFocus(); };
  // Tab goes from OK to the rows, and on to the other buttons.
  setTabOrder(okBtn_, rows_);
  setTabOrder(rows_, eraseBtn_);
}

void THighScoreForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

void THighScoreForm::FormActivate() {
  CentreOnMainWindow(*this, mainWindow_);
  const auto rows = ReadHighScoreRows(boxes_, words_, workingFolder_);
  sound_.System().Play("sounds/profile.wav");
  ShowRows(rows.value_or(std::vector<Record>{}));
  okBtn_->setFocus();
}

void THighScoreForm::ShowRows(const std::vector<Record>& rows) {
  QStringList scores, names, countries, spoken;
  for (const Record& row : rows) {
    names << QString::fromStdString(row[0]);
    countries << QString::fromStdString(ShownCountry(row[1], words_));
    scores << QString::fromStdString(row[2]);
    //: A row of the table as a screen reader says it: its place, name, country and score.
    spoken << QCoreApplication::translate("HighScoreForm", "%1, %2, %3, %4 shots")
                  .arg(QString::number(spoken.size() + 1), QString::fromStdString(Isolated(row[0])),
                       QString::fromStdString(Isolated(ShownCountry(row[1], words_))),
                       QString::fromStdString(row[2]));
  }
  memoScore_->SetLines(scores);
  memoName_->SetLines(names);
  memoCountry_->SetLines(countries);
  rows_->SetRows(spoken);
}

void THighScoreForm::EraseBtnClick() {
  sound_.System().Stop();
  if (!boxes_.ConfirmLoss(QCoreApplication::translate(
                              "HighScoreForm", "Are you sure you want to permanently erase all high scores?")
                              .toStdString()))
    return;
  if (EraseHighScores(boxes_, words_, workingFolder_)) ShowRows({});
}

void THighScoreForm::BitBtn2Click() {
  sound_.MediaPlayer1().Stop();
  help_.ShowTopic(kHelpTopic);
}

// FormClose: the profile sound ends with the window.
void THighScoreForm::done(int result) {
  sound_.System().Stop();
  QDialog::done(result);
}

}  // namespace brinefall
