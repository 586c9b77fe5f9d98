// The technical notes: the damage gauge, the clip then the flashing (or the still frame and the flashing
// at once), OK and the close box ending the flashing at once, and the sea sound reopened on closing.
#include "reference/TechNoteDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ClipPlayer.h"
#include "reference/PieGauge.h"
#include "reference/TestClip.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using testing::FrameShownIn;

// Remembers the gauge's value at every beep, so the counting can be read back step by step.
class GaugeBeep : public SystemBeep {
 public:
  PieGauge* gauge = nullptr;
  std::vector<int> values;
  void Beep() override { values.push_back(gauge->Progress()); }
};

class TechNoteTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clips = std::make_unique<QTemporaryDir>();
    const std::filesystem::path folder = clips->path().toStdString();
    for (const char letter : {'C', 'B', 'R', 'S', 'D'}) {
      ASSERT_TRUE(testing::MakeNumberedClip(folder / NoteOf(letter).Clip, 64));
    }
  }
  static void TearDownTestSuite() { clips.reset(); }

  void SetUp() override {
    sea.sound.SoundOn = true;
    sea.MediaPlayer2.Open("sounds/sea2.wav");
    sea.MediaPlayer2.calls.clear();
    beep.gauge = dialog.findChild<PieGauge*>("Damage");
    movie = dialog.findChild<ClipPlayer*>("Panel1");
    QObject::connect(movie, &ClipPlayer::PlaybackComplete, [this] { ++playsCompleted; });
    // A net under every test: the notes never stay open for good.
    QTimer::singleShot(20000, &dialog, [this] { dialog.done(QDialog::Rejected); });
  }

  // Shows the notes and runs `atFlash` at every pump of the flashing, with the number of the line
  // that is red (1..9, or 0), until it answers false.
  void ShowNotes(char letter, std::function<bool(int redLine)> atFlash) {
    onPump = std::move(atFlash);
    dialog.ShowNotes(letter);
    onPump = {};
  }
  int RedLine() {
    for (int line = 1; line <= kNoteLines; ++line) {
      auto* label = dialog.findChild<QLabel*>(QString("Label%1").arg(line));
      if (label->palette().color(QPalette::WindowText) == QColor(Qt::red)) return line;
    }
    return 0;
  }
  void PressOk() { dialog.findChild<QPushButton*>("OKBtn")->click(); }
  int PumpsSoFar() const { return static_cast<int>(clock.waits.size()); }

  static inline std::unique_ptr<QTemporaryDir> clips;
  std::function<bool(int)> onPump;
  testing::FakeClock clock{[this] {
    QCoreApplication::processEvents();
    if (onPump && !onPump(RedLine())) onPump = {};
  }};
  testing::FakeSound sea;
  testing::FakeMessageBoxes boxes;
  GaugeBeep beep;
  BattleState battle;
  Players players;
  TTechNoteDlg dialog{
      {battle.Ships, players, sea.sound, clock, beep, boxes, testing::kEnglish, clips->path().toStdString()},
      nullptr};
  ClipPlayer* movie = nullptr;
  int playsCompleted = 0;
};

struct GaugeCase {
  char letter;
  int hits;
  bool soundOn;
  int damage;
  int beeps;
};

// The gauge counts from 0 up to hits times the percent per hit (99 counting as 100), one beep per
// step with sound on and none with sound off.
TEST_F(TechNoteTest, GaugeCountsUpToTheDamage) {
  const GaugeCase cases[] = {
      {'R', 3, true, 100, 101},  // three hits of 33 make a full gauge
      {'D', 1, false, 50, 0},   {'C', 0, true, 0, 1},    {'B', 2, true, 50, 51},
      {'S', 1, true, 33, 34},   {'C', 5, false, 100, 0},
  };
  for (const GaugeCase& test : cases) {
    SCOPED_TRACE(std::string(1, test.letter) + " with " + std::to_string(test.hits) + " hits");
    battle.Ships = {};
    battle.Ships[KindOfLetter(test.letter)].Hits = test.hits;
    sea.sound.SoundOn = test.soundOn;
    beep.values.clear();
    ShowNotes(test.letter, [this](int) {
      PressOk();
      return false;
    });
    EXPECT_EQ(beep.gauge->Progress(), test.damage);
    ASSERT_EQ(static_cast<int>(beep.values.size()), test.beeps);
    for (int step = 0; step < test.beeps; ++step) EXPECT_EQ(beep.values[step], step);
  }
}

// With sound on the clip plays to its end first; only then does the flashing start, on the still
// frame of the ship's frame count.
TEST_F(TechNoteTest, SoundOnPlaysTheClipThenFlashes) {
  battle.Ships[KindOfLetter('R')].Hits = 3;
  QElapsedTimer sinceOpening;
  sinceOpening.start();
  qint64 msAtFlash = -1;
  int frameAtFlash = -1;
  ShowNotes('R', [&](int) {
    msAtFlash = sinceOpening.elapsed();
    frameAtFlash = FrameShownIn(movie->Picture());
    PressOk();
    return false;
  });
  EXPECT_EQ(playsCompleted, 1);
  // 64 frames at 10 ms each cannot play in less time.
  EXPECT_GE(msAtFlash, 640);
  EXPECT_EQ(frameAtFlash, 32);
  EXPECT_EQ(beep.values.size(), 101u);
}

// With sound off nothing plays: the video area shows frame 32 of the Destroyer's clip, the gauge
// stops at 50 without a beep, and the lines flash at once.
TEST_F(TechNoteTest, SoundOffShowsTheStillFrameAndFlashesAtOnce) {
  sea.sound.SoundOn = false;
  battle.Ships[KindOfLetter('D')].Hits = 1;
  bool playingAtFlash = true;
  int frameAtFlash = -1, gaugeAtFlash = -1, firstRedLine = 0;
  ShowNotes('D', [&](int red) {
    playingAtFlash = movie->Playing();
    frameAtFlash = FrameShownIn(movie->Picture());
    gaugeAtFlash = beep.gauge->Progress();
    firstRedLine = red;
    PressOk();
    return false;
  });
  EXPECT_FALSE(playingAtFlash);
  EXPECT_EQ(frameAtFlash, 32);
  EXPECT_EQ(gaugeAtFlash, 50);
  EXPECT_EQ(firstRedLine, 1);
  EXPECT_TRUE(beep.values.empty());
  EXPECT_EQ(playsCompleted, 0);
}

// Every ship's caption, and its nine lines flashing in order, the BattleShip's empty ninth included.
TEST_F(TechNoteTest, NineLinesFlashInOrder) {
  sea.sound.SoundOn = false;
  const std::pair<char, const char*> ships[] = {
      {'C', "Carrier"}, {'B', "BattleShip"}, {'R', "Cruiser"}, {'S', "Submarine"}, {'D', "Destroyer"}};
  for (const auto& [letter, caption] : ships) {
    SCOPED_TRACE(caption);
    std::vector<int> order;
    ShowNotes(letter, [&](int red) {
      if (red != 0 && (order.empty() || order.back() != red)) order.push_back(red);
      if (order.size() < 10) return true;
      PressOk();
      return false;
    });
    EXPECT_EQ(dialog.windowTitle().toStdString(), caption);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    if (letter == 'B') {
      EXPECT_EQ(dialog.findChild<QLabel*>("Label9")->text().toStdString(), "");
      EXPECT_EQ(dialog.findChild<QLabel*>("Label4")->text().toStdString(),
                "                      16,500 hp, 18.0 knots");
    }
  }
}

// OK in the middle of a pass: the rest of the pass runs without a single pause and the dialog closes.
TEST_F(TechNoteTest, OkDuringAPassClosesAtOnce) {
  sea.sound.SoundOn = false;
  int pumpsAtOk = -1;
  ShowNotes('S', [&](int red) {
    if (red != 3) return true;
    pumpsAtOk = PumpsSoFar();
    PressOk();
    return false;
  });
  ASSERT_GT(pumpsAtOk, 0);
  EXPECT_LE(PumpsSoFar(), pumpsAtOk + 1) << "at most the one pass of pending events after the pass";
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(RedLine(), 0);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The close box while the lines flash acts as OK; the sea channel is closed while the notes are open
// and open again on the sea sound once they have closed, whichever way they closed.
TEST_F(TechNoteTest, SeaChannelIsClosedWhileOpenAndReopenedAfter) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "OK");
    sea.sound.SoundOn = false;
    sea.MediaPlayer2.calls.clear();
    std::string seaWhileOpen = "?";
    ShowNotes('B', [&](int) {
      seaWhileOpen = sea.MediaPlayer2.FileName();
      if (closeBox) {
        dialog.close();
      } else {
        PressOk();
      }
      return false;
    });
    EXPECT_EQ(seaWhileOpen, "");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(sea.MediaPlayer2.calls, (std::vector<std::string>{"close", "open sounds/sea2.wav"}));
    EXPECT_EQ(sea.MediaPlayer2.FileName(), "sounds/sea2.wav");
  }
}

// OK while the clip still plays closes the notes at once: no flashing, and the clip is stopped.
TEST_F(TechNoteTest, OkWhileTheClipPlaysClosesAtOnce) {
  QTimer::singleShot(50, &dialog, [this] {
    EXPECT_TRUE(movie->Playing());
    PressOk();
  });
  bool flashed = false;
  ShowNotes('C', [&](int) {
    flashed = true;
    return false;
  });
  EXPECT_FALSE(flashed);
  EXPECT_FALSE(movie->Playing());
  EXPECT_FALSE(movie->IsOpen());
  QApplication::processEvents();
  EXPECT_EQ(playsCompleted, 0);
  EXPECT_EQ(sea.MediaPlayer2.FileName(), "sounds/sea2.wav");
}

// The notes open on the main window's top-left corner, 640 x 480, with the player's flag at (488, 112);
// flag 255 leaves that place empty.
TEST_F(TechNoteTest, NotesStandOnTheMainWindowsCornerWithTheFlag) {
  QWidget main;
  main.setGeometry(70, 30, 640, 490);
  main.show();
  TTechNoteDlg notes{
      {battle.Ships, players, sea.sound, clock, beep, boxes, testing::kEnglish, clips->path().toStdString()},
      &main};
  sea.sound.SoundOn = false;
  for (const int flag : {3, 255}) {
    SCOPED_TRACE(flag);
    players.HumanFlag = flag;
    QImage place;
    QRect outer;
    onPump = [&](int) {
      outer = notes.frameGeometry();
      place = notes.grab().toImage().copy(488, 112, 130, 65).convertToFormat(QImage::Format_RGB32);
      notes.findChild<QPushButton*>("OKBtn")->click();
      return false;
    };
    notes.ShowNotes('D');
    EXPECT_EQ(outer, QRect(main.frameGeometry().topLeft(), QSize(640, 480)));
    QImage expected(130, 65, QImage::Format_RGB32);
    expected.fill(notes.palette().color(QPalette::Window));
    if (flag != 255)
      expected = QImage(QString(":/art/flag%1.png").arg(flag)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(place, expected);
  }
}

// A missing clip is reported once and does not hold the notes back: with sound on the lines still
// flash after the gauge.
TEST_F(TechNoteTest, MissingClipIsReportedAndTheLinesStillFlash) {
  QTemporaryDir empty;
  TTechNoteDlg withoutClips{
      {battle.Ships, players, sea.sound, clock, beep, boxes, testing::kEnglish, empty.path().toStdString()},
      nullptr};
  beep.gauge = withoutClips.findChild<PieGauge*>("Damage");
  for (int round = 0; round < 2; ++round) {
    bool flashed = false;
    onPump = [&](int) {
      flashed = true;
      withoutClips.findChild<QPushButton*>("OKBtn")->click();
      return false;
    };
    QTimer::singleShot(20000, &withoutClips, [&] { withoutClips.done(QDialog::Rejected); });
    withoutClips.ShowNotes('D');
    EXPECT_TRUE(flashed);
  }
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].find("dest.avi"), std::string::npos);
}

}  // namespace
}  // namespace brinefall
