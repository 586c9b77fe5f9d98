// The gunnery tool as its users see it: options, files, the trace, the summary and the exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Named after the running test and the process, so that tests run in parallel, from this build or
// another one on the same machine, never share a file.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "gunnery_" + std::to_string(getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

std::string WriteFile(const std::string& name, const std::string& content) {
  const std::string path = TempPath(name);
  std::ofstream(path) << content;
  return path;
}

// Runs the tool with the arguments (each single-quoted for the shell; none holds a quote).
Outcome RunGunnery(const std::vector<std::string>& arguments) {
  std::string command = std::string("'") + BRINEFALL_GUNNERY + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  const std::string out = TempPath("stdout");
  const std::string err = TempPath("stderr");
  const int raw = std::system((command + " >'" + out + "' 2>'" + err + "'").c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const char* const kFleet = "C 0 0 2\nB 2 0 2\nR 4 0 2\nS 6 0 2\nD 8 0 2\n";

// Five attempts that each place the next computer ship at once, rows 0, 1, 2, 3 and 4, each from
// column 0 (the Carrier's numbers are long, and taken modulo the bound like any other).
const char* const kComputerPlacement =
    "123456789012345678901234567890 123456789012345678901234567890 12\n"
    "0 1 1\n202 2 1\n0 3 11\n0 4 1\n";

// --help prints the usage and succeeds.
TEST(GunneryToolTest, HelpPrintsTheUsage) {
  const Outcome run = RunGunnery({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("usage: brinefall-gunnery [--level N] [--games K] [--seed S] [--draws FILE] "
                         "[--fleet FILE] [--no-touch]"),
            std::string::npos);
}

// A bad option fails with status 2 and a one-line message, before anything is printed.
TEST(GunneryToolTest, BadOptionsFailWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"--level", "0"},
      {"--level", "7"},
      {"--level", "two"},
      {"--games", "0"},
      {"--games", "-3"},
      {"--seed"},
      {"--seed", "1x"},
      {"--draws", TempPath("no-such-file")},
      {"--fleet", TempPath("no-such-file")},
      {"--draws", ::testing::TempDir()},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
    const Outcome run = RunGunnery(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  }
}

// A fleet file that is not exactly five good ships fails with status 2 and names the line at fault.
TEST(GunneryToolTest, BadFleetFilesNameTheLine) {
  const struct {
    const char* content;
    const char* line;
  } cases[] = {
      {"C 0 0 2\nB 2 0 2\nR 4 0 2\nS 6 0 2\n", ":5:"},                    // Destroyer missing
      {"C 0 0 2\nB 2 0 2\nB 4 0 2\nS 6 0 2\nD 8 0 2\n", ":3:"},           // BattleShip twice
      {"C 0 6 2\nB 2 0 2\nR 4 0 2\nS 6 0 2\nD 8 0 2\n", ":1:"},           // Carrier off the right edge
      {"C 0 0 2\nB 2 0 2\nR 4 0 2\nS 6 0 2\nD 9 5 1\n", ":5:"},           // Destroyer off the bottom
      {"C 0 0 2\nB 0 4 1\nR 4 0 2\nS 6 0 2\nD 8 0 2\n", ":2:"},           // BattleShip across the Carrier
      {"C 0 0 2\nB 2 0 2\nR 4 x 2\nS 6 0 2\nD 8 0 2\n", ":3:"},           // bad token
      {"C 0 0 2\nB 2 0 2\nR 4 0 3\nS 6 0 2\nD 8 0 2\n", ":3:"},           // bad direction
      {"C 0 0 2\nB 2 0 2\nX 4 0 2\nS 6 0 2\nD 8 0 2\n", ":3:"},           // unknown letter
      {"C 0 0 2\nB 2 0 2\nR 4 0 2 9\nS 6 0 2\nD 8 0 2\n", ":3:"},         // extra token
      {"C 0 0 2\nB 2 0 2\nR 4 0 2\nS 6 0 2\nD 8 0 2\nD 9 0 2\n", ":6:"},  // a sixth line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const Outcome run =
        RunGunnery({"--fleet", WriteFile("bad-fleet", c.content), "--games", "1", "--seed", "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u);
    EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
  }
}

// When the draws run out, what was known is already printed, the message counts the draws answered,
// and the status is 2. Without --fleet the human fleet takes the first draws, exactly as the
// computer's placement does (d even: horizontal; odd: vertical), with its top-left cell as anchor.
TEST(GunneryToolTest, DrawsExhaustedAfterWhatWasPrinted) {
  const std::string human = "1 2 0\n0 9 4\n3 4 8\n5 7 9\n100 0 9\n";
  const Outcome run =
      RunGunnery({"--draws", WriteFile("draws", human + kComputerPlacement), "--trace", "--level", "3"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "draws exhausted after 30 draws\n");
  const std::vector<std::string> expected = {
      "game 1",        "ship C 0 0 1",  "ship B 9 3 2",  "ship R 3 8 1",  "ship S 6 9 1",  "ship D 0 8 2",
      "enemy C 0 0 2", "enemy B 1 0 2", "enemy R 2 0 2", "enemy S 3 0 2", "enemy D 4 0 2",
  };
  EXPECT_EQ(Lines(run.out), expected);
}

// A whole traced game from known draws: level 1 fires where the draws say, each shot printed with
// its result, the game ends at the 17th hit, and the end and summary lines count shots and draws.
TEST(GunneryToolTest, TracesAWholeGame) {
  std::string draws = kComputerPlacement;
  for (int cell = 0; cell < 100; ++cell)
    draws += std::to_string(cell / 10) + " " + std::to_string(cell % 10) + "\n";
  const Outcome run = RunGunnery({"--level", "1", "--games", "1", "--fleet", WriteFile("fleet", kFleet),
                                  "--draws", WriteFile("game-draws", draws), "--trace"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u + 5 + 5 + 82 + 2);
  EXPECT_EQ(lines[1], "ship C 0 0 2");
  EXPECT_EQ(lines[11], "shot 0 0 H");
  EXPECT_EQ(lines[15], "shot 0 4 S");
  EXPECT_EQ(lines[16], "shot 0 5 M");
  EXPECT_EQ(lines[92], "shot 8 1 S");
  EXPECT_EQ(lines[93], "end 82 179");
  EXPECT_TRUE(std::regex_match(
      lines[94], std::regex("summary level=1 games=1 mean=82\\.00 min=82 max=82 games_per_second=[0-9]+")))
      << lines[94];
}

// A seed makes a run repeatable at every level; the summary always comes last in its fixed form.
TEST(GunneryToolTest, SeededRunsRepeat) {
  for (const char* level : {"4", "5"}) {
    SCOPED_TRACE(level);
    const std::vector<std::string> arguments = {"--level", level, "--games", "20", "--seed", "77", "--trace"};
    const Outcome first = RunGunnery(arguments);
    const Outcome second = RunGunnery(arguments);
    EXPECT_EQ(first.status, 0);
    std::vector<std::string> a = Lines(first.out);
    std::vector<std::string> b = Lines(second.out);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(
        std::regex_match(a.back(), std::regex(std::string("summary level=") + level +
                                              " games=20 mean=[0-9]+\\.[0-9]{2} min=[0-9]+ max=[0-9]+ "
                                              "games_per_second=[0-9]+")))
        << a.back();
    a.pop_back();
    b.pop_back();
    EXPECT_EQ(a, b);
  }
  const Outcome quiet = RunGunnery({"--games", "3", "--seed", "5"});
  EXPECT_EQ(Lines(quiet.out).size(), 1u);
}

// Without the rule every level plays exactly the games it played before the rule and level 6 came:
// the traces of a seeded run, fleets, shots and draws, hashed (FNV-1a) against those of that program.
TEST(GunneryToolTest, WithoutTheRuleEveryLevelPlaysAsBefore) {
  const std::pair<const char*, std::uint64_t> kTraceHashes[] = {{"1", 0x5c45717c5ad88a15u},
                                                                {"2", 0xcd96e8501db02d51u},
                                                                {"3", 0xf58758020c2b569eu},
                                                                {"4", 0x47fa4d1a0d178ea1u},
                                                                {"5", 0xe5740b0c288b6160u}};
  for (const auto& [level, expected] : kTraceHashes) {
    SCOPED_TRACE(level);
    const Outcome run = RunGunnery({"--level", level, "--games", "30", "--seed", "7", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::string& line : Lines(run.out)) {
      if (line.starts_with("summary")) continue;
      for (const char c : line + "\n") hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    }
    EXPECT_EQ(hash, expected);
  }
}

// Under --no-touch no two ships of either fleet touch, side or corner, at a level that places by the
// game's own draws and at the learning level; a fleet file whose ships touch is refused.
TEST(GunneryToolTest, NoTouchKeepsEveryFleetApart) {
  for (const char* level : {"2", "6"}) {
    SCOPED_TRACE(level);
    const Outcome run = RunGunnery(
        {"--level", level, "--games", level[0] == '2' ? "200" : "3", "--seed", "3", "--no-touch", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    int fleets = 0;
    int board[10][10] = {};
    int ships = 0;
    for (const std::string& line : Lines(run.out)) {
      std::istringstream fields(line);
      std::string word;
      char letter = 0;
      int row = 0;
      int column = 0;
      int direction = 0;
      if (!(fields >> word >> letter >> row >> column >> direction) || (word != "ship" && word != "enemy"))
        continue;
      const int length = letter == 'C' ? 5 : letter == 'B' ? 4 : letter == 'D' ? 2 : 3;
      ++ships;
      for (int i = 0; i < length; ++i) {
        const int r = row + (direction == 1 ? i : 0);
        const int c = column + (direction == 1 ? 0 : i);
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc) {
            const int nr = r + dr;
            const int nc = c + dc;
            if (nr < 0 || nr > 9 || nc < 0 || nc > 9) continue;
            EXPECT_TRUE(board[nr][nc] == 0 || board[nr][nc] == ships) << line;
          }
        }
        board[r][c] = ships;
      }
      if (ships == 5) {
        ++fleets;
        ships = 0;
        for (auto& boardRow : board) std::fill(std::begin(boardRow), std::end(boardRow), 0);
      }
    }
    EXPECT_EQ(fleets, level[0] == '2' ? 400 : 6);
  }
  const Outcome touching = RunGunnery(
      {"--no-touch", "--fleet", WriteFile("touching", "C 0 0 2\nB 1 0 2\nR 4 0 2\nS 6 0 2\nD 8 0 2\n")});
  EXPECT_EQ(touching.status, 2);
  EXPECT_NE(touching.err.find("two ships touch"), std::string::npos) << touching.err;
  EXPECT_EQ(RunGunnery({"--no-touch", "--games", "2", "--fleet", WriteFile("fleet", kFleet)}).status, 0);
}

}  // namespace
