// What the player may choose for the desktop window and sound.
#pragma once

// What the player may choose for the desktop game.
struct SdlOptions {
  bool FullScreen = false;  // start in desktop full screen
  bool Mute = false;        // open no audio device (the player's --mute only turns the sound switch off)
  int Scale = 0;            // window size as a multiple of 640 x 480; 0: the largest 4:3 size that fits
};
