// The key queue and key reads. Reads show the screen and collect input through the backend, so a
// polling loop is cheap and a waiting one is shown once and blocks instead of spinning.
#include "platform/keyboard.h"

#include <deque>

#include "platform/backend.h"

static std::deque<KeyString> KeyQueue;
static int EmptyReads = 0;

static KeyString TakeKey() {
  KeyString key = std::move(KeyQueue.front());
  KeyQueue.pop_front();
  EmptyReads = 0;
  return key;
}

KeyString ExtendedKey(unsigned char scanCode) { return KeyString(1, '\0') + static_cast<char>(scanCode); }

void QueueKey(const KeyString& key) {
  if (!key.empty()) KeyQueue.push_back(key);
}

void ClearKeyQueue() {
  KeyQueue.clear();
  EmptyReads = 0;
}

int WaitingKeys() { return static_cast<int>(KeyQueue.size()); }

KeyString ReadKey() {
  if (!KeyQueue.empty()) return TakeKey();
  // One empty read is a glance (the game discarding typed-ahead keys); a second in a row means the
  // program is polling for a key, so the screen is shown once and the backend may block a little.
  ++EmptyReads;
  Backend& backend = CurrentBackend();
  if (EmptyReads >= 2) {
    if (EmptyReads == 2) backend.Present();
    backend.CollectInput(true, 1.0);
  } else {
    backend.CollectInput(false, 0.0);
  }
  if (!KeyQueue.empty()) return TakeKey();
  return {};
}

KeyString WaitKey() {
  if (KeyQueue.empty()) {
    Backend& backend = CurrentBackend();
    backend.Present();
    while (KeyQueue.empty()) backend.CollectInput(true, 1.0);
  }
  return TakeKey();
}
