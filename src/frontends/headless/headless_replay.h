// korvel-headless --replay: a record's game played on the virtual clock, each key at its recorded
// time, with shot: and state: directives placed by the key they come before.
#pragma once
#include <string>
#include <vector>

#include "frontends/headless/headless_backend.h"
#include "game/game_record.h"

// A directive of a replay's script and the key it runs before (the key count: after the last one).
struct PlacedDirective {
  std::size_t KeyIndex = 0;
  ScriptItem Directive;
};

// The directives of a replay's script: "at:N" places the shot: and state: directives after it before
// the record's key N (counted from 0; N the record's key count: once its last key is played). False
// with a message for any other token, a directive no at: places, or an N past the record's keys.
bool PlaceReplayDirectives(const HeadlessScript& script, std::size_t keyCount,
                           std::vector<PlacedDirective>& placed, std::string& error);
// The program of a replay run: the game of record from its first turn, its keys fed at their times
// (virtual time is let pass up to each), the directives carried out through directives; returns once
// the record's keys are played or its game has ended.
void PlayReplayHeadless(const GameRecord& record, std::vector<PlacedDirective> placed,
                        HeadlessDirectives& directives);
