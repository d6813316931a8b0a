// A backend for the fuzz targets: the virtual clock, and Enter whenever a wait finds no key, so that
// every line entry ends.
#pragma once

#include "frontends/headless/virtual_clock_backend.h"
#include "platform/keyboard.h"

class FuzzBackend : public VirtualClockBackend {
 protected:
  void KeyWanted(double) override { QueueKey("\r"); }
};
