// Test entry point for tests that need widgets: one QApplication for the whole program.
#include <QApplication>

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  brinefall::testing::SetTestEnvironment();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return brinefall::testing::ExitStatus(RUN_ALL_TESTS());
}
