// Running the program in the browser's tab, again after each farewell.
#pragma once

// Takes the game's folder for this tab (waiting while another tab holds it), restores it from the
// browser's storage and runs the program; after the farewell any key runs it anew. Returns when the
// page closes.
int RunInBrowser();
