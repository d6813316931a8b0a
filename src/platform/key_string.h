// What a key is to the program.
#pragma once
#include <string>

// Empty: no key; one character: an ordinary key; character 0 and a scan code: an extended key.
using KeyString = std::string;
