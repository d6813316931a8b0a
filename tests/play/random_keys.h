// The random player's keys: mostly what a player presses in play, now and then anything at all.
#pragma once
#include <random>
#include <string>

#include "platform/keyboard.h"

inline KeyString RandomPlayerKey(std::mt19937_64& rng) {
  // Cursor keys, Enter, marks and layer keys most of the time.
  static const unsigned char moves[] = {ScanHome,  ScanUp,  ScanPgUp, ScanLeft,
                                        ScanRight, ScanEnd, ScanDown, ScanPgDn};
  const int roll = static_cast<int>(rng() % 1000);
  if (roll < 450) return ExtendedKey(moves[rng() % 8]);
  if (roll < 700) return "\r";
  if (roll < 780) return ExtendedKey(rng() % 2 ? ScanF5 : ScanF6);
  if (roll < 850) return ExtendedKey(rng() % 2 ? ScanF7 : ScanF8);
  if (roll < 880) return rng() % 3 ? "y" : "n";
  if (roll < 900) return std::string(1, static_cast<char>('0' + rng() % 10));
  if (roll < 960) {
    static const unsigned char others[] = {ScanF1,  ScanF2,  ScanF3,      ScanF4,  ScanF9, ScanF10,
                                           ScanF11, ScanF12, ScanCtrlF12, ScanIns, ScanDel};
    return ExtendedKey(others[rng() % (sizeof others)]);
  }
  if (roll < 990) return std::string(1, static_cast<char>(32 + rng() % 95));
  return std::string(1, static_cast<char>(rng() % 256));  // anything at all, Esc and Backspace too
}
