// The browser's entry point.
#include <sys/stat.h>

#include "frontends/web/browser_run.h"

int main() {
  // Emscripten starts with a mask that would leave a new score file unreadable.
  ::umask(022);
  return RunInBrowser();
}
