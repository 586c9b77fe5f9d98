#include "core/Wording.h"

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

}  // namespace brinefall
