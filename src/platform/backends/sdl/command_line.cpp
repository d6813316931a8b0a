// The desktop game's command line, read with CLI11. With no arguments the game starts as it always
// has; an option it does not know ends it with status 2, as usage errors do on Linux.
#include "platform/backends/sdl/command_line.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int LargestScale = 16;
constexpr int UsageStatus = 2;

}  // namespace

CommandLineChoice ParseCommandLine(int argc, const char* const* argv, const std::string& version) {
  CommandLineChoice choice;
  CLI::App app{"", "korvel"};
  app.set_version_flag("--version", "korvel " + version, "Print the version and exit");
  app.add_flag("--fullscreen", choice.Options.FullScreen, "Start in full screen (Alt+Enter switches)");
  app.add_flag("--mute", choice.SoundOff, "Start with the sound switched off (F2 turns it on)");
  app.add_option("--scale", choice.Options.Scale, "Open the window at N times 640 x 480")
      ->type_name("N")
      ->check(CLI::Range(1, LargestScale));
  app.footer(
      "Cross a layered maze of hidden death cells, one step at a time. The keys are shown by F1\n"
      "in the game and listed in korvel(6). The score file KORVEL.SCO lives in the directory the\n"
      "game is started from.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    choice.ExitStatus = 0;
    choice.Output = app.help();
  } catch (const CLI::CallForVersion& shown) {
    choice.ExitStatus = 0;
    choice.Output = std::string(shown.what()) + "\n";
  } catch (const CLI::ParseError& failure) {
    choice.ExitStatus = UsageStatus;
    choice.Errors = std::string("korvel: ") + failure.what() + "\nTry 'korvel --help' for the options.\n";
  }
  return choice;
}
