// Reading a key script: key names, typed characters and texts, type-ahead groups and directives.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "frontends/headless/headless_backend.h"
#include "platform/keyboard.h"

// The key string of a key name such as "Enter", "F12" or "PgDn" (any case); none when unknown.
std::optional<KeyString> NamedKey(std::string_view name);
// Parses a whole script; false with a message naming the offending token.
bool ParseScript(std::string_view text, HeadlessScript& script, std::string& error);
