#pragma once
// Every test program starts with the same environment: the offscreen platform, silent audio, and the
// folders of the build's data and of the sources. A value the caller set already is kept. A program whose
// every case skipped ends with kSkippedStatus, which CTest shows as skipped (SKIP_RETURN_CODE): a run
// that tested nothing never counts as passed.

#include <gtest/gtest.h>

#include <cstdlib>

namespace brinefall::testing {

inline void SetTestEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("BRINEFALL_DATA_DIR", BRINEFALL_TEST_DATA_DIR, 0);
  setenv("BRINEFALL_SOURCE_DIR", BRINEFALL_TEST_SOURCE_DIR, 0);
}

inline constexpr int kSkippedStatus = 77;

// The program's exit status once RUN_ALL_TESTS answered `status`.
inline int ExitStatus(int status) {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  const bool allSkipped = unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count();
  return status == 0 && allSkipped ? kSkippedStatus : status;
}

}  // namespace brinefall::testing
