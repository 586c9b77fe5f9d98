// The particulars of the technical notes agree with themselves: every length given in feet and in
// metres is the same length, so a slipped digit or a stray blank inside a number shows.
#include "reference/ShipNotes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace brinefall {
namespace {

std::vector<double> Numbers(const std::string& list) {
  std::vector<double> numbers;
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');) numbers.push_back(std::stod(item));
  return numbers;
}

TEST(ShipNotesTest, FeetAndMetresAgree) {
  // "720.75 feet (219.75 m)", "33, 32 feet (10.1, 9.75 m)", "529 ft (161.25 m)".
  const std::regex length(R"(([0-9.]+(?:, [0-9.]+)*) (?:feet|ft) \(([0-9.]+(?:, [0-9.]+)*) m\))");
  constexpr double kMetresPerFoot = 0.3048;
  int lengths = 0;
  for (const char letter : {'C', 'B', 'R', 'S', 'D'}) {
    for (const Text& line : NoteOf(letter).Lines) {
      const std::string text = line.Source;
      for (auto match = std::sregex_iterator(text.begin(), text.end(), length);
           match != std::sregex_iterator(); ++match) {
        SCOPED_TRACE(text);
        const auto feet = Numbers((*match)[1]);
        const auto metres = Numbers((*match)[2]);
        ASSERT_EQ(feet.size(), metres.size());
        for (std::size_t i = 0; i < feet.size(); ++i) {
          // The notes round their metres loosely: a waterline of 1040 feet is given as 317.2 m.
          EXPECT_NEAR(metres[i], feet[i] * kMetresPerFoot, 0.25) << feet[i] << " feet";
          ++lengths;
        }
      }
      EXPECT_FALSE(std::regex_search(text, std::regex(R"([0-9]\. [0-9])")))
          << "a blank inside a number: " << text;
    }
  }
  EXPECT_GE(lengths, 15);
}

}  // namespace
}  // namespace brinefall
