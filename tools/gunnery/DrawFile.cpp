#include "gunnery/DrawFile.h"

namespace brinefall::gunnery {

int DrawFileRandom::Random(int n) {
  std::string token;
  if (!(in_ >> token)) throw DrawsExhausted{};
  ++taken_;
  // The remainder digit by digit, so no number is too long.
  std::uint64_t remainder = 0;
  for (char c : token) {
    if (c < '0' || c > '9') {
      throw BadDraw(name_ + ": number " + std::to_string(taken_) + " is not a non-negative decimal integer");
    }
    remainder = (remainder * 10 + static_cast<std::uint64_t>(c - '0')) % static_cast<std::uint64_t>(n);
  }
  return static_cast<int>(remainder);
}

}  // namespace brinefall::gunnery
