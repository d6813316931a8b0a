// The desktop backend: SDL2 window, keyboard and audio.
