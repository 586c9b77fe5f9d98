// Every operation on the game's text files meets damaged, strange, huge and unreachable files with
// one error box that names the file and says what failed, and loses nothing: the file on disk stays
// byte for byte (and mode for mode) as it was, or, where damaged content would keep the game from
// adding a player or a score, it is kept aside whole under a new name and the game goes on with a fresh
// file; the player in memory keeps what it had.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "hardening/AsOtherUser.h"
#include "players/Countries.h"
#include "players/HighScores.h"
#include "players/RecordFile.h"
#include "players/RecordFiles.h"
#include "players/Roster.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

namespace fs = std::filesystem;
using testing::AsOtherUser;
using testing::FakeMessageBoxes;
using ::testing::HasSubstr;
using testing::Human;
using ::testing::StartsWith;
using testing::TempFolder;

// The session player below is on it, so that the operations on the player's own record find it.
const std::string kRoster = "Keep Me\r\nFrance\r\nEnsign\r\nOld Salt\r\nJapan\r\nAdmiral\r\n";
const std::string kScores = "First Mate\r\nCanada\r\n25\r\nOld Salt\r\nJapan\r\n31\r\n";
const std::string kBadGuys = "Admiral Kelp\r\nCommodore Brine\r\n";

// The current player as the Players dialog would pick it.
RosterPick Own(const Players& players) {
  return {{players.HumanName, players.HumanCountry, players.HumanRank}, 0};
}

// One operation of the game on one of its files; `ok` says whether it completed.
struct Operation {
  const char* name;
  const char* file;
  std::function<bool(Players&, FakeMessageBoxes&, const fs::path&)> run;
  bool writes;
};

void PrintTo(const Operation& operation, std::ostream* out) {
  *out << operation.name;
}

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"ReadPlayers", "Players.txt",
       [](Players&, FakeMessageBoxes& b, const fs::path& f) {
         return ReadPlayers(b, testing::kEnglish, f).has_value();
       },
       false},
      {"LoadPlayer", "Players.txt",
       [](Players& p, FakeMessageBoxes& b, const fs::path& f) {
         return LoadPlayer(Own(p), p, b, testing::kEnglish, f) != PickOutcome::Failed;
       },
       false},
      {"AppendPlayer", "Players.txt",
       [](Players& p, FakeMessageBoxes& b, const fs::path& f) {
         return AppendPlayer(p, b, testing::kEnglish, f);
       },
       true},
      {"RemovePlayer", "Players.txt",
       [](Players& p, FakeMessageBoxes& b, const fs::path& f) {
         return RemovePlayer(Own(p), b, testing::kEnglish, f) != PickOutcome::Failed;
       },
       true},
      {"UpdatePlayerRank", "Players.txt",
       [](Players& p, FakeMessageBoxes& b, const fs::path& f) {
         return UpdatePlayerRank(p, b, testing::kEnglish, f);
       },
       true},
      {"ReadHighScoreRows", "highscr.txt",
       [](Players&, FakeMessageBoxes& b, const fs::path& f) {
         return ReadHighScoreRows(b, testing::kEnglish, f).has_value();
       },
       false},
      {"CheckHighScore", "highscr.txt",
       [](Players& p, FakeMessageBoxes& b, const fs::path& f) {
         return CheckHighScore(20, p, b, testing::kEnglish, f, {});
       },
       true},
      {"GetBadGuyName", "badguys.txt",
       [](Players& p, FakeMessageBoxes& b, const fs::path& f) {
         GetBadGuyName(1, p, b, testing::kEnglish, f);
         return p.OpponentName != DefaultOpponentName;
       },
       false},
  };
  return operations;
}

std::string GoodContent(const std::string& file) {
  return file == "Players.txt" ? kRoster : file == "highscr.txt" ? kScores : kBadGuys;
}

// A player in the middle of a session: whatever a failed operation does, this must stay.
Players SessionPlayer() {
  Players players = Human("Keep Me", "France", "Ensign");
  players.OpponentName = "Keep Him";
  return players;
}

// What a failed operation must not change. A huge file is told by its inode, size and time of change
// (every rewrite makes a new file), the others by their bytes.
struct FileState {
  bool exists = false;
  fs::file_type type = fs::file_type::none;
  fs::perms perms = fs::perms::none;
  std::string bytes;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec changed {};
  bool operator==(const FileState& other) const {
    return exists == other.exists && type == other.type && perms == other.perms && bytes == other.bytes &&
           inode == other.inode && size == other.size && changed.tv_sec == other.changed.tv_sec &&
           changed.tv_nsec == other.changed.tv_nsec;
  }
};

FileState StateOf(const TempFolder& folder, const std::string& name) {
  std::error_code error;
  const auto status = fs::symlink_status(folder.path / name, error);
  FileState state;
  state.exists = status.type() != fs::file_type::not_found;
  state.type = status.type();
  state.perms = status.permissions();
  struct stat info {};
  if (lstat((folder.path / name).c_str(), &info) == 0) {
    state.inode = info.st_ino;
    state.size = info.st_size;
    state.changed = info.st_ctim;
  }
  if (status.type() == fs::file_type::regular && state.size <= (1 << 21)) state.bytes = folder.Read(name);
  return state;
}

// A file in a state no operation can use, with the words the error box must contain. Damaged content
// (rather than a file that cannot be reached) is what the roster and the score table set aside.
struct Damage {
  const char* name;
  std::function<void(const TempFolder&, const std::string&)> make;
  const char* fault;
  bool content = false;
  bool needsOtherUser = false;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

std::string Repeat(const std::string& text, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + text.size());
  while (out.size() < bytes) out += text;
  return out;
}

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"ControlCharacter",
       [](const TempFolder& f, const std::string& n) { f.Write(n, "Tab\there\r\nCanada\r\n25\r\n"); },
       "line 1 is not plain text", true},
      {"Binary",
       [](const TempFolder& f, const std::string& n) {
         std::string bytes;
         for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
         f.Write(n, bytes);
       },
       "line 1 is not plain text", true},
      // A second byte order mark would be a name starting with U+FEFF, which the first rewrite loses.
      {"DoubleByteOrderMark",
       [](const TempFolder& f, const std::string& n) {
         f.Write(n, "\xEF\xBB\xBF\xEF\xBB\xBFZed\r\nCuba\r\n30\r\n");
       },
       "line 1 is not plain text", true},
      {"MegabyteLine",
       [](const TempFolder& f, const std::string& n) { f.Write(n, std::string(1 << 20, 'x') + "\r\n"); },
       "line 1 is longer than 1000 bytes", true},
      {"FiftyMegabytes",
       [](const TempFolder& f, const std::string& n) {
         const std::string block = Repeat("Old Salt\r\nJapan\r\n31\r\n", 1 << 20);
         std::ofstream out(f.path / n, std::ios::binary);
         while (out.tellp() < std::streamoff{50} << 20) out.write(block.data(), block.size());
       },
       "larger than 16777216 bytes", true},
      {"Folder", [](const TempFolder& f, const std::string& n) { fs::create_directory(f.path / n); },
       "it is a folder, not a file"},
      {"NamedPipe",
       [](const TempFolder& f, const std::string& n) { ASSERT_EQ(mkfifo((f.path / n).c_str(), 0644), 0); },
       "it is not a regular file"},
      {"DanglingLink",
       [](const TempFolder& f, const std::string& n) { fs::create_symlink(f.path / "gone.txt", f.path / n); },
       "No such file or directory"},
      {"Unreadable",
       [](const TempFolder& f, const std::string& n) {
         f.Write(n, GoodContent(n));
         fs::permissions(f.path / n, fs::perms::none);
       },
       "Permission denied", false, true},
  };
  return damages;
}

bool SetsAside(const Damage& damage, const Operation& operation) {
  return damage.content && std::string(operation.file) != "badguys.txt";
}

// Every damage met by every operation, either those whose file is set aside or the others.
std::vector<std::tuple<Damage, Operation>> Meetings(bool setAside) {
  std::vector<std::tuple<Damage, Operation>> meetings;
  for (const Damage& damage : Damages())
    for (const Operation& operation : Operations())
      if (SetsAside(damage, operation) == setAside) meetings.emplace_back(damage, operation);
  return meetings;
}

// The files in `folder` whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const TempFolder& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path))
    if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename());
  return names;
}

class DamagedFileTest : public ::testing::TestWithParam<std::tuple<Damage, Operation>> {};

// Each operation on a damaged file fails with one error box naming the file and the fault; the file
// and the session player stay as they were, and no temp.txt is left.
TEST_P(DamagedFileTest, FailsWithOneBoxAndLosesNothing) {
  const auto& [damage, operation] = GetParam();
  TempFolder folder;
  testing::OpenToOthers(folder.path);
  damage.make(folder, operation.file);
  const FileState before = StateOf(folder, operation.file);
  FakeMessageBoxes boxes;
  Players players = SessionPlayer();
  bool ok = true;
  {
    AsOtherUser other;
    if (damage.needsOtherUser && !other.Active()) GTEST_SKIP() << "cannot act as another user";
    ok = operation.run(players, boxes, folder.path);
  }
  EXPECT_FALSE(ok);
  ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.shown);
  EXPECT_THAT(boxes.shown[0], StartsWith("error: "));
  EXPECT_THAT(boxes.shown[0], HasSubstr(operation.file));
  EXPECT_THAT(boxes.shown[0], HasSubstr(damage.fault));
  EXPECT_TRUE(StateOf(folder, operation.file) == before);
  EXPECT_FALSE(folder.Has("temp.txt"));
  EXPECT_EQ(players.HumanName, "Keep Me");
  EXPECT_EQ(players.HumanCountry, "France");
  // Only what the operation itself sets first may change: a new player's rank, the opponent's name.
  const std::string name = operation.name;
  EXPECT_EQ(players.HumanRank, name == "AppendPlayer" ? "Cadet" : "Ensign");
  EXPECT_EQ(players.OpponentName, name == "GetBadGuyName" ? std::string(DefaultOpponentName) : "Keep Him");
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Damage, Operation>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFileTest, ::testing::ValuesIn(Meetings(false)), CaseName);

class SetAsideTest : public ::testing::TestWithParam<std::tuple<Damage, Operation>> {};

// Damaged content in the roster or the score table is reported in one error box that says where the
// file is kept; the old bytes stand whole under that name, and the operation goes on with a fresh file.
TEST_P(SetAsideTest, KeepsTheOldFileAndGoesOn) {
  const auto& [damage, operation] = GetParam();
  TempFolder folder;
  damage.make(folder, operation.file);
  const std::string before = folder.Read(operation.file);
  FakeMessageBoxes boxes;
  Players players = SessionPlayer();
  EXPECT_TRUE(operation.run(players, boxes, folder.path));
  ASSERT_FALSE(boxes.shown.empty());
  const std::string kept = std::string(operation.file) + ".damaged-";
  EXPECT_THAT(boxes.shown[0], StartsWith("error: Could not read " + std::string(operation.file) + ": "));
  EXPECT_THAT(boxes.shown[0], HasSubstr(damage.fault));
  EXPECT_THAT(boxes.shown[0], HasSubstr("It is kept as " + kept));
  // Only a new high score may add its own announcement.
  for (std::size_t i = 1; i < boxes.shown.size(); ++i)
    EXPECT_EQ(boxes.shown[i], "information: You made a new high score!");
  const auto damaged = FilesStartingWith(folder, kept);
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_EQ(folder.Read(damaged[0]), before);
  EXPECT_FALSE(folder.Has("temp.txt"));
  FakeMessageBoxes again;
  EXPECT_TRUE(RecordFile(folder.path, operation.file, again, testing::kEnglish).ReadLines().has_value());
  EXPECT_TRUE(again.shown.empty()) << again.shown.front();
}

INSTANTIATE_TEST_SUITE_P(RosterAndScores, SetAsideTest, ::testing::ValuesIn(Meetings(true)), CaseName);

// Files an older copy of the game wrote in Windows-1252 read with their names intact, and every
// rewrite turns them into UTF-8.
TEST(OldEncodingTest, Windows1252ReadsAndIsWrittenBackAsUtf8) {
  const std::string old = "Ren\xE9 L\xE9ger\r\nFrance\r\n";
  const std::string utf8 = "Ren\xC3\xA9 L\xC3\xA9ger";
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.name);
    TempFolder folder;
    folder.Write(operation.file,
                 old + (std::string(operation.file) == "highscr.txt" ? "25\r\n" : "Ensign\r\n"));
    FakeMessageBoxes boxes;
    Players players = SessionPlayer();
    players.HumanName = utf8;
    EXPECT_TRUE(operation.run(players, boxes, folder.path));
    for (const auto& box : boxes.shown) EXPECT_THAT(box, StartsWith("information: "));
    FakeMessageBoxes quiet;
    const auto lines = RecordFile(folder.path, operation.file, quiet, testing::kEnglish).ReadLines();
    ASSERT_TRUE(lines.has_value());
    EXPECT_TRUE(quiet.shown.empty());
    EXPECT_TRUE(lines->empty() || (*lines)[0] == utf8) << (*lines)[0];
    EXPECT_EQ(folder.Read(operation.file).find('\xE9') == std::string::npos, operation.writes);
  }
}

class ReadOnlyPlaceTest : public ::testing::TestWithParam<Operation> {
 protected:
  void SetUp() override {
    testing::OpenToOthers(folder.path);
    for (const char* name : {"Players.txt", "highscr.txt", "badguys.txt"})
      folder.Write(name, GoodContent(name));
  }
  // Runs the operation as a player who may not write where `readOnly` is, and checks the outcome.
  void RunAgainst(const fs::path& readOnly) {
    const Operation& operation = GetParam();
    const auto mode = fs::status(readOnly).permissions();
    if (fs::is_directory(readOnly)) {
      testing::OpenToOthers(readOnly, false);
    } else {
      fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // Taken once the place is read-only, so that changing its mode is not taken for a change.
    const FileState before = StateOf(folder, operation.file);
    FakeMessageBoxes boxes;
    Players players = SessionPlayer();
    bool ok = false;
    bool active = false;
    {
      AsOtherUser other;
      active = other.Active();
      if (active) ok = operation.run(players, boxes, folder.path);
    }
    const FileState after = StateOf(folder, operation.file);
    fs::permissions(readOnly, mode);
    if (!active) GTEST_SKIP() << "cannot act as another user";
    if (!operation.writes) {
      // Reading needs no write permission: the operation works and says nothing.
      EXPECT_TRUE(ok);
      EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
      return;
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.shown);
    EXPECT_THAT(boxes.shown[0], StartsWith("error: Could not write " + std::string(operation.file) + ": "));
    EXPECT_THAT(boxes.shown[0], HasSubstr("Permission denied"));
    EXPECT_TRUE(after == before);
    EXPECT_FALSE(folder.Has("temp.txt"));
  }
  TempFolder folder;
};

// In a working folder the player may not write to, reading works and every rewrite fails with a box
// naming the file, leaving the file as it was.
TEST_P(ReadOnlyPlaceTest, ReadOnlyWorkingFolder) {
  RunAgainst(folder.path);
}

// A file the player made read-only is never replaced behind the player's back: the rewrite fails with
// a box naming the file, and the file keeps its content and its mode.
TEST_P(ReadOnlyPlaceTest, ReadOnlyFile) {
  RunAgainst(folder.path / GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, ReadOnlyPlaceTest, ::testing::ValuesIn(Operations()),
                         [](const auto& info) { return std::string(info.param.name); });

// A rewrite keeps the mode the player gave the file: a roster only its owner may read stays so.
TEST(FileModeTest, RewriteKeepsTheFileMode) {
  TempFolder folder;
  folder.Write("Players.txt", kRoster);
  fs::permissions(folder.path / "Players.txt", fs::perms::owner_read | fs::perms::owner_write);
  FakeMessageBoxes boxes;
  Players players = SessionPlayer();
  ASSERT_TRUE(AppendPlayer(players, boxes, testing::kEnglish, folder.path));
  EXPECT_EQ(fs::status(folder.path / "Players.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

// A missing file in a folder the player may not write to: the file cannot be created, which is said
// after the announcement that it is missing; nothing appears in the folder.
TEST(MissingFileTest, CannotBeCreatedInAReadOnlyFolder) {
  TempFolder folder;
  testing::OpenToOthers(folder.path, false);
  FakeMessageBoxes boxes;
  Players players = SessionPlayer();
  {
    AsOtherUser other;
    if (!other.Active()) GTEST_SKIP() << "cannot act as another user";
    EXPECT_FALSE(ReadPlayers(boxes, testing::kEnglish, folder.path).has_value());
    EXPECT_FALSE(ReadHighScoreRows(boxes, testing::kEnglish, folder.path).has_value());
    GetBadGuyName(2, players, boxes, testing::kEnglish, folder.path);
  }
  fs::permissions(folder.path, fs::perms::owner_all);
  EXPECT_EQ(players.OpponentName, DefaultOpponentName);
  ASSERT_EQ(boxes.shown.size(), 6u) << ::testing::PrintToString(boxes.shown);
  EXPECT_EQ(boxes.shown[0], "information: " + std::string(kMissingRosterText.Source));
  EXPECT_THAT(boxes.shown[1], HasSubstr("error: Could not write Players.txt: cannot create temp.txt: "
                                        "Permission denied"));
  EXPECT_EQ(boxes.shown[2], "information: " + std::string(kMissingHighScoresText.Source));
  EXPECT_THAT(boxes.shown[3], HasSubstr("error: Could not write highscr.txt: cannot create temp.txt"));
  EXPECT_THAT(boxes.shown[4], HasSubstr("error: File not found: badguys.txt."));
  EXPECT_THAT(boxes.shown[5], HasSubstr("error: Could not write badguys.txt: cannot create temp.txt"));
  EXPECT_TRUE(fs::is_empty(folder.path));
}

// A file far over the size limit, even one that takes no room on disk, is set aside at once like any
// damaged content, so the next player and the next win are recorded again.
TEST(HugeFileTest, SparseTwoGigabyteRosterIsSetAside) {
  TempFolder folder;
  constexpr off_t kTwoGigabytes = off_t{2} << 30;
  folder.Write("Players.txt", "");
  ASSERT_EQ(truncate((folder.path / "Players.txt").c_str(), kTwoGigabytes), 0);
  FakeMessageBoxes boxes;
  Players players = SessionPlayer();
  ASSERT_TRUE(AppendPlayer(players, boxes, testing::kEnglish, folder.path));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_THAT(boxes.shown[0], HasSubstr("larger than 16777216 bytes. It is kept as Players.txt.damaged-"));
  const auto kept = FilesStartingWith(folder, "Players.txt.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(fs::file_size(folder.path / kept[0]), static_cast<std::uintmax_t>(kTwoGigabytes));
  EXPECT_EQ(folder.Read("Players.txt"), "Keep Me\r\nFrance\r\nCadet\r\n");
  FakeMessageBoxes again;
  EXPECT_TRUE(ReadPlayers(again, testing::kEnglish, folder.path).has_value());
  EXPECT_TRUE(again.shown.empty());
}

// A roster and a table kept elsewhere through symbolic links (one absolute, one relative) stay links:
// every rewrite, and setting damaged content aside, happens where the link points, and nothing is
// left beside the links.
TEST(LinkedFileTest, FilesKeptElsewhereStayLinks) {
  TempFolder game, elsewhere;
  elsewhere.Write("roster.txt", kRoster);
  elsewhere.Write("scores.txt", kScores);
  fs::create_symlink(elsewhere.path / "roster.txt", game.path / "Players.txt");
  fs::create_symlink(fs::relative(elsewhere.path / "scores.txt", game.path), game.path / "highscr.txt");
  FakeMessageBoxes boxes;
  Players players = SessionPlayer();
  players.HumanName = "New Hand";
  ASSERT_TRUE(AppendPlayer(players, boxes, testing::kEnglish, game.path));
  players.HumanRank = "Ensign";
  ASSERT_TRUE(UpdatePlayerRank(players, boxes, testing::kEnglish, game.path));
  EXPECT_TRUE(CheckHighScore(20, players, boxes, testing::kEnglish, game.path, {}));
  EXPECT_THAT(boxes.shown, ::testing::ElementsAre("information: You made a new high score!"));
  EXPECT_EQ(elsewhere.Read("roster.txt"), kRoster + "New Hand\r\nFrance\r\nEnsign\r\n");
  EXPECT_EQ(elsewhere.Read("scores.txt"), "New Hand\r\nFrance\r\n20\r\n" + kScores);
  for (const char* link : {"Players.txt", "highscr.txt"})
    EXPECT_TRUE(fs::is_symlink(game.path / link)) << link;
  EXPECT_EQ(std::distance(fs::directory_iterator(game.path), {}), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path), {}), 2);

  elsewhere.Write("roster.txt", "Tab\there\r\n");
  boxes.shown.clear();
  ASSERT_TRUE(ReadPlayers(boxes, testing::kEnglish, game.path).has_value());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_THAT(boxes.shown[0],
              HasSubstr("It is kept as " + (elsewhere.path / "roster.txt.damaged-").string()));
  EXPECT_TRUE(fs::is_symlink(game.path / "Players.txt"));
  EXPECT_EQ(elsewhere.Read("roster.txt"), "");
  ASSERT_EQ(FilesStartingWith(elsewhere, "roster.txt.damaged-").size(), 1u);
  EXPECT_EQ(std::distance(fs::directory_iterator(game.path), {}), 2);
}

}  // namespace
}  // namespace brinefall
