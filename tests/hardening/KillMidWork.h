#pragma once
// A crash at a random moment, for the crash-safety tests: the work runs in a child process, which is
// killed a given time after it says it has begun, while it writes the game's files as fast as it can.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace brinefall::testing {

// `work` gets the descriptor on which it writes one byte once it has begun; it never returns. Fails when
// the child never begins or stops by itself before the kill (one of its writes failed).
inline ::testing::AssertionResult KillMidWork(const std::function<void(int begun)>& work,
                                              useconds_t delayUs) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return ::testing::AssertionFailure() << "no pipe";
  const pid_t child = fork();
  if (child < 0) return ::testing::AssertionFailure() << "no child";
  if (child == 0) {
    close(pipeEnds[0]);
    work(pipeEnds[1]);
    _exit(1);
  }
  close(pipeEnds[1]);
  char go = 0;
  const bool begun = read(pipeEnds[0], &go, 1) == 1;
  close(pipeEnds[0]);
  if (begun) usleep(delayUs);
  kill(child, SIGKILL);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "the child was lost";
  if (!begun) return ::testing::AssertionFailure() << "the child did not start";
  if (!WIFSIGNALED(status)) return ::testing::AssertionFailure() << "the child stopped by itself";
  return ::testing::AssertionSuccess();
}

}  // namespace brinefall::testing
