// The key queue and key reads.
#pragma once
#include <vector>

#include "platform/key_string.h"
#include "platform/pointer.h"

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
// How many keys reads have taken since the program started: tells one key's answer from the next.
unsigned long KeysTaken();
// The next waiting key, or an empty text at once when none is waiting.
KeyString ReadKey();
// Waits for a key and returns it.
KeyString WaitKey();
// Adds a pointer press to the end of the queue (backends call this); delivered in order with keys.
void QueuePointer(const PointerPress& press);
// WaitKey where a press means something: a press that comes first is read as the keys meaning gives.
// Every other read (ReadKey, WaitKey without a meaning, the line entries) passes presses by.
KeyString WaitKey(PointerMeaning meaning);
// The meaning at a prompt that any key ends: a click is a key too (Enter); the wheel means nothing.
std::vector<KeyString> PressAsAnyKey(const PointerPress& press);
// Takes every key waiting in the queue, presses dropped, without asking the backend for more: the
// player's keys while the program is fed its keys from elsewhere (a replay's Space, Right and Esc).
std::vector<KeyString> TakeWaitingKeys();
