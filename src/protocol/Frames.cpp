/*
 * Puts a length in front of each payload and, on the other side, gathers payloads again from
 * chunks of any size. FrameReader fills the header first and then the body, keeping both between
 * calls. One call yields at most one frame and moves the input past what it used, so a caller goes
 * on calling with the rest until it gets something other than Frame.
 */
#include "protocol/Frames.h"

#include <algorithm>

namespace brinefall::protocol {
namespace {

constexpr std::size_t kHeaderLength = 4;

}  // namespace

Bytes EncodeFrame(std::span<const std::uint8_t> payload) {
  // The highest byte goes first: a payload of 300 bytes gets the header 0, 0, 1, 44.
  const auto length = static_cast<std::uint32_t>(payload.size());
  Bytes frame{static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
              static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

FrameReader::Status FrameReader::Take(std::span<const std::uint8_t>& input, Bytes& payload) {
  if (broken_ != Status::NeedMore) return broken_;
  if (header_.size() < kHeaderLength) {
    const std::size_t n = std::min(kHeaderLength - header_.size(), input.size());
    header_.insert(header_.end(), input.begin(), input.begin() + static_cast<std::ptrdiff_t>(n));
    input = input.subspan(n);
    if (header_.size() < kHeaderLength) return Status::NeedMore;
    expected_ = std::size_t{header_[0]} << 24 | std::size_t{header_[1]} << 16 | std::size_t{header_[2]} << 8 |
                std::size_t{header_[3]};
    if (expected_ == 0) broken_ = Status::Empty;
    // The limit itself is still allowed: 65536 passes, 65537 does not.
    if (expected_ > kMaxFrameLength) broken_ = Status::TooLong;
    if (broken_ != Status::NeedMore) return broken_;
    body_.reserve(expected_);
  }
  const std::size_t n = std::min(expected_ - body_.size(), input.size());
  body_.insert(body_.end(), input.begin(), input.begin() + static_cast<std::ptrdiff_t>(n));
  input = input.subspan(n);
  if (body_.size() < expected_) return Status::NeedMore;
  payload = std::move(body_);
  // A moved-from vector has no promised content, and the next frame counts on an empty body.
  body_ = {};
  header_.clear();
  return Status::Frame;
}

void FrameReader::Reset() {
  header_.clear();
  body_ = {};
  expected_ = 0;
  broken_ = Status::NeedMore;
}

}  // namespace brinefall::protocol
