// The hidden access-code prompt and the reveal mode.
#pragma once
#include <string>

// Ctrl+F12: the access-code prompt and the reveal mode.
void PasswordPrompt();
// The access code: KORVEL_ACCESS_CODE when set, else the built-in one.
std::string AccessCode();
