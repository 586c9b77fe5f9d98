#include "protocol/Messages.h"

#include <gtest/gtest.h>

namespace brinefall::protocol {
namespace {

// A frame's length is refused as soon as its four bytes are in, before anything is set aside: a 100 MB
// length followed by megabytes of data leaves the reader holding four bytes and broken.
TEST(Frames, ALongLengthIsRefusedAtOnce) {
  FrameReader reader;
  Bytes stream{0x06, 0x40, 0x00, 0x00};
  stream.resize(4 * 1024 * 1024, 'x');
  std::span<const std::uint8_t> rest(stream);
  Bytes payload;
  EXPECT_EQ(reader.Take(rest, payload), FrameReader::Status::TooLong);
  EXPECT_EQ(rest.size(), stream.size() - 4);
  EXPECT_LE(reader.Pending(), 4u);
  EXPECT_EQ(reader.Take(rest, payload), FrameReader::Status::TooLong);
  reader.Reset();
  const Bytes ok = EncodeFrame(Bytes{7});
  rest = ok;
  EXPECT_EQ(reader.Take(rest, payload), FrameReader::Status::Frame);
}

// Frames come whole however the stream is cut: byte by byte, or several in one chunk; the limit itself
// passes and one byte more does not.
TEST(Frames, AnyCutOfTheStreamGivesTheSameFrames) {
  Bytes largest(kMaxFrameLength, 1);
  Bytes stream;
  for (const Bytes& payload : {Bytes{1, 2, 3}, largest, Bytes{9}}) {
    const Bytes frame = EncodeFrame(payload);
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{5}, stream.size()}) {
    FrameReader reader;
    std::vector<Bytes> frames;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      std::span<const std::uint8_t> rest(stream.data() + at, std::min(chunk, stream.size() - at));
      Bytes payload;
      while (reader.Take(rest, payload) == FrameReader::Status::Frame) frames.push_back(payload);
    }
    ASSERT_EQ(frames.size(), 3u) << chunk;
    EXPECT_EQ(frames[1].size(), kMaxFrameLength);
    EXPECT_EQ(frames[2], Bytes{9});
  }
  FrameReader reader;
  Bytes tooLong = EncodeFrame(Bytes(kMaxFrameLength + 1, 0));
  std::span<const std::uint8_t> rest(tooLong);
  Bytes payload;
  EXPECT_EQ(reader.Take(rest, payload), FrameReader::Status::TooLong);
}

// Every message comes back from its bytes as it was sent.
TEST(Messages, EveryMessageReadsBackAsSent) {
  Hello hello{kProtocolVersion, Role::Joiner, {}, {"Zoë Ørsted", "Captain", "Côte d'Ivoire"}};
  hello.NonceOrCommitment[31] = 7;
  const Message messages[] = {
      {1, hello},
      {2, NonceReveal{{1, 2, 3}}},
      {3, CodeAnswer{true}},
      {4, Commit{{4}, {5}, FirstTurnChoice::Joiner}},
      {5, DrawReveal{{6}}},
      {6, Shot{9, 0}},
      {7, Answer{3, 4, 'S', 2}},
      {8, Answer{3, 5, 'H', -1}},
      {9, Reveal{{{{0, 0, kHorizontal}, {1, 0, kVertical}, {2, 2, 2}, {3, 3, 1}, {9, 8, 2}}}, {1, 2}}},
      {10, Bye{ByeReason::VersionMismatch}},
      {0, Resume{{8}, 41}},
      {0, Ping{}},
  };
  for (const Message& message : messages) {
    const DecodeResult decoded = Decode(Encode(message));
    ASSERT_TRUE(decoded.Decoded) << message.Number << ": " << decoded.Error;
    EXPECT_EQ(decoded.Decoded->Number, message.Number);
    EXPECT_EQ(decoded.Decoded->Content.index(), message.Content.index());
    EXPECT_EQ(Encode(*decoded.Decoded), Encode(message));
  }
  EXPECT_EQ(std::get<Hello>(Decode(Encode({1, hello})).Decoded->Content).Player, hello.Player);
}

// What does not fit a message exactly is refused, with the reason.
TEST(Messages, AnythingThatDoesNotFitIsRefused) {
  const auto with = [](Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
  };
  const Bytes shot = Encode({6, Shot{1, 2}});
  const Bytes answer = Encode({7, Answer{1, 2, 'H', -1}});
  const Bytes hello = Encode({1, Hello{kProtocolVersion, Role::Host, {}, {"Ann", "", ""}}});
  Bytes longer = shot;
  longer.push_back(0);
  Bytes unnamed = Encode({1, Hello{kProtocolVersion, Role::Host, {}, {"", "", ""}}});
  const struct {
    Bytes payload;
    const char* error;
  } cases[] = {
      {Bytes{}, "the message is cut short"},
      {Bytes{42, 0, 0, 0, 1}, "the message is of no known type"},
      {Bytes(shot.begin(), shot.end() - 1), "the message is cut short"},
      {longer, "bytes are left over"},
      {with(shot, 5, 10), "the shot's row lies off the board"},
      {with(shot, 6, 200), "the shot's column lies off the board"},
      {with(answer, 7, 'X'), "the answer is not miss, hit or sunk"},
      {with(answer, 8, 3), "an answer other than sunk names a ship"},
      {with(with(answer, 7, 'S'), 8, 5), "the sunk ship is of no known kind"},
      {with(shot, 4, 0), "a numbered message has no number"},
      {with(Encode({0, Ping{}}), 4, 1), "an unnumbered message has a number"},
      {with(hello, 5, 'X'), "the hello does not start with the game's mark"},
      {with(hello, 11, 2), "the hello names no known role"},
      {unnamed, "the name is empty"},
      {with(hello, 45, 0x0a), "the name is not plain UTF-8 text"},  // a line feed
      {with(hello, 45, 0xc0), "the name is not plain UTF-8 text"},  // half a character
      {with(hello, 44, 200), "the name is too long"},               // 200 bytes
      {with(Encode({3, CodeAnswer{}}), 5, 2), "the code answer is neither yes nor no"},
      {with(Encode({9, Bye{}}), 5, 3), "the goodbye gives no known reason"},
  };
  for (const auto& c : cases) {
    const DecodeResult decoded = Decode(c.payload);
    EXPECT_FALSE(decoded.Decoded) << c.error;
    EXPECT_EQ(decoded.Error, c.error);
  }
}

// Names in any script pass; control characters, broken and overlong UTF-8 and surrogates do not.
TEST(Messages, NamesArePlainUtf8) {
  const struct {
    std::string name;
    bool accepted;
  } cases[] = {
      {"Ann", true},           {"Jürgen Weiß", true},
      {"山田太郎", true},      {"Łukasz 🎯", true},
      {"A\tB", false},         {"A\x7f", false},
      {"A\xc2\x85", false},    {"\xe0\x80\xaf", false},
      {"\xed\xa0\x80", false}, {"\xf4\x90\x80\x80", false},
      {"\xe2\x80\xa8", false}, {"ab\xe2\x82", false},
  };
  for (const auto& c : cases) {
    const DecodeResult decoded =
        Decode(Encode({1, Hello{kProtocolVersion, Role::Host, {}, {c.name, "", ""}}}));
    EXPECT_EQ(decoded.Decoded.has_value(), c.accepted) << c.name;
  }
}

// A hello of another version is known by its version alone, whatever follows it.
TEST(Messages, AnotherVersionIsReadFromAnyHello) {
  Bytes future = Encode({1, Hello{}});
  future.resize(11);
  future[10] = 9;
  future.insert(future.end(), {0xff, 0xfe, 0xfd});
  const DecodeResult decoded = Decode(future);
  EXPECT_FALSE(decoded.Decoded);
  EXPECT_EQ(decoded.OtherVersion, 9);
}

}  // namespace
}  // namespace brinefall::protocol
