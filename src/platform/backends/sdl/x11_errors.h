// X errors that the game outlives instead of ending on them.
#pragma once

// Before the window system is started: where the window is an X11 one, an event sent to a window
// that is already gone is passed over; every other X error goes to the handler there was before.
void OutliveLateWindowEvents();
