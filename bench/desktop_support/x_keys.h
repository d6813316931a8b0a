// Key presses through the X server (XTest), kept apart from the game's code, whose names the X
// headers would collide with.
#pragma once
#include <SDL.h>

#include <atomic>

// The X window of an SDL window; 0 when it is not on X.
unsigned long X11WindowOf(SDL_Window* window);
// A connection to the display for sending keys; null without XTest or a display.
void* OpenXKeys();
void CloseXKeys(void* display);
// Presses and releases one key (an X key symbol name) with the modifiers held, focusing the window
// first; sentAt gets the moment the press leaves for the server.
void SendXKey(void* display, unsigned long window, bool& focused, const char* key, bool shift, bool control,
              std::atomic<double>& sentAt);
// The monotonic clock in seconds, as the bench reads it.
double MonotonicNow();
