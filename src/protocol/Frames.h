#pragma once
// The byte stream between two copies, cut into frames: a 4-byte big-endian length, then that many bytes
// of one message. A length above the limit is refused as soon as its four bytes are in, before anything
// is set aside for it, and the reader never holds more than one frame, however the stream is cut into
// chunks: a hostile peer cannot make it take memory.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brinefall::protocol {

using Bytes = std::vector<std::uint8_t>;

// The largest message a frame may carry.
inline constexpr std::size_t kMaxFrameLength = 64 * 1024;

// `payload` with its length in front.
Bytes EncodeFrame(std::span<const std::uint8_t> payload);

// Collects the bytes of a stream as they come and hands out whole frames.
class FrameReader {
 public:
  enum class Status { Frame, NeedMore, TooLong, Empty };

  // Takes bytes from the front of `input` until a frame is whole (its payload goes to `payload`: Frame)
  // or `input` is used up (NeedMore). TooLong or Empty (a zero length) mean the stream is broken; the
  // reader then stays broken until Reset.
  Status Take(std::span<const std::uint8_t>& input, Bytes& payload);
  // Forgets a partial frame: a new stream starts afresh.
  void Reset();
  // Bytes held that belong to no whole frame yet.
  std::size_t Pending() const { return header_.size() + body_.size(); }

 private:
  Bytes header_;
  Bytes body_;
  std::size_t expected_ = 0;
  Status broken_ = Status::NeedMore;
};

}  // namespace brinefall::protocol
