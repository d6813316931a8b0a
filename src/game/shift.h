// Shift cells: the player thrown to a hidden cell elsewhere.
#pragma once

// Moves the player to a hidden cell found by the census; true when it moved.
bool ShiftPlayer();
