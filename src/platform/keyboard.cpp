// The key queue and key reads. Reads show the screen and collect input through the backend, so a
// polling loop is cheap and a waiting one is shown once and blocks instead of spinning.
#include "platform/keyboard.h"

#include <deque>
#include <optional>

#include "platform/backend.h"
#include "platform/key_feed.h"
#include "platform/pointer.h"

namespace {

// Keys and presses wait in one queue, so that they are read in the order they came.
struct QueuedInput {
  KeyString Key;
  std::optional<PointerPress> Press;
};

std::deque<QueuedInput> KeyQueue;
int EmptyReads = 0;
unsigned long KeysTakenSoFar = 0;

// Presses at the front of the queue become the keys they mean here (none: they are passed by), so
// that the front is a key or the queue is empty.
void ReadPresses(PointerMeaning meaning) {
  while (!KeyQueue.empty() && KeyQueue.front().Press) {
    const PointerPress press = *KeyQueue.front().Press;
    KeyQueue.pop_front();
    if (meaning == nullptr) continue;
    const std::vector<KeyString> keys = meaning(press);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
      if (!key->empty()) KeyQueue.push_front({*key, std::nullopt});
    }
  }
}

KeyString TakeKey() {
  KeyString key = std::move(KeyQueue.front().Key);
  KeyQueue.pop_front();
  EmptyReads = 0;
  TellKeyTaken(key);
  ++KeysTakenSoFar;
  return key;
}

}  // namespace

KeyString ExtendedKey(unsigned char scanCode) { return KeyString(1, '\0') + static_cast<char>(scanCode); }

void QueueKey(const KeyString& key) {
  if (!key.empty()) KeyQueue.push_back({key, std::nullopt});
}

void QueuePointer(const PointerPress& press) { KeyQueue.push_back({{}, press}); }

void ClearKeyQueue() {
  KeyQueue.clear();
  EmptyReads = 0;
}

unsigned long KeysTaken() { return KeysTakenSoFar; }

int WaitingKeys() { return static_cast<int>(KeyQueue.size()); }

KeyString ReadKey() {
  if (KeyFeedRunning()) return TakeFedKey();
  ReadPresses(nullptr);
  if (!KeyQueue.empty()) return TakeKey();
  // One empty read is a glance (the game discarding typed-ahead keys); a second in a row means the
  // program is polling for a key with nothing else to do, so the screen is shown once and the backend
  // waits for input as for WaitKey.
  ++EmptyReads;
  Backend& backend = CurrentBackend();
  if (EmptyReads >= 2) {
    if (EmptyReads == 2) backend.Present();
    backend.WaitForInput();
  } else {
    backend.CollectInput(false, 0.0);
  }
  ReadPresses(nullptr);
  if (!KeyQueue.empty()) return TakeKey();
  return {};
}

KeyString WaitKey() { return WaitKey(nullptr); }

KeyString WaitKey(PointerMeaning meaning) {
  // A fed key is a key the game took before, pointer presses already read as their keys.
  while (KeyFeedRunning()) {
    KeyString key = TakeFedKey();
    if (!key.empty()) return key;
  }
  ReadPresses(meaning);
  if (KeyQueue.empty()) {
    Backend& backend = CurrentBackend();
    backend.Present();
    while (KeyQueue.empty()) {
      backend.WaitForInput();
      ReadPresses(meaning);
    }
  }
  return TakeKey();
}

std::vector<KeyString> PressAsAnyKey(const PointerPress& press) {
  // A turn of the wheel is no click: it goes by.
  if (press.Button == PointerButton::WheelUp || press.Button == PointerButton::WheelDown) return {};
  return {"\r"};
}

std::vector<KeyString> TakeWaitingKeys() {
  std::vector<KeyString> keys;
  for (QueuedInput& input : KeyQueue) {
    if (!input.Press) keys.push_back(std::move(input.Key));
  }
  KeyQueue.clear();
  return keys;
}
