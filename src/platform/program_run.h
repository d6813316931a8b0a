// Running the program on a backend: what every front end does around the game, in one place.
#pragma once
#include <functional>
#include <string>

#include "platform/backend.h"

// How a run ended.
struct RunOutcome {
  int Status = 0;           // the status EndProgram gave; 1 when the program stopped on an error
  std::string Message;      // why, for the front end to report (empty: nothing to say)
  bool Unexpected = false;  // the program stopped on an error nothing else caught (Message says which)
};

// Installs the backend, runs the program until it ends and catches that end; the program's close and
// save handlers go with it. The backend stays installed afterwards, so that what the run left can still
// be read (and shown) through it.
RunOutcome RunOnBackend(Backend& backend, const std::function<void()>& program);
