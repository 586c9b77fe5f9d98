/*
 * Translates messages to and from bytes. Encode writes type and number and then lets the Write
 * overload for the body add its fields; Decode reads the same start and hands over to Read, which
 * takes the fields in the order Write put them. Errors are not returned step by step: the Reader
 * remembers the first one, and Decode asks for it once at the end. A new field therefore needs the
 * same place in Write and Read.
 */
#include "protocol/Messages.h"

#include <algorithm>
#include <type_traits>

namespace brinefall::protocol {
namespace {

// These values go over the wire and must also follow the order of the alternatives in Body, since
// TypeOf computes them from the variant's index.
enum class Type : std::uint8_t {
  Hello = 1,
  NonceReveal = 2,
  CodeAnswer = 3,
  Commit = 4,
  DrawReveal = 5,
  Shot = 6,
  Answer = 7,
  Reveal = 8,
  Bye = 9,
  Resume = 10,
  Ping = 11,
};

// Fills the kind byte of an answer that sinks nothing, where Kind is -1.
constexpr std::uint8_t kNoKind = 255;

class Writer {
 public:
  void U8(std::uint8_t value) { bytes.push_back(value); }
  // The high byte goes first: 0x1234 is written as 0x12, 0x34.
  void U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value >> 8));
    U8(static_cast<std::uint8_t>(value));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value >> 16));
    U16(static_cast<std::uint16_t>(value));
  }
  template <std::size_t N>
  void Raw(const std::array<std::uint8_t, N>& value) {
    bytes.insert(bytes.end(), value.begin(), value.end());
  }
  // A single byte holds the length, so a text may have at most 255 bytes; the profile's bounds of
  // 80, 64 and 96 fit.
  void Text(const std::string& text) {
    U8(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  Bytes bytes;
};

// Reads from the front of a payload; the first failure is kept and every later read gives zeros.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  std::uint8_t U8() {
    if (!Need(1)) return 0;
    const std::uint8_t value = rest_[0];
    rest_ = rest_.subspan(1);
    return value;
  }
  std::uint16_t U16() { return static_cast<std::uint16_t>(U8() << 8 | U8()); }
  std::uint32_t U32() { return std::uint32_t{U16()} << 16 | U16(); }
  template <std::size_t N>
  std::array<std::uint8_t, N> Raw() {
    std::array<std::uint8_t, N> value{};
    if (!Need(N)) return value;
    std::copy_n(rest_.begin(), N, value.begin());
    rest_ = rest_.subspan(N);
    return value;
  }
  std::string Text(std::size_t maxBytes, const char* what) {
    const std::size_t length = U8();
    // The length is judged before any text is taken. The bytes stay unread, but the recorded error
    // makes each later read fail.
    if (length > maxBytes) return Fail(std::string(what) + " is too long"), std::string();
    if (!Need(length)) return {};
    std::string text(rest_.begin(), rest_.begin() + static_cast<std::ptrdiff_t>(length));
    rest_ = rest_.subspan(length);
    // The text is returned even when it is refused; only the Reader's error tells the two apart.
    if (!PlainText(text)) Fail(std::string(what) + " is not plain UTF-8 text");
    return text;
  }
  // Gives back an off-board value as it came; the recorded failure is what stops the message.
  int Coordinate(const char* what) {
    const int value = U8();
    if (value >= kBoardSize) Fail(std::string(what) + " lies off the board");
    return value;
  }
  void Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }
  // Call this after the last field: any byte still unread makes the message invalid.
  bool Finish() {
    if (!rest_.empty()) Fail("bytes are left over");
    return error_.empty();
  }
  const std::string& Error() const { return error_; }

 private:
  bool Need(std::size_t n) {
    // An earlier error fails this test too, even with enough bytes left, which is how one failure
    // turns all later reads into zeros. Fail then keeps the earlier reason.
    if (rest_.size() >= n && error_.empty()) return true;
    Fail("the message is cut short");
    rest_ = {};
    return false;
  }

  // Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) without control
  // characters: a name is shown as it stands and must not break a line or a file.
  static bool PlainText(const std::string& text) {
    // Each round takes one character: the lead byte tells how many bytes follow and gives the top
    // bits of the code.
    for (std::size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      std::size_t more = 0;
      char32_t code = lead;
      if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, code = lead & 0x07;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, code = lead & 0x0F;
      } else if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, code = lead & 0x1F;
      } else if (lead >= 0x80) {
        return false;
      }
      // The character's last byte is at i + more and must exist: a two-byte lead at index 4 of a
      // 5-byte text gives 4 + 1 >= 5 and is refused.
      if (more > 0 && i + more >= text.size()) return false;
      for (std::size_t k = 1; k <= more; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        // Each following byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 3 * 64 + 41 = 233,
        // which is U+00E9.
        code = code << 6 | (next & 0x3F);
      }
      const bool overlong = (more == 2 && code < 0x800) || (more == 3 && code < 0x10000);
      // Besides the two control ranges this stops U+2028 and U+2029, the Unicode line and
      // paragraph separators.
      const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
      // The upper limit still needs its test, because a lead of 0xF4 can reach 0x13FFFF.
      if (overlong || control || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) return false;
      i += more + 1;
    }
    return true;
  }

  std::span<const std::uint8_t> rest_;
  std::string error_;
};

Type TypeOf(const Body& body) {
  // Hello is alternative 0 and gets 1; Ping is alternative 10 and gets 11.
  return static_cast<Type>(body.index() + 1);
}

void Write(Writer& w, const Hello& m) {
  w.Raw(kHelloMagic);
  w.U16(m.Version);
  w.U8(static_cast<std::uint8_t>(m.Sender));
  w.Raw(m.NonceOrCommitment);
  w.Text(m.Player.Name);
  w.Text(m.Player.Rank);
  w.Text(m.Player.Country);
}
void Write(Writer& w, const NonceReveal& m) {
  w.Raw(m.Value);
}
void Write(Writer& w, const CodeAnswer& m) {
  w.U8(m.Match ? 1 : 0);
}
void Write(Writer& w, const Commit& m) {
  w.Raw(m.Fleet);
  w.Raw(m.Draw);
  w.U8(static_cast<std::uint8_t>(m.First));
}
void Write(Writer& w, const DrawReveal& m) {
  w.Raw(m.Value);
}
void Write(Writer& w, const Shot& m) {
  w.U8(static_cast<std::uint8_t>(m.Row));
  w.U8(static_cast<std::uint8_t>(m.Column));
}
void Write(Writer& w, const Answer& m) {
  w.U8(static_cast<std::uint8_t>(m.Row));
  w.U8(static_cast<std::uint8_t>(m.Column));
  w.U8(static_cast<std::uint8_t>(m.Result));
  w.U8(m.Result == 'S' ? static_cast<std::uint8_t>(m.Kind) : kNoKind);
}
void Write(Writer& w, const Reveal& m) {
  // The same three bytes a ship as in EncodeFleet, here followed by the salt that lets the
  // commitment be computed again.
  for (const ShipSpan& ship : m.Fleet) {
    w.U8(static_cast<std::uint8_t>(ship.Row));
    w.U8(static_cast<std::uint8_t>(ship.Column));
    w.U8(static_cast<std::uint8_t>(ship.Direction));
  }
  w.Raw(m.FleetSalt);
}
void Write(Writer& w, const Bye& m) {
  w.U8(static_cast<std::uint8_t>(m.Reason));
}
void Write(Writer& w, const Resume& m) {
  w.Raw(m.Game);
  w.U32(m.LastReceived);
}
// A ping has no fields, so the whole message is the five bytes of type and number.
void Write(Writer&, const Ping&) {}

// A returned body is not yet a valid one: most cases read on after a failure and build a body from
// zeros, which Decode drops when Finish reports the error. Enum casts of refused values are
// dropped the same way.
std::optional<Body> Read(Type type, Reader& r, DecodeResult& result) {
  switch (type) {
    case Type::Hello: {
      if (r.Raw<4>() != kHelloMagic) r.Fail("the hello does not start with the game's mark");
      Hello m;
      m.Version = r.U16();
      // The error is checked first because a failed read yields version 0, which would pass for
      // another version when the message is really damaged or foreign.
      if (r.Error().empty() && m.Version != kProtocolVersion) {
        result.OtherVersion = m.Version;
        // The fields after the version may be laid out differently there, so nothing more is read.
        return std::nullopt;
      }
      const std::uint8_t sender = r.U8();
      if (sender > 1) r.Fail("the hello names no known role");
      m.Sender = static_cast<Role>(sender);
      m.NonceOrCommitment = r.Raw<32>();
      m.Player.Name = r.Text(kMaxNameBytes, "the name");
      m.Player.Rank = r.Text(kMaxRankBytes, "the rank");
      m.Player.Country = r.Text(kMaxCountryBytes, "the country");
      if (r.Error().empty() && m.Player.Name.empty()) r.Fail("the name is empty");
      return m;
    }
    case Type::NonceReveal:
      return NonceReveal{r.Raw<32>()};
    case Type::CodeAnswer: {
      const std::uint8_t match = r.U8();
      if (match > 1) r.Fail("the code answer is neither yes nor no");
      return CodeAnswer{match == 1};
    }
    case Type::Commit: {
      Commit m;
      m.Fleet = r.Raw<32>();
      m.Draw = r.Raw<32>();
      const std::uint8_t first = r.U8();
      if (first > 2) r.Fail("the first turn is given to nobody known");
      m.First = static_cast<FirstTurnChoice>(first);
      return m;
    }
    case Type::DrawReveal:
      return DrawReveal{r.Raw<16>()};
    case Type::Shot: {
      Shot m;
      m.Row = r.Coordinate("the shot's row");
      m.Column = r.Coordinate("the shot's column");
      return m;
    }
    case Type::Answer: {
      Answer m;
      m.Row = r.Coordinate("the answer's row");
      m.Column = r.Coordinate("the answer's column");
      m.Result = static_cast<ShotResult>(r.U8());
      const std::uint8_t kind = r.U8();
      if (m.Result != 'M' && m.Result != 'H' && m.Result != 'S')
        r.Fail("the answer is not miss, hit or sunk");
      // Kind byte and result must agree: 'S' with 2 gives Kind 2, 'H' with 255 gives -1, and 'H'
      // with 2 is refused.
      if (m.Result == 'S' && kind >= kShipKinds) r.Fail("the sunk ship is of no known kind");
      if (m.Result != 'S' && kind != kNoKind) r.Fail("an answer other than sunk names a ship");
      m.Kind = m.Result == 'S' ? kind : -1;
      return m;
    }
    case Type::Reveal: {
      Reveal m;
      // The spans are taken as sent; judging them by the placement rules is the work of
      // FleetFault.
      for (ShipSpan& ship : m.Fleet) {
        ship.Row = r.U8();
        ship.Column = r.U8();
        ship.Direction = r.U8();
      }
      m.FleetSalt = r.Raw<32>();
      return m;
    }
    case Type::Bye: {
      const std::uint8_t reason = r.U8();
      if (reason > 2) r.Fail("the goodbye gives no known reason");
      return Bye{static_cast<ByeReason>(reason)};
    }
    case Type::Resume: {
      Resume m;
      m.Game = r.Raw<32>();
      m.LastReceived = r.U32();
      return m;
    }
    case Type::Ping:
      return Ping{};
  }
  // Type bytes such as 0 or 12 match no case and end up here. An empty payload does too, but keeps
  // its earlier reason of being cut short.
  r.Fail("the message is of no known type");
  return std::nullopt;
}

}  // namespace

bool Numbered(const Body& body) {
  return !std::holds_alternative<Resume>(body) && !std::holds_alternative<Ping>(body);
}

Bytes Encode(const Message& message) {
  Writer w;
  w.U8(static_cast<std::uint8_t>(TypeOf(message.Content)));
  w.U32(message.Number);
  std::visit([&w](const auto& body) { Write(w, body); }, message.Content);
  // A member of a local is not moved on return by itself, so without the move the bytes would be
  // copied.
  return std::move(w.bytes);
}

DecodeResult Decode(std::span<const std::uint8_t> payload) {
  DecodeResult result;
  Reader r(payload);
  const auto type = static_cast<Type>(r.U8());
  const std::uint32_t number = r.U32();
  std::optional<Body> body = Read(type, r, result);
  // This must come before Finish, which would count the unread rest of that hello as left over.
  if (result.OtherVersion) return result;
  if (body && !r.Finish()) body.reset();
  if (!body) {
    result.Error = r.Error().empty() ? "the message is of no known type" : r.Error();
    return result;
  }
  const bool numbered = Numbered(*body);
  // The two are equal exactly when they clash: a Shot numbered 0 gives true == true and a Ping
  // numbered 7 gives false == false, both refused, while a Shot numbered 7 gives true == false and
  // passes.
  if (numbered == (number == 0)) {
    result.Error = numbered ? "a numbered message has no number" : "an unnumbered message has a number";
    return result;
  }
  result.Decoded = Message{number, std::move(*body)};
  return result;
}

}  // namespace brinefall::protocol
