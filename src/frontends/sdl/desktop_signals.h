// Signals and the terminal around the desktop game: a closed terminal ends it like a close, and the
// libraries' own complaints stay off standard error while SDL tries its drivers.
#pragma once

// A closed terminal (SIGHUP) is passed on as the SIGTERM that SDL turns into a quit event, unless
// someone chose to ignore it.
void PassHangupAsTerminate();

// Standard error goes to /dev/null for the lifetime of the object.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};
