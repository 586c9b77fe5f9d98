// Test entry point for tests without widgets.
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  brinefall::testing::SetTestEnvironment();
  ::testing::InitGoogleTest(&argc, argv);
  return brinefall::testing::ExitStatus(RUN_ALL_TESTS());
}
