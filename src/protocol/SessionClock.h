#pragma once
// The monotonic millisecond clock a session reads its timeouts from. The program gives it the steady
// clock; tests move it by hand, so ten seconds of silence pass in no time.

#include <cstdint>

namespace brinefall::protocol {

class SessionClock {
 public:
  virtual ~SessionClock() = default;
  // Milliseconds since an arbitrary start; never goes back.
  virtual std::int64_t NowMs() = 0;
};

}  // namespace brinefall::protocol
