// Checks the generated wave files against their list (tools/soundgen/sounds.txt): format, length,
// level, a clean start, a seamless sea, and that every file the game's sound table names exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Sound.h"

namespace {

namespace fs = std::filesystem;

struct Wave {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;
  double Seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

std::uint32_t Le(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

// Reads a RIFF WAVE file chunk by chunk; an unreadable file gives a Wave with format 0.
Wave ReadWave(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wave wave;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wave;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = Le(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) break;
    if (id == "fmt " && size >= 16) {
      wave.format = Le(bytes, body, 2);
      wave.channels = Le(bytes, body + 2, 2);
      wave.rate = Le(bytes, body + 4, 4);
      wave.bits = Le(bytes, body + 14, 2);
    } else if (id == "data") {
      wave.samples.resize(size / 2);
      for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = static_cast<std::int16_t>(Le(bytes, body + 2 * i, 2));
    }
    at = body + size + (size & 1);
  }
  return wave;
}

double Db(double fraction) {
  return 20 * std::log10(std::max(fraction, 1e-9));
}

double PeakDb(const std::vector<std::int16_t>& s, std::size_t count) {
  int peak = 0;
  for (std::size_t i = 0; i < std::min(count, s.size()); ++i) peak = std::max(peak, std::abs(int(s[i])));
  return Db(peak / 32768.0);
}

double RmsDb(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (auto x : s) sum += double(x) * x;
  return Db(std::sqrt(sum / std::max<std::size_t>(s.size(), 1)) / 32768.0);
}

struct Listed {
  std::string path;
  double shortest = 0;
  double longest = 0;
};

// Where the build writes the game's data (the list beside the generator is BRINEFALL_SOUND_LIST).
fs::path DataDir() {
  return BRINEFALL_SOUNDS_DATA_DIR;
}

std::vector<Listed> SoundList() {
  std::ifstream in(BRINEFALL_SOUND_LIST);
  std::vector<Listed> list;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Listed entry;
    fields >> entry.path >> entry.shortest >> entry.longest;
    list.push_back(entry);
  }
  return list;
}

const Listed& Find(const std::vector<Listed>& list, const std::string& path) {
  auto it = std::find_if(list.begin(), list.end(), [&](const Listed& e) { return e.path == path; });
  EXPECT_NE(it, list.end()) << path;
  return *it;
}

constexpr int kRate = 22050;
const std::string kSea = "sounds/sea2.wav";

// Every listed file is a 16-bit PCM mono wave at the game's one rate, as long as its moment allows.
TEST(GeneratedSounds, EveryFileIsReadableWithALengthInItsRange) {
  const auto list = SoundList();
  ASSERT_EQ(list.size(), 49u);
  for (const auto& entry : list) {
    SCOPED_TRACE(entry.path);
    const Wave wave = ReadWave(DataDir() / entry.path);
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bits, 16);
    EXPECT_EQ(wave.rate, kRate);
    EXPECT_GE(wave.Seconds(), entry.shortest);
    EXPECT_LE(wave.Seconds(), entry.longest);
  }
}

// Levelled alike: no file clips or is left quiet; effects and voices sit in one loudness band, the sea
// below it as a background.
TEST(GeneratedSounds, PeakAndMeanLevelsLieInTheirBands) {
  for (const auto& entry : SoundList()) {
    SCOPED_TRACE(entry.path);
    const Wave wave = ReadWave(DataDir() / entry.path);
    ASSERT_FALSE(wave.samples.empty());
    const double peak = PeakDb(wave.samples, wave.samples.size());
    EXPECT_LE(peak, -0.9);
    EXPECT_GE(peak, -21.0);
    const double rms = RmsDb(wave.samples);
    if (entry.path == kSea) {
      EXPECT_GE(rms, -28.0);
      EXPECT_LE(rms, -20.0);
    } else {
      EXPECT_GE(rms, -23.0);
      EXPECT_LE(rms, -15.0);
    }
  }
}

// Effects land on their event: every file is already audible within its first 10 ms.
TEST(GeneratedSounds, NoSilenceAtTheStart) {
  for (const auto& entry : SoundList()) {
    SCOPED_TRACE(entry.path);
    const Wave wave = ReadWave(DataDir() / entry.path);
    EXPECT_GE(PeakDb(wave.samples, kRate / 100), -40.0);
  }
}

// The sea repeats without a click: the step from its last sample to its first is no bigger than the
// steps inside it.
TEST(GeneratedSounds, TheSeaLoopsWithoutAClick) {
  const Wave sea = ReadWave(DataDir() / kSea);
  ASSERT_GT(sea.samples.size(), 2u);
  std::vector<int> steps;
  for (std::size_t i = 1; i < sea.samples.size(); ++i)
    steps.push_back(std::abs(sea.samples[i] - sea.samples[i - 1]));
  std::sort(steps.begin(), steps.end());
  const int typical = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(sea.samples.front() - sea.samples.back()), typical);
}

// The timing around the sounds: the bugle ends within the 4000 ms before the grid is drawn, the grid
// and flag ticks within the 100 ms between two lines, and the greetings before the computer's first
// shot 2000 ms later.
TEST(GeneratedSounds, LengthsFitTheWaitsAroundThem) {
  const auto list = SoundList();
  EXPECT_LT(Find(list, "sounds/bugle.wav").longest, 4.0);
  EXPECT_LT(Find(list, "sounds/grid.wav").longest, 0.1);
  EXPECT_LT(Find(list, "sounds/flag2.wav").longest, 0.1);
  for (auto greeting :
       {"sounds/havefun.wav", "sounds/letsee.wav", "sounds/herego.wav", "sounds/crazy/letsee.wav"})
    EXPECT_LE(Find(list, greeting).longest, 2.0) << greeting;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Making the sounds again writes the very same files (the noise is seeded), so every build ships the
// same sounds.
TEST(GeneratedSounds, MakingThemAgainWritesTheSameBytes) {
  std::string dir = (fs::temp_directory_path() / "brinefall-sounds-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string command = std::string("'") + BRINEFALL_SOUNDGEN + "' '" + dir + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const auto& entry : SoundList()) {
    const std::string built = Contents(DataDir() / entry.path);
    EXPECT_FALSE(built.empty()) << entry.path;
    EXPECT_TRUE(Contents(fs::path(dir) / entry.path) == built) << entry.path;
  }
  fs::remove_all(dir);
}

class NullChannel : public brinefall::SoundChannel {
 public:
  bool Open(const std::string&) override { return true; }
  void Play() override {}
  void Stop() override {}
  void Rewind() override {}
  void Close() override {}
  std::string FileName() const override { return {}; }
};

class NullSystemSound : public brinefall::SystemSound {
 public:
  void Play(const std::string&) override {}
  void Stop() override {}
};

// Every slot of both sound sets names a file that was made.
TEST(GeneratedSounds, EverySlotOfBothSetsNamesAMadeFile) {
  NullChannel one, sea, miss, hit;
  NullSystemSound system;
  brinefall::Sound sound({one, sea, miss, hit, system});
  sound.SetNormalSounds();
  for (const auto& path : sound.Table) EXPECT_TRUE(fs::is_regular_file(DataDir() / path)) << path;
  sound.SetCrazySounds();
  for (const auto& path : sound.Table) EXPECT_TRUE(fs::is_regular_file(DataDir() / path)) << path;
}

}  // namespace
