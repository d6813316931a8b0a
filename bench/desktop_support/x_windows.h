// Other programs' X windows for the responsiveness bench: finding a child's window and closing it as a
// window manager's close button does. Kept apart from the game's code, whose names the X headers would
// collide with.
#pragma once
#include <sys/types.h>

// The top-level X window that says it belongs to the process (_NET_WM_PID); 0 while there is none.
unsigned long XWindowOfProcess(pid_t pid);
// Sends the window WM_DELETE_WINDOW and flushes it to the server; false without a display.
bool AskXWindowToClose(unsigned long window);
