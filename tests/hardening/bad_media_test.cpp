// A picture, sound or clip that is missing, empty, a folder, garbage, cut short or unreadable costs
// the player one error box naming the file, however often the game asks for it, and the game goes on:
// the same loader still opens good files afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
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
    {"CutShortAfterItsHeader",
     [](const fs::path& good, const fs::path& bad) {
       std::ofstream(bad, std::ios::binary) << Bytes(good).substr(0, 40);
     }},
    {"Unreadable",
     [](const fs::path& good, const fs::path& bad) {
       fs::copy_file(good, bad);
       fs::permissions(bad, fs::perms::none);
     },
     true, "Permission denied"},
};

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

// The damaged file never opens and is reported once, by name and with a reason; a good file opens
// afterwards.
TEST_P(BadMediaTest, ReportedOnceAndTheGameGoesOn) {
  const auto& [kind, damage] = GetParam();
  if (!OpenDamaged()) GTEST_SKIP() << "cannot act as another user";
  ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.shown);
  EXPECT_THAT(boxes.shown[0], HasSubstr("error: Cannot "));
  EXPECT_THAT(boxes.shown[0], HasSubstr(kind.bad));
  EXPECT_THAT(boxes.shown[0], ::testing::Not(::testing::EndsWith(": ")));
  if (std::string(damage.name) == "Missing") {
    EXPECT_THAT(boxes.shown[0], ::testing::ContainsRegex(damage.reason));
  }
}

// The box says plainly what is wrong: a folder is a folder, an unreadable file is not missing, and no
// library's inner message stands in for the reason.
TEST_P(BadMediaTest, SaysWhatIsWrong) {
  const auto& [kind, damage] = GetParam();
  if (!damage.reason) GTEST_SKIP() << "no single plain reason";
  if (!OpenDamaged()) GTEST_SKIP() << "cannot act as another user";
  ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.shown);
  EXPECT_THAT(boxes.shown[0], ::testing::ContainsRegex(damage.reason));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadMediaTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace brinefall
