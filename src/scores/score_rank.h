// Ranking in the score table: magnitudes, empty entries, the place of a new score.
#pragma once
#include <cstdint>

#include "scores/score_table.h"

// The points of an entry whatever its sign; -32768 counts as 32767.
std::int16_t ScoreMagnitude(std::int16_t score);
// True for an entry that holds no recorded game.
bool IsEmptyEntry(const ScoreEntry& entry);
// The first index from 0 to last whose entry is empty or has fewer points than magnitude; -1 for none.
// A score of 0 finds no place: an empty entry ranks below every score of 1 or more only.
int RankPlace(std::int16_t magnitude, int last);
// Moves entries index to 20 one place down; entry 21's content is lost.
void MakeRoomAt(int index);
