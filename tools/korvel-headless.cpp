// The scripted runner: the whole program on the headless backend.
#include <iostream>

#include "frontends/headless/headless_arguments.h"
#include "frontends/headless/headless_runner.h"
#include "maze/maze_code.h"

int main(int argc, char** argv) {
  HeadlessOptions options;
  std::string message;
  // A negative status means go on to the run; at 0 the message goes to standard output with no
  // newline added, otherwise to standard error.
  if (const int status = ParseHeadlessArguments(argc, argv, options, message); status >= 0) {
    (status == 0 ? std::cout : std::cerr) << message << (status == 0 ? "" : "\n");
    return status;
  }
  CodedMaze shared;
  std::string why;
  // The decoded maze serves only this check, and a refused code does not stop the run.
  if (!options.MazeCode.empty() && !ReadMazeCode(options.MazeCode, shared, why))
    std::cerr << "korvel-headless: maze code '" << ShownMazeCode(options.MazeCode, 40) << "' refused: " << why
              << "; the first game has a new maze\n";
  const int status = RunHeadless(options, message);
  if (!message.empty()) std::cerr << "korvel-headless: " << message << "\n";
  return status;
}
