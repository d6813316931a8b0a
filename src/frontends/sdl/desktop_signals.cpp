// The hang-up passed on as a termination, and standard error silenced for a while.
#include "frontends/sdl/desktop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

void PassHangupAsTerminate() {
  // A closed terminal should save the scores like any other ending.
  struct sigaction hangup {};
  if (::sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler == SIG_DFL) {
    hangup.sa_handler = [](int) { ::kill(::getpid(), SIGTERM); };
    ::sigemptyset(&hangup.sa_mask);
    hangup.sa_flags = SA_RESTART;
    ::sigaction(SIGHUP, &hangup, nullptr);
  }
}

// While SDL tries its drivers one after another, the libraries behind them (ALSA, libwayland) print
// their own complaints on standard error; the game says in one line what a failure means for the player.
QuietStandardError::QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved_ >= 0 && nowhere >= 0) {
    std::fflush(stderr);
    ::dup2(nowhere, STDERR_FILENO);
  }
  if (nowhere >= 0) ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}
