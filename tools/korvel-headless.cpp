// The scripted runner: the whole program on the headless backend.
#include <iostream>

#include "frontends/headless/headless_arguments.h"
#include "frontends/headless/headless_runner.h"

int main(int argc, char** argv) {
  HeadlessOptions options;
  std::string message;
  if (const int status = ParseHeadlessArguments(argc, argv, options, message); status >= 0) {
    (status == 0 ? std::cout : std::cerr) << message << (status == 0 ? "" : "\n");
    return status;
  }
  const int status = RunHeadless(options, message);
  if (!message.empty()) std::cerr << "korvel-headless: " << message << "\n";
  return status;
}
