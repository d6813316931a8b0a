// korvel-headless's command line.
#pragma once
#include <string>

#include "frontends/headless/headless_runner.h"

// Reads the command line into options (the script from its file, stdin for "-", or --keys); returns
// -1 to go on, 0 after --help (the help text in message) or 2 for a usage error (the reason in message).
int ParseHeadlessArguments(int argc, const char* const* argv, HeadlessOptions& options, std::string& message);
