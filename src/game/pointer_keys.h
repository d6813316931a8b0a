// What a mouse or touch press stands for in the game: the keys a player would press for it. Every
// backend reports presses alike, so a click means the same in the window and in the browser.
#pragma once
#include <vector>

#include "platform/pointer.h"

// At a turn: a press on a cell brings the cursor there by cursor keys; then a left click is Enter on the
// cursor's own cell, a right click F6, a middle or Shift + right click F5, the wheel F7 (up) or F8
// (down). A cell the cursor cannot reach is refused as a cursor key is, and so is a left click on a cell
// marked death.
std::vector<KeyString> PointerKeysAtTurn(const PointerPress& press);
// At "Play again?": the wheel over the board is F7 and F8, the other layers of the finished maze.
std::vector<KeyString> PointerKeysAtPlayAgain(const PointerPress& press);
