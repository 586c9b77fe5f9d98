// The beep is heard on every platform: the desktop's own where the platform has one, else the game's
// own tone, a short soft-edged 880 Hz beep played on a mixer channel of its own.
#include <gtest/gtest.h>

#include <QtCore/qtestsupport_core.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/QtDesktop.h"
#include "platform/SdlSound.h"
#include "support/Fakes.h"
#include "support/TestWave.h"

namespace brinefall {
namespace {

// The offscreen platform, like Wayland, has no beep of its own: the game's beep sounds instead.
TEST(Beep, WithoutASystemBeepTheGamesOwnSounds) {
  ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  EXPECT_FALSE(QtBeep::PlatformBeeps());
  int own = 0;
  QtBeep beep([&own] { ++own; });
  beep.Beep();
  beep.Beep();
  EXPECT_EQ(own, 2);
}

// 120 ms of 880 Hz at about a third of full scale, rising from and falling back to silence.
TEST(Beep, TheToneIsAShortSoftEdgedBeep) {
  for (const int rate : {22050, 44100, 48000}) {
    const std::vector<std::int16_t> tone = SdlBeep::Tone(rate);
    EXPECT_EQ(tone.size(), std::size_t(std::lround(rate * 0.12))) << rate;
    int peak = 0, crossings = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
      peak = std::max(peak, std::abs(int(tone[i])));
      if (i > 0 && (tone[i - 1] < 0) != (tone[i] < 0)) ++crossings;
    }
    EXPECT_NEAR(peak, 0.35 * 32767, 200) << rate;
    EXPECT_NEAR(crossings / 2.0 / 0.12, 880, 20) << rate;
    EXPECT_LT(std::abs(int(tone.front())), 100) << rate;
    EXPECT_LT(std::abs(int(tone.back())), 300) << rate;
  }
}

// On the sound output (the silent dummy driver here) the beep plays for its length, and beeping again
// while it sounds starts it over, so it sounds its whole length from the second beep on; the game's
// channel that is playing meanwhile goes on.
TEST(Beep, PlaysOnTheSoundOutput) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const std::filesystem::path folder = data.path().toStdString();
  std::filesystem::create_directories(folder / "sounds");
  testing::WriteWave(folder / "sounds/sea.wav", 3000, [](std::uint32_t) { return std::int16_t(0); });
  testing::FakeMessageBoxes boxes;
  SdlAudio audio(folder, boxes);
  ASSERT_TRUE(audio.MediaPlayer1().Open("sounds/sea.wav"));
  audio.MediaPlayer1().Play();
  ASSERT_TRUE(audio.MediaPlayer1().IsPlaying());

  QElapsedTimer clock;
  clock.start();
  audio.Beep().Play();
  EXPECT_TRUE(audio.Beep().IsPlaying());
  QTest::qWait(60);
  ASSERT_TRUE(audio.Beep().IsPlaying()) << "the beep lasts 120 ms";
  const qint64 again = clock.elapsed();
  audio.Beep().Play();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !audio.Beep().IsPlaying(); }, 5000));
  // Waits only ever end late, so a beep that went on from where it was would have ended 60 ms or more
  // before its full length after the second beep.
  EXPECT_GE(clock.elapsed() - again, 100) << "the second beep did not start the tone over";
  EXPECT_TRUE(audio.MediaPlayer1().IsPlaying()) << "the beep stopped the game's channel";
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace brinefall
