// Checks that the characters' spoken lines can be understood: a speech recogniser transcribes every
// line of tools/soundgen/sounds.txt that quotes words, alone and over the sea, and each transcript is
// scored against the quoted text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lower case words with the punctuation dropped; a hyphen or any other mark parts two words, an
// apostrophe stays inside its word ("let's").
std::vector<std::string> Words(const std::string& text) {
  std::string clean;
  for (unsigned char c : text) clean += std::isalpha(c) || c == '\'' ? char(std::tolower(c)) : ' ';
  std::istringstream in(clean);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// 1 - word error rate (substitutions, insertions and deletions over the said words), never below 0.
double Accuracy(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
  std::vector<std::vector<int>> d(said.size() + 1, std::vector<int>(heard.size() + 1));
  for (std::size_t i = 0; i <= said.size(); ++i) d[i][0] = int(i);
  for (std::size_t j = 0; j <= heard.size(); ++j) d[0][j] = int(j);
  for (std::size_t i = 1; i <= said.size(); ++i)
    for (std::size_t j = 1; j <= heard.size(); ++j)
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (said[i - 1] != heard[j - 1])});
  if (said.empty()) return heard.empty() ? 1 : 0;
  return std::max(0.0, 1 - double(d[said.size()][heard.size()]) / said.size());
}

// The recogniser's dictionary: a line is scored only when it quotes at least two of its words.
const std::set<std::string>& Dictionary() {
  static const std::set<std::string> words = [] {
    std::set<std::string> known;
    std::ifstream in(BRINEFALL_RECOGNISER_DICT);
    for (std::string line; std::getline(in, line);) {
      std::string word = line.substr(0, line.find(' '));
      word = word.substr(0, word.find('('));  // "read(2)" is a second way to say "read"
      if (!word.empty()) known.insert(word);
    }
    return known;
  }();
  return words;
}

struct Line {
  std::string path;
  std::string quote;
  std::vector<std::string> said;
  bool crazy = false;
};

// The listed files whose description quotes something, split into the scored lines and the ones made of
// sounds rather than words.
void ListedLines(std::vector<Line>& scored, std::vector<Line>& exempt) {
  std::ifstream in(BRINEFALL_SOUND_LIST);
  const std::regex quoted("\"([^\"]*)\"");
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (text.empty() || text[0] == '#' || !std::regex_search(text, m, quoted)) continue;
    Line line{text.substr(0, text.find(' ')), m[1], Words(m[1]), text.rfind("sounds/crazy/", 0) == 0};
    const auto known = std::count_if(line.said.begin(), line.said.end(),
                                     [](const std::string& w) { return Dictionary().count(w) > 0; });
    (known >= 2 ? scored : exempt).push_back(line);
  }
}

// The recogniser's transcripts of the lines, by path, each as it plays alone or with the sea under it at
// the level the game plays both (full volume, the sea from its start).
struct Transcripts {
  std::map<std::string, std::vector<std::string>> clean, overSea;
};

void Run(const std::string& command) {
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string Quoted(const fs::path& p) {
  return "'" + p.string() + "'";
}

// The recogniser decodes at about half real time, so the lines are shared among a few processes that
// run side by side.
constexpr std::size_t kRecognisers = 6;

Transcripts Transcribe(const std::vector<Line>& lines) {
  std::string made = (fs::temp_directory_path() / "brinefall-speech-XXXXXX").string();
  EXPECT_NE(mkdtemp(made.data()), nullptr);
  const fs::path dir = made;
  const fs::path data = BRINEFALL_SOUNDS_DATA_DIR;
  const std::string toRecogniser = " -t raw -r 16000 -c 1 -b 16 -e signed-integer ";
  std::vector<std::ofstream> controls;
  for (std::size_t k = 0; k < kRecognisers; ++k) controls.emplace_back(dir / ("lines" + std::to_string(k)));
  std::size_t next = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const fs::path wave = data / lines[i].path;
    const std::string id = std::to_string(i);
    Run("sox -R -D " + Quoted(wave) + toRecogniser + Quoted(dir / ("c" + id + ".raw")));
    Run("sox -R -D -m -v 1 " + Quoted(wave) + " -v 1 " + Quoted(data / "sounds/sea2.wav") + toRecogniser +
        Quoted(dir / ("s" + id + ".raw")) + " trim 0 $(soxi -D " + Quoted(wave) + ")");
    controls[next++ % kRecognisers] << "c" << id << "\n";
    controls[next++ % kRecognisers] << "s" << id << "\n";
  }
  controls.clear();
  std::string together;
  for (std::size_t k = 0; k < kRecognisers; ++k) {
    const std::string n = std::to_string(k);
    together += Quoted(BRINEFALL_RECOGNISER) + " -adcin yes -adchdr 0 -cepext .raw -cepdir " + Quoted(dir) +
                " -ctl " + Quoted(dir / ("lines" + n)) + " -hyp " + Quoted(dir / ("heard" + n)) + " -dict " +
                Quoted(BRINEFALL_RECOGNISER_DICT) + " -logfn /dev/null & ";
  }
  Run(together + "wait");
  Transcripts t;
  const std::regex hyp(R"((.*) \(([cs])(\d+) -?\d+\))");
  for (std::size_t k = 0; k < kRecognisers; ++k) {
    std::ifstream heard(dir / ("heard" + std::to_string(k)));
    for (std::string text; std::getline(heard, text);) {
      std::smatch m;
      if (!std::regex_match(text, m, hyp)) continue;
      const std::string& path = lines.at(std::stoul(m[3])).path;
      (m[2] == "c" ? t.clean : t.overSea)[path] = Words(m[1]);
    }
  }
  EXPECT_EQ(t.clean.size(), lines.size()) << "a line was not transcribed";
  EXPECT_EQ(t.overSea.size(), lines.size()) << "a line over the sea was not transcribed";
  fs::remove_all(dir);
  return t;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string s;
  for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

struct Means {
  double clean = 0, overSea = 0, lowest = 1;
};

// Scores one set's lines and prints a row for each: what it says, what was heard, how well.
Means Score(const std::vector<Line>& lines, const Transcripts& t) {
  Means means;
  const auto heard = [](const std::map<std::string, std::vector<std::string>>& by, const std::string& path) {
    const auto it = by.find(path);
    return it == by.end() ? std::vector<std::string>{} : it->second;
  };
  for (const auto& line : lines) {
    const auto alone = heard(t.clean, line.path), overSea = heard(t.overSea, line.path);
    const double clean = Accuracy(line.said, alone), sea = Accuracy(line.said, overSea);
    std::cout << std::fixed << std::setprecision(2) << line.path << "  \"" << line.quote << "\"  heard \""
              << Joined(alone) << "\" " << clean << ", over the sea \"" << Joined(overSea) << "\" " << sea
              << "\n";
    means.clean += clean / lines.size();
    means.overSea += sea / lines.size();
    means.lowest = std::min(means.lowest, clean);
  }
  std::cout << "mean " << means.clean << ", over the sea " << means.overSea << "\n";
  return means;
}

std::vector<Line> SetLines(bool crazy) {
  std::vector<Line> scored, exempt, set;
  ListedLines(scored, exempt);
  for (const auto& line : exempt)
    if (line.crazy == crazy) std::cout << line.path << "  \"" << line.quote << "\"  exempt: not words\n";
  std::copy_if(scored.begin(), scored.end(), std::back_inserter(set),
               [&](const Line& l) { return l.crazy == crazy; });
  return set;
}

// The scoring counts a wrong, missing or extra word as one error against the said words, ignores case
// and punctuation, and never goes below nothing understood.
TEST(SpokenLines, ScoringCountsWordErrors) {
  struct Case {
    std::string said, heard;
    double accuracy;
  } cases[] = {
      {"Have fun out there!", "have fun out there", 1.0},
      {"Let's see... where are they hiding?", "let's see where are they fighting", 5.0 / 6},
      {"Oh, come on!", "oh come", 2.0 / 3},
      {"Bye bye!", "bye bye bye", 0.5},
      {"Bye bye!", "i will buy that boat", 0.0},
      {"Whoa-aah!", "whoa aah", 1.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Accuracy(Words(c.said), Words(c.heard)), c.accuracy, 1e-9) << c.said;
}

// The young officer's and the admiral's lines are understood: most words on average, and no line lost.
TEST(SpokenLines, StandardLinesAreUnderstoodAloneAndOverTheSea) {
  const auto lines = SetLines(false);
  ASSERT_GE(lines.size(), 10u);
  const Means m = Score(lines, Transcribe(lines));
  EXPECT_GE(m.clean, 0.75);
  EXPECT_GE(m.lowest, 0.4);
  EXPECT_GE(m.overSea, m.clean - 0.1);
}

// The crazy voices may be sillier, but their words still come through.
TEST(SpokenLines, CrazyLinesAreUnderstoodAloneAndOverTheSea) {
  const auto lines = SetLines(true);
  ASSERT_GE(lines.size(), 6u);
  const Means m = Score(lines, Transcribe(lines));
  EXPECT_GE(m.clean, 0.60);
  EXPECT_GE(m.overSea, m.clean - 0.1);
}

}  // namespace
