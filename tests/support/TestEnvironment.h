#pragma once
// Every test program starts with the same environment: the offscreen platform, silent audio, and the
// folders of the build's data and of the sources. A value the caller set already is kept.

#include <cstdlib>

namespace brinefall::testing {

inline void SetTestEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("BRINEFALL_DATA_DIR", BRINEFALL_TEST_DATA_DIR, 0);
  setenv("BRINEFALL_SOURCE_DIR", BRINEFALL_TEST_SOURCE_DIR, 0);
}

}  // namespace brinefall::testing
