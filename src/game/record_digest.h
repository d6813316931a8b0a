// A short fingerprint of the game's state at a turn: the board of every layer, the panel's values,
// lives, layer, cursor and the generator's position. A record played back must meet it at every turn.
#pragma once
#include <cstdint>

std::uint16_t GameDigest();
