// The key queue and key reads.
#pragma once
#include "platform/key_string.h"

enum ScanCode : unsigned char {
  ScanF1 = 59,
  ScanF2 = 60,
  ScanF3 = 61,
  ScanF4 = 62,
  ScanF5 = 63,
  ScanF6 = 64,
  ScanF7 = 65,
  ScanF8 = 66,
  ScanF9 = 67,
  ScanF10 = 68,
  ScanHome = 71,
  ScanUp = 72,
  ScanPgUp = 73,
  ScanLeft = 75,
  ScanRight = 77,
  ScanEnd = 79,
  ScanDown = 80,
  ScanPgDn = 81,
  ScanIns = 82,
  ScanDel = 83,
  ScanF11 = 133,
  ScanF12 = 134,
  ScanCtrlF12 = 138,
};

// The key string of an extended key.
KeyString ExtendedKey(unsigned char scanCode);
// Adds a key to the end of the queue (backends call this).
void QueueKey(const KeyString& key);
// Empties the queue (program start and tests).
void ClearKeyQueue();
// Number of keys (and pointer presses) waiting.
int WaitingKeys();
// The next waiting key, or an empty text at once when none is waiting.
KeyString ReadKey();
// Waits for a key and returns it.
KeyString WaitKey();
