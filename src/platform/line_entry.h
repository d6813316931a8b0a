// The two line entries: echoed typing at the text cursor, ended by Enter.
#pragma once
#include <string>
#include <string_view>

// True while a line entry waits for its text, for a backend that offers a keyboard of its own then
// (a phone's): the text goes on arriving as typed keys.
bool LineEntryOpen();
// Line entry with a prompt: ends on Enter, trims blanks, stops at a comma, honours a leading quote.
// The offered text stands typed already; with escapeGivesUp Esc ends the entry with an empty answer.
std::string InputText(std::string_view prompt, std::string_view offered = {}, bool escapeGivesUp = false);
// Line entry without a prompt; returns the line exactly. keepRow leaves the cursor on its row.
// maxLength limits the characters taken (0: up to the end of the row); refuse lists characters not taken.
std::string InputLine(bool keepRow, int maxLength = 0, std::string_view refuse = {});
// The line of the entry in progress as typed so far; empty when no entry is in progress.
std::string_view LineBeingTyped();
