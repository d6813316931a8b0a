// A kept game watched again on the canvas: the page opened with a link to it (#replay=), or the
// Replays control asking for one.
#pragma once

class WebBackend;

// Watches the game the page's address names, if it names one, at its recorded pace: Space (or Enter,
// or a tap) pauses, Right plays faster, Esc ends. Nothing is recorded or saved meanwhile. Returns
// when the watching is over, the game's last picture left on the canvas until a key.
void WatchLinkedGame(WebBackend& backend);
