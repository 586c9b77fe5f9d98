// A picture, sound or clip that is missing, empty, a folder, garbage, cut short or unreadable costs
// the player one error box naming the file, however often the game asks for it, and the game goes on:
// the same loader still opens good files afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "hardening/AsOtherUser.h"
#include "platform/ClipPlayer.h"
#include "platform/Pictures.h"
#include "platform/SdlSound.h"
#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

namespace fs = std::filesystem;
using testing::AsOtherUser;
using testing::FakeMessageBoxes;
using ::testing::HasSubstr;
using testing::TempFolder;

// One kind of media file, with a good one from the game's data to damage and to open afterwards.
struct Kind {
  const char* name;
  const char* good;  // relative to the data folder
  const char* bad;
};

void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

const Kind kKinds[] = {
    {"Picture", "support/Bh.bmp", "support/damaged.bmp"},
    {"Sound", "sounds/hit.wav", "sounds/damaged.wav"},
    {"Clip", "support/sub.avi", "support/damaged.avi"},
};

struct Damage {
  const char* name;
  std::function<void(const fs::path& good, const fs::path& bad)> make;
  bool needsOtherUser = false;
  const char* reason = nullptr;  // what the box must say is wrong, where there is one plain answer
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const Damage kDamages[] = {
    {"Missing", [](const fs::path&, const fs::path&) {}, false, "does not exist|not found"},
    {"Empty", [](const fs::path&, const fs::path& bad) { std::ofstream(bad, std::ios::binary); }},
    {"Folder", [](const fs::path&, const fs::path& bad) { fs::create_directory(bad); }, false, "folder"},
    {"Garbage",
     [](const fs::path&, const fs::path& bad) {
       std::string bytes;
       for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xFF);
       std::ofstream(bad, std::ios::binary) << bytes;
     }},
    {"CutShortInItsHeader",
     [](const fs::path& good, const fs::path& bad) {
       std::ofstream(bad, std::ios::binary) << Bytes(good).substr(0, 40);
     },
     false, "cut short"},
    // Read as it is, the first half of a picture draws the rest black and of a sound plays short.
    {"CutShortAfterItsHeader",
     [](const fs::path& good, const fs::path& bad) {
       const std::string bytes = Bytes(good);
       std::ofstream(bad, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
     },
     false, "cut short"},
    // Whoever opens a FIFO for reading waits for a writer, which never comes.
    {"Fifo", [](const fs::path&, const fs::path& bad) { ASSERT_EQ(::mkfifo(bad.c_str(), 0644), 0); }, false,
     "not a regular file"},
    {"Unreadable",
     [](const fs::path& good, const fs::path& bad) {
       fs::copy_file(good, bad);
       fs::permissions(bad, fs::perms::none);
     },
     true, "Permission denied"},
};

// "Picture_Missing": the case's kind and damage.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Kind, Damage>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// Opens a data file the way the game does; true when it opened.
class Opener {
 public:
  Opener(const Kind& kind, const fs::path& data, FakeMessageBoxes& boxes) : data_(data) {
    const std::string name = kind.name;
    if (name == "Picture") pictures_ = std::make_unique<PictureLoader>(data, boxes);
    if (name == "Sound") audio_ = std::make_unique<SdlAudio>(data, boxes);
    if (name == "Clip") clips_ = std::make_unique<ClipPlayer>(boxes);
  }
  bool Open(const std::string& relative) {
    if (pictures_) return !pictures_->Load(relative).isNull();
    if (audio_) return audio_->MediaPlayer1().Open(relative) && audio_->MediaPlayer3().Open(relative);
    return clips_->Open(data_ / relative);
  }

 private:
  fs::path data_;
  std::unique_ptr<PictureLoader> pictures_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<ClipPlayer> clips_;
};

class BadMediaTest : public ::testing::TestWithParam<std::tuple<Kind, Damage>> {
 protected:
  // Damages a copy of a good file of the kind in a fresh data folder, then asks for it three times and
  // for the good one once. Answers false when the case cannot be run here.
  bool OpenDamaged() {
    const auto& [kind, damage] = GetParam();
    testing::OpenToOthers(data.path);
    const fs::path source = fs::path(std::getenv("BRINEFALL_DATA_DIR")) / kind.good;
    EXPECT_TRUE(fs::exists(source)) << source;
    for (const char* folder : {"support", "sounds"}) {
      fs::create_directory(data.path / folder);
      testing::OpenToOthers(data.path / folder);
    }
    fs::copy_file(source, data.path / kind.good);
    damage.make(source, data.path / kind.bad);
    Opener opener(kind, data.path, boxes);
    AsOtherUser other;
    if (damage.needsOtherUser && !other.Active()) return false;
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(opener.Open(kind.bad));
    EXPECT_TRUE(opener.Open(kind.good));
    return true;
  }
  TempFolder data;
  FakeMessageBoxes boxes;
};

// The damaged file never opens and is reported once, by its full path and with a reason, whatever its
// kind; a good file opens afterwards.
TEST_P(BadMediaTest, ReportedOnceAndTheGameGoesOn) {
  const auto& [kind, damage] = GetParam();
  if (!OpenDamaged()) GTEST_SKIP() << "cannot act as another user";
  ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.shown);
  EXPECT_THAT(boxes.shown[0], HasSubstr("error: Cannot "));
  EXPECT_THAT(boxes.shown[0], HasSubstr((data.path / kind.bad).string() + ": "));
  EXPECT_THAT(boxes.shown[0], ::testing::Not(::testing::EndsWith(": ")));
  if (std::string(damage.name) == "Missing") {
    EXPECT_THAT(boxes.shown[0], ::testing::ContainsRegex(damage.reason));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadMediaTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kDamages)),
                         CaseName);

// The damages whose reason can be put in plain words: an empty file or random bytes are refused by each
// kind's decoder in its own words, so they are not among them.
std::vector<Damage> PlainDamages() {
  std::vector<Damage> plain;
  std::copy_if(std::begin(kDamages), std::end(kDamages), std::back_inserter(plain),
               [](const Damage& damage) { return damage.reason != nullptr; });
  return plain;
}

class BadMediaReasonTest : public BadMediaTest {};

// The box says plainly what is wrong: a folder is a folder, an unreadable file is not missing, and no
// library's inner message stands in for the reason.
TEST_P(BadMediaReasonTest, SaysWhatIsWrong) {
  const auto& [kind, damage] = GetParam();
  if (!OpenDamaged()) GTEST_SKIP() << "cannot act as another user";
  ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.shown);
  EXPECT_THAT(boxes.shown[0], ::testing::ContainsRegex(damage.reason));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadMediaReasonTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(PlainDamages())),
                         CaseName);

// Little-endian words, the byte order of AVI files.
std::string Le16(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}
std::string Le32(std::uint32_t value) {
  return Le16(int(value & 0xFFFF)) + Le16(int(value >> 16));
}
std::string Chunk(const std::string& id, const std::string& data) {
  return id + Le32(std::uint32_t(data.size())) + data + (data.size() % 2 ? std::string(1, '\0') : "");
}
std::string List(const std::string& type, const std::string& data) {
  return Chunk("LIST", type + data);
}

// One baseline JPEG picture of width x height (multiples of 16), every block flat grey. Its scan is
// written with the standard Huffman tables that an MJPEG decoder knows without being given them: each
// 16 x 16 piece is four luma blocks (DC "00", end of block "1010") and two chroma blocks ("00" "00").
std::string FlatJpeg(int width, int height) {
  std::string jpeg = "\xFF\xD8";
  jpeg += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');
  jpeg += std::string("\xFF\xC0\x00\x11\x08", 5) + Le16(height).substr(1, 1) + Le16(height).substr(0, 1) +
          Le16(width).substr(1, 1) + Le16(width).substr(0, 1) +
          std::string("\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00", 10);
  jpeg += std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14);
  const std::string piece("\x28\xA2\x8A\x00", 4);
  const long pieces = long(width / 16) * (height / 16);
  jpeg.reserve(jpeg.size() + pieces * piece.size() + 2);
  for (long i = 0; i < pieces; ++i) jpeg += piece;
  return jpeg + "\xFF\xD9";
}

// An MJPEG AVI of one picture whose headers give `headerWidth` x `headerHeight`.
std::string AviOf(const std::string& jpeg, int headerWidth, int headerHeight) {
  const std::string size = Le32(std::uint32_t(headerWidth)) + Le32(std::uint32_t(headerHeight));
  const std::string mainHeader = Le32(66666) + Le32(0) + Le32(0) + Le32(0x10) + Le32(1) + Le32(0) + Le32(1) +
                                 Le32(std::uint32_t(jpeg.size())) + size + std::string(16, '\0');
  const std::string streamHeader = "vidsMJPG" + Le32(0) + Le32(0) + Le32(0) + Le32(1) + Le32(15) + Le32(0) +
                                   Le32(1) + Le32(std::uint32_t(jpeg.size())) + Le32(0xFFFFFFFF) + Le32(0) +
                                   Le16(0) + Le16(0) + Le16(headerWidth) + Le16(headerHeight);
  const std::string format = Le32(40) + size + Le16(1) + Le16(24) + "MJPG" +
                             Le32(std::uint32_t(headerWidth * headerHeight * 3)) + std::string(16, '\0');
  const std::string headers = List(
      "hdrl", Chunk("avih", mainHeader) + List("strl", Chunk("strh", streamHeader) + Chunk("strf", format)));
  return Chunk("RIFF", "AVI " + headers + List("movi", Chunk("00dc", jpeg)));
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A clip of one flat picture of 16000 x 16000 (a file of 4 MB; 1.4 GB once decoded and converted) is
// refused in the clip box before it takes that memory, whether only its picture gives that size or its
// headers too, and whichever of the plain clip and its twin is shown.
TEST(HugeClipTest, RefusedBeforeItTakesTheMemory) {
  const std::string huge = FlatJpeg(16000, 16000);
  for (const bool inHeader : {false, true}) {
    for (const double ratio : {1.0, 2.0}) {
      SCOPED_TRACE(::testing::Message() << "in the header: " << inHeader << ", ratio " << ratio);
      TempFolder folder;
      const fs::path clip = folder.path / "huge.avi";
      std::ofstream(clip, std::ios::binary) << AviOf(huge, inHeader ? 16000 : 320, inHeader ? 16000 : 240);
      std::ofstream(folder.path / "huge@2x.avi", std::ios::binary)
          << AviOf(huge, inHeader ? 16000 : 640, inHeader ? 16000 : 480);
      FakeMessageBoxes boxes;
      ClipPlayer player(boxes);
      const long before = PeakKilobytes();
      EXPECT_FALSE(player.Open(clip, ratio));
      EXPECT_LT(PeakKilobytes() - before, 100 * 1024);
      ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.shown);
      EXPECT_THAT(boxes.shown[0], HasSubstr("error: Cannot open the clip " + clip.string() + ": "));
    }
  }
}

// The same picture at the size of the game's clips plays: the refusal is the size's alone.
TEST(HugeClipTest, TheSamePictureAtTheClipsSizeOpens) {
  TempFolder folder;
  const fs::path clip = folder.path / "flat.avi";
  std::ofstream(clip, std::ios::binary) << AviOf(FlatJpeg(320, 240), 320, 240);
  FakeMessageBoxes boxes;
  ClipPlayer player(boxes);
  EXPECT_TRUE(player.Open(clip, 1));
  EXPECT_EQ(player.Picture().size(), QSize(320, 240));
  EXPECT_TRUE(boxes.shown.empty()) << ::testing::PrintToString(boxes.shown);
}

}  // namespace
}  // namespace brinefall
