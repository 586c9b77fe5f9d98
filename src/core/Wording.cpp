#include "core/Wording.h"

#include <limits>

namespace brinefall {
std::string Filled(std::string_view text, std::initializer_list<std::string_view> parts) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t part = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : parts.size();
    if (text[i] == '%' && part < parts.size()) {
      result += parts.begin()[part];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::string WithCount(std::string_view form, std::uint64_t count) {
  std::string result;
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%' && i + 1 < form.size() && form[i + 1] == 'n') {
      result += std::to_string(count);
      ++i;
    } else {
      result += form[i];
    }
  }
  return result;
}

int FormChoosingCount(std::uint64_t count) {
  if (count <= std::uint64_t(std::numeric_limits<int>::max())) return int(count);
  return int(1'000'000'000 + count % 1'000'000);
}

std::string Sentences(std::string_view first, std::string_view second) {
  std::string joined(first);
  bool wide = false;
  for (const std::string_view stop : {"。", "！", "？"}) wide = wide || joined.ends_with(stop);
  if (!wide) joined += ' ';
  return joined.append(second);
}

}  // namespace brinefall
