#pragma once
// The messages two copies exchange, as plain values, and their exact encoding. Every message starts with
// its type (one byte) and its number (four bytes, big-endian; 0 for the unnumbered Resume and Ping);
// numbers count each side's numbered messages from 1, so a resumed stream neither loses nor repeats one.
// Decoding checks every byte: lengths, ranges, text (UTF-8 without control characters), and that nothing
// is left over; whatever does not fit is refused with a reason.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "core/ComputerPlacement.h"
#include "protocol/Frames.h"

namespace brinefall::protocol {

// The version this copy speaks. Two copies play only when their versions are equal. The start of a
// Hello (type, number, magic, version) stays the same in every version, so any copy can read it.
inline constexpr std::uint16_t kProtocolVersion = 1;
inline constexpr std::array<std::uint8_t, 4> kHelloMagic{'B', 'S', 'E', 'A'};

using Digest = std::array<std::uint8_t, 32>;  // a SHA-256 value
using Nonce = std::array<std::uint8_t, 32>;
using Salt = std::array<std::uint8_t, 32>;
using DrawValue = std::array<std::uint8_t, 16>;

// Bounds of the profile's texts, in bytes of UTF-8.
inline constexpr std::size_t kMaxNameBytes = 80;  // the name dialog allows 20 characters
inline constexpr std::size_t kMaxRankBytes = 64;
inline constexpr std::size_t kMaxCountryBytes = 96;

enum class Role : std::uint8_t { Host = 0, Joiner = 1 };

// Who fires first: drawn by both copies, or chosen by the host.
enum class FirstTurnChoice : std::uint8_t { Draw = 0, Host = 1, Joiner = 2 };

enum class ByeReason : std::uint8_t {
  Left = 0,             // the player left the game (New, Exit, closing the window)
  VersionMismatch = 1,  // the versions differ
  Fault = 2,            // this copy found the other's messages at fault and stops
};

struct Profile {
  std::string Name;
  std::string Rank;
  std::string Country;
  bool operator==(const Profile&) const = default;
};

// Each side's first message. The host sends its nonce; the joiner sends only the SHA-256 of its own and
// reveals it (NonceReveal) once the host's hello is in, so neither can choose its nonce after seeing the
// other's.
struct Hello {
  std::uint16_t Version = kProtocolVersion;
  Role Sender = Role::Host;
  Nonce NonceOrCommitment{};
  Profile Player;
};
struct NonceReveal {
  Nonce Value{};
};
// The player's answer to "do both screens show the same code?".
struct CodeAnswer {
  bool Match = false;
};
// After placing: the commitment to the fleet (SHA-256 of its encoding and a salt), the commitment to a
// draw value (SHA-256 of it), and, from the host, who fires first (the joiner always sends Draw).
struct Commit {
  Digest Fleet{};
  Digest Draw{};
  FirstTurnChoice First = FirstTurnChoice::Draw;
};
// Sent by both only when the host chose Draw, once the other's Commit is in.
struct DrawReveal {
  DrawValue Value{};
};
struct Shot {
  int Row = 0;
  int Column = 0;
};
// The defender's answer to a shot: 'M', 'H' or 'S'; Kind is the sunk ship's kind with 'S', else -1.
struct Answer {
  int Row = 0;
  int Column = 0;
  ShotResult Result = 'M';
  ShipKind Kind = -1;
};
// At GAME OVER: the fleet and the salt of the commitment.
struct Reveal {
  FleetSpans Fleet{};
  Salt FleetSalt{};
};
struct Bye {
  ByeReason Reason = ByeReason::Left;
};
// First message on a restored stream: the game (the host's nonce) and the number of the last message
// received; the other side sends everything after it again.
struct Resume {
  Nonce Game{};
  std::uint32_t LastReceived = 0;
};
// Sent when a side has been quiet for a while, so silence means a lost peer.
struct Ping {};

using Body =
    std::variant<Hello, NonceReveal, CodeAnswer, Commit, DrawReveal, Shot, Answer, Reveal, Bye, Resume, Ping>;

struct Message {
  std::uint32_t Number = 0;  // 0 for Resume and Ping
  Body Content;
};

// Whether a message of this kind carries a number.
bool Numbered(const Body& body);

Bytes Encode(const Message& message);

struct DecodeResult {
  std::optional<Message> Decoded;
  // Set when Decoded is empty: what was wrong, in English, for the record of a fault.
  std::string Error;
  // A Hello of another version is not decoded further: its version is given here.
  std::optional<std::uint16_t> OtherVersion;
};

DecodeResult Decode(std::span<const std::uint8_t> payload);

}  // namespace brinefall::protocol
