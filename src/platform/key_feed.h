// Keys given to the program from a list instead of the player: a game brought back, or watched again.
// While a feed runs every read (WaitKey, ReadKey, the line entries) takes its next key and nothing
// else; the backend is not asked for input.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/key_string.h"

// Called just before the feed hands out its key number index; may stop the feed or throw.
using KeyFeedHook = void (*)(std::size_t index);
// Called when a read finds the feed used up; it stops the feed (reads then go to the backend) or throws.
using KeyFeedEnd = void (*)();

// Starts feeding keys; beforeKey may be null.
void StartKeyFeed(std::vector<KeyString> keys, KeyFeedHook beforeKey, KeyFeedEnd usedUp);
// Stops the feed; the keys not yet taken are dropped.
void StopKeyFeed();
bool KeyFeedRunning();
// Keys of the feed not yet taken.
std::size_t FedKeysLeft();
// The feed's next key for a read, or an empty text when the feed is used up (usedUp has run).
KeyString TakeFedKey();

// Told of every key a read hands to the program, from the player or from a feed (null: nobody).
void SetKeyTakenHandler(void (*handler)(const KeyString& key));
// The handler in use, called by the reads.
void TellKeyTaken(const KeyString& key);
