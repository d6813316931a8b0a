// SDL wakes its event wait by sending an event to the window over a second connection to the X server.
// The server may read the window's destruction on the first connection before that event on the second,
// and answer it with BadWindow; Xlib's default handler would then end the process with status 1 as the
// window closes. libX11 is looked up at run time, where SDL loads it too: a machine without X still
// starts the game on another video driver.
#include "platform/backends/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

XErrorHandler PreviousHandler = nullptr;

int PassOverLateWindowEvent(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return PreviousHandler != nullptr ? PreviousHandler(display, error) : 0;
}

}  // namespace

void OutliveLateWindowEvents() {
  static bool installed = false;
  if (installed) return;
  void* library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return;
  auto setHandler = reinterpret_cast<SetErrorHandler>(::dlsym(library, "XSetErrorHandler"));
  if (setHandler == nullptr) return;
  // SDL's own handler, set when its X11 driver starts, passes on to this one and puts it back at the end.
  PreviousHandler = setHandler(PassOverLateWindowEvent);
  installed = true;
}
