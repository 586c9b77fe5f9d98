#include "core/BidiText.h"

namespace brinefall {
namespace {

enum class Bidi { None, Embedding, IsolateStart, IsolateEnd };

// The kind of the character at `text[i]`. All of them are three bytes in UTF-8: E2 80 AA..AE for the
// embeddings and overrides, E2 81 A6..A8 for the isolates and E2 81 A9 for their closing mark.
Bidi KindAt(std::string_view text, std::size_t i) {
  if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2) return Bidi::None;
  const auto second = static_cast<unsigned char>(text[i + 1]);
  const auto third = static_cast<unsigned char>(text[i + 2]);
  if (second == 0x80 && third >= 0xAA && third <= 0xAE) return Bidi::Embedding;
  if (second == 0x81 && third >= 0xA6 && third <= 0xA8) return Bidi::IsolateStart;
  if (second == 0x81 && third == 0xA9) return Bidi::IsolateEnd;
  return Bidi::None;
}

constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";
constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";
constexpr std::size_t kBidiBytes = 3;

}  // namespace

bool HoldsBidiControl(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (KindAt(text, i) != Bidi::None) return true;
  return false;
}

std::string Isolated(std::string_view text) {
  if (!HoldsBidiControl(text)) return std::string(text);
  std::string out(kFirstStrongIsolate);
  int open = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Bidi kind = KindAt(text, i);
    if (kind == Bidi::None) {
      out += text[i++];
      continue;
    }
    if (kind == Bidi::IsolateStart) ++open;
    // A closing mark with no isolate of the text's own to close would close ours: it is dropped.
    const bool dropped = kind == Bidi::IsolateEnd && open == 0;
    if (kind == Bidi::IsolateEnd && open > 0) --open;
    if (!dropped) out += text.substr(i, kBidiBytes);
    i += kBidiBytes;
  }
  // Our closing mark also ends every embedding and override the text left open.
  for (; open > 0; --open) out += kPopDirectionalIsolate;
  out += kPopDirectionalIsolate;
  return out;
}

}  // namespace brinefall
