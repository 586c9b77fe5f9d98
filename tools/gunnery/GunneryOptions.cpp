#include "gunnery/GunneryOptions.h"

#include <charconv>

namespace brinefall::gunnery {
namespace {

bool ParseNumber(const std::string& text, std::uint64_t& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::variant<GunneryOptions, std::string> ParseOptions(const std::vector<std::string>& arguments) {
  GunneryOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--trace") {
      options.trace = true;
      continue;
    }
    if (flag == "--no-touch") {
      options.noTouch = true;
      continue;
    }
    if (flag == "--help") {
      options.help = true;
      continue;
    }
    if (flag != "--level" && flag != "--games" && flag != "--seed" && flag != "--draws" &&
        flag != "--fleet") {
      return "unknown option '" + flag + "'";
    }
    if (i + 1 == arguments.size()) return flag + " needs a value";
    const std::string& value = arguments[++i];
    std::uint64_t number = 0;
    if (flag == "--draws") {
      options.drawsFile = value;
    } else if (flag == "--fleet") {
      options.fleetFile = value;
    } else if (!ParseNumber(value, number)) {
      return flag + " needs a non-negative whole number, not '" + value + "'";
    } else if (flag == "--level") {
      if (number < 1 || number > 6) return "--level must be 1..6, not " + value;
      options.level = static_cast<int>(number);
    } else if (flag == "--games") {
      if (number < 1) return "--games must be at least 1";
      options.games = number;
    } else {
      options.seed = number;
    }
  }
  return options;
}

}  // namespace brinefall::gunnery
