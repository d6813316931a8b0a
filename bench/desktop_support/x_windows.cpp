// Finding and closing other programs' X windows for the responsiveness bench.
#include "desktop_support/x_windows.h"

#ifdef KORVEL_HAVE_XTEST
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Finds a window by the process id stored on it and asks a window to close by message, without
// killing its process. The two functions share no state: each opens its own display connection and
// closes it before returning, so the window id is all that passes between them.
unsigned long XWindowOfProcess(pid_t pid) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  // True asks for the atom only if it already exists; None then means that no window can carry the
  // property, and the search is skipped.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  unsigned long found = 0;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (pidAtom != None &&
      XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count && found == 0; ++i) {
      Atom type = None;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* value = nullptr;
      if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                             &after, &value) == Success &&
          value != nullptr) {
        // Xlib returns format 32 items as C longs, which take 8 bytes on 64-bit Linux, so the
        // value is read as unsigned long and not as a 32-bit integer.
        if (format == 32 && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid)
          found = children[i];
        XFree(value);
      }
    }
    if (children != nullptr) XFree(children);
  }
  XCloseDisplay(display);
  return found;
}

bool AskXWindowToClose(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  // XSendEvent only queues the request; the flush hands it to the server.
  XFlush(display);
  XCloseDisplay(display);
  return true;
}

#else
unsigned long XWindowOfProcess(pid_t) { return 0; }
bool AskXWindowToClose(unsigned long) { return false; }
#endif
