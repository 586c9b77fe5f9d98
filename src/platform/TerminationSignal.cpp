#include "platform/TerminationSignal.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace brinefall {
namespace {

sigset_t Terminations() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

void TerminationSignal::BlockInEveryThread() {
  const sigset_t set = Terminations();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignal::TerminationSignal(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  const sigset_t set = Terminations();
  descriptor_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descriptor_ < 0) return;
  notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    signalfd_siginfo info;
    while (read(descriptor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
    if (onSignal_) onSignal_();
  });
}

TerminationSignal::~TerminationSignal() {
  delete notifier_;
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace brinefall
