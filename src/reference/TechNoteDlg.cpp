#include "reference/TechNoteDlg.h"

#include "platform/DialogParts.h"
#include "platform/FlagPictures.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "platform/ClipPlayer.h"
#include "reference/PieGauge.h"

namespace brinefall {
namespace {

constexpr QSize kOuterSize(640, 480);
constexpr QRect kFlagPlace(488, 112, kFlagWidth, kFlagHeight);
constexpr std::uint32_t kFlashMs = 100;
// NoteDelay waits in slices this short, so that OK ends it at once without spinning.
constexpr std::uint32_t kDelaySliceMs = 10;

void AddBevel(QWidget* parent, const QRect& place) {
  auto* bevel = new QFrame(parent);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(place);
}

}  // namespace

TTechNoteDlg::TTechNoteDlg(TechNoteServices services, QWidget* mainWindow)
    : QDialog(mainWindow), services_(std::move(services)), mainWindow_(mainWindow) {
  setObjectName("TechNoteDlg");
  setWindowFlags(kCloseBoxOnly);
  setFont(PixelFont("MS Sans Serif", 11, true, false));
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setFixedSize(kOuterSize);

  Movie = new ClipPlayer(services_.boxes, this);
  Movie->setObjectName("Panel1");
  Movie->setGeometry(160, 4, 320, 240);
  connect(Movie, &ClipPlayer::PlaybackComplete, this, &TTechNoteDlg::MovieNotify);

  auto* damageLabel = new QLabel(QCoreApplication::translate("TechNoteDlg", "DAMAGE"), this);
  damageLabel->setObjectName("Label10");
  damageLabel->setTextFormat(Qt::PlainText);
  damageLabel->setFont(PixelFont("Arial", 21, true, true));
  damageLabel->move(37, 88);
  damageLabel->adjustSize();

  Damage = new PieGauge(this);
  Damage->setObjectName("Damage");
  Damage->setGeometry(40, 120, 90, 90);
  Damage->SetRange(0, 100);
  Damage->SetForeColor(Qt::red);

  AddBevel(this, QRect(96, 248, 441, 161));
  for (const QPoint corner : {QPoint(88, 240), QPoint(528, 240), QPoint(88, 400), QPoint(528, 400)}) {
    AddBevel(this, QRect(corner, QSize(17, 17)));
  }
  for (int line = 0; line < kNoteLines; ++line) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("Label%1").arg(line + 1));
    label->setTextFormat(Qt::PlainText);
    label->move(128, 256 + 16 * line);
    Labels[line] = label;
  }

  OKBtn = OkButton(this, QRect(282, 420, 77, 25));
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    OKBtnClick();
    accept();
  });
}

void TTechNoteDlg::ShowNotes(char shipLetter) {
  TechNoteShip = shipLetter;
  PlaceOnMainWindow();
  exec();
}

// The outer size and the corner count the frame, from the first showing on.
void TTechNoteDlg::PlaceOnMainWindow() {
  SetOuterSize(*this, kOuterSize);
  if (mainWindow_) MoveFrameTo(*this, OuterGeometry(*mainWindow_).topLeft());
}

void TTechNoteDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // The opening sequence runs from the dialog's own event loop, once per opening.
  closed_ = false;
  QMetaObject::invokeMethod(this, &TTechNoteDlg::FormActivate, Qt::QueuedConnection);
}

void TTechNoteDlg::FormActivate() {
  if (closed_) return;
  PlaceOnMainWindow();
  services_.sound.MediaPlayer2().Close();
  OkPressed = false;

  const ShipNote& note = NoteOf(TechNoteShip);
  setWindowTitle(QString::fromStdString(services_.words.Translate(note.Caption)));
  for (int line = 0; line < kNoteLines; ++line) {
    Labels[line]->setText(QString::fromStdString(services_.words.Translate(note.Lines[line])));
    Labels[line]->adjustSize();
    SetLineColour(Labels[line], Qt::black);
  }
  flag_ = FlagPicture(services_.players.HumanFlag, devicePixelRatioF());

  const bool opened = Movie->Open(services_.dataFolder / note.Clip);
  Damage->SetProgress(0);
  repaint();

  if (services_.sound.SoundOn && opened) {
    Pie();
    Movie->Play();
    return;
  }
  // With sound off the clip does not play. A clip that could not be opened does not hold the notes
  // back either: its lines flash all the same.
  Movie->Step(note.FrameCount);
  Pie();
  FlashUntilOk();
}

void TTechNoteDlg::Pie() {
  const int damage = DamagePercent(services_.ships, TechNoteShip);
  for (int value = 0; value <= damage; ++value) {
    Damage->SetProgress(value);
    if (services_.sound.SoundOn) services_.beep.Beep();
  }
}

void TTechNoteDlg::MovieNotify() {
  if (closed_) return;
  Movie->Step(NoteOf(TechNoteShip).FrameCount);
  FlashUntilOk();
}

void TTechNoteDlg::FlashUntilOk() {
  while (!OkPressed && !services_.programClosing()) {
    LabelFlash();
    services_.clock.HandlePendingEvents();
  }
  if (!closed_) accept();
}

void TTechNoteDlg::LabelFlash() {
  for (QLabel* label : Labels) {
    SetLineColour(label, Qt::red);
    NoteDelay(kFlashMs);
    SetLineColour(label, Qt::black);
    label->repaint();
  }
}

void TTechNoteDlg::NoteDelay(std::uint32_t ms) {
  Clock& clock = services_.clock;
  const std::uint32_t start = clock.TickCount();
  while (!OkPressed && !services_.programClosing() && clock.TickCount() - start <= ms) {
    clock.WaitPumping(kDelaySliceMs);
  }
}

void TTechNoteDlg::SetLineColour(QLabel* label, const QColor& colour) {
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
}

void TTechNoteDlg::done(int result) {
  OkPressed = true;
  if (!closed_) FormClose();
  QDialog::done(result);
}

void TTechNoteDlg::FormClose() {
  closed_ = true;
  Movie->Stop();
  Movie->Close();
  services_.sound.MediaPlayer2().Open("sounds/sea2.wav");
}

void TTechNoteDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (flag_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(kFlagPlace, flag_);
}

}  // namespace brinefall
