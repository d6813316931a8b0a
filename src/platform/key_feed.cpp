// Keys given to the program from a list: every read takes the next one, the backend is not asked.
#include "platform/key_feed.h"

#include <utility>

namespace {

struct KeyFeedData {
  bool Running = false;
  std::vector<KeyString> Keys;
  std::size_t Next = 0;
  KeyFeedHook BeforeKey = nullptr;
  KeyFeedEnd UsedUp = nullptr;
};
KeyFeedData Feed;

void (*KeyTakenHandler)(const KeyString&) = nullptr;

}  // namespace

void StartKeyFeed(std::vector<KeyString> keys, KeyFeedHook beforeKey, KeyFeedEnd usedUp) {
  Feed = {true, std::move(keys), 0, beforeKey, usedUp};
}

void StopKeyFeed() { Feed = {}; }

bool KeyFeedRunning() { return Feed.Running; }

std::size_t FedKeysLeft() { return Feed.Running ? Feed.Keys.size() - Feed.Next : 0; }

KeyString TakeFedKey() {
  if (Feed.Next >= Feed.Keys.size()) {
    // Without a handler that says otherwise, a used-up feed hands the reads back to the player.
    if (Feed.UsedUp != nullptr) {
      Feed.UsedUp();
    } else {
      StopKeyFeed();
    }
    return {};
  }
  const std::size_t index = Feed.Next;
  if (Feed.BeforeKey != nullptr) Feed.BeforeKey(index);
  // The hook may have stopped the feed (a replay ended by the viewer).
  if (!Feed.Running) return {};
  ++Feed.Next;
  KeyString key = Feed.Keys[index];
  TellKeyTaken(key);
  return key;
}

void SetKeyTakenHandler(void (*handler)(const KeyString& key)) { KeyTakenHandler = handler; }

void TellKeyTaken(const KeyString& key) {
  if (KeyTakenHandler != nullptr && !key.empty()) KeyTakenHandler(key);
}
