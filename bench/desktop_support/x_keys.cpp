// Key presses through the X server for the responsiveness bench.
#include "desktop_support/x_keys.h"

#include <SDL_syswm.h>
#include <time.h>

#ifdef KORVEL_HAVE_XTEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

// Injects key presses into the X server through XTest and records on the monotonic clock when each
// press was sent. A caller opens one connection, passes it to each send together with the window
// and a focus flag the caller owns, and closes it at the end. Without KORVEL_HAVE_XTEST the
// connection is null and sending does nothing, so sentAt keeps its old value.
double MonotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

unsigned long X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which struct layout the caller was built with, so it must be
  // set before the query.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

#ifdef KORVEL_HAVE_XTEST

void* OpenXKeys() { return XOpenDisplay(nullptr); }

void CloseXKeys(void* display) {
  if (display != nullptr) XCloseDisplay(static_cast<Display*>(display));
}

void SendXKey(void* opened, unsigned long window, bool& focused, const char* key, bool shift, bool control,
              std::atomic<double>& sentAt) {
  Display* display = static_cast<Display*>(opened);
  // The caller's flag stays set after the first send, so later keys skip the focus change and its
  // round trip.
  if (window != 0 && !focused) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    focused = true;
  }
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key));
  const KeyCode shiftCode = XKeysymToKeycode(display, XK_Shift_L);
  const KeyCode controlCode = XKeysymToKeycode(display, XK_Control_L);
  if (shift) XTestFakeKeyEvent(display, shiftCode, True, 0);
  if (control) XTestFakeKeyEvent(display, controlCode, True, 0);
  // Waits until the server has handled the modifiers, so that their round trip is not counted in
  // the key's time.
  XSync(display, False);
  sentAt.store(MonotonicNow());
  XTestFakeKeyEvent(display, code, True, 0);
  XTestFakeKeyEvent(display, code, False, 0);
  if (control) XTestFakeKeyEvent(display, controlCode, False, 0);
  if (shift) XTestFakeKeyEvent(display, shiftCode, False, 0);
  XFlush(display);
}

#else
void* OpenXKeys() { return nullptr; }
void CloseXKeys(void*) {}
void SendXKey(void*, unsigned long, bool&, const char*, bool, bool, std::atomic<double>&) {}
#endif
