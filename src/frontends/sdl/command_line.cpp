// The desktop game's command line, read with CLI11. With no arguments the game starts as it always
// has; an option it does not know ends it with status 2, as usage errors do on Linux. The messages are
// the game's own, in plain words: CLI11's speak of its types and counts.
#include "frontends/sdl/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string_view>

namespace {

constexpr int LargestScale = 16;
constexpr int UsageStatus = 2;
const std::string ScaleNeeds = "--scale needs a whole number from 1 to " + std::to_string(LargestScale);
const std::string ReplayNeeds = "--replay needs a record file, or last for the newest kept game";

CommandLineChoice UsageError(CommandLineChoice choice, const std::string& message) {
  choice.ExitStatus = UsageStatus;
  choice.Errors = "korvel: " + message + "\nTry 'korvel --help' for the options.\n";
  return choice;
}

bool ReadScale(const std::string& text, int& scale) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc{} || end != text.data() + text.size() || value < 1 || value > LargestScale)
    return false;
  scale = value;
  return true;
}

// "--no-mark-shapes" before "--mark-shapes", which CLI11's messages would also find inside it.
// "--replays" is a flag, "--replay" an option.
constexpr const char* Flags[] = {"--fullscreen",  "--mute",    "--data-home", "--no-mark-shapes",
                                 "--mark-shapes", "--replays", "--version",   "--help"};

// A flag given a value, whatever the value says: "--fullscreen=no" would start in full screen if
// some spellings were read and others refused.
const char* FlagWithValue(std::string_view word) {
  for (const char* flag : Flags) {
    const std::string_view name(flag);
    if (word.size() > name.size() && word.substr(0, name.size()) == name && word[name.size()] == '=')
      return flag;
  }
  return nullptr;
}

// What went wrong, for the option CLI11's message names.
std::string PlainWords(const CLI::ParseError& failure) {
  const std::string said = failure.what();
  if (said.find("--scale") != std::string::npos) return ScaleNeeds;
  if (said.find("--replay ") != std::string::npos || said.find("--replay:") != std::string::npos)
    return ReplayNeeds;
  for (const char* flag : Flags) {
    if (said.find(flag) != std::string::npos) return std::string(flag) + " takes no value";
  }
  return said;
}

}  // namespace

CommandLineChoice ParseCommandLine(int argc, const char* const* argv, const std::string& version) {
  CommandLineChoice choice;
  CLI::App app{"", "korvel"};
  app.set_version_flag("--version", "korvel " + version, "Print the version and exit");
  app.add_flag("--fullscreen", choice.Options.FullScreen, "Start in full screen (Alt+Enter switches)");
  app.add_flag("--mute", choice.SoundOff, "Start with the sound switched off (F2 turns it on)");
  bool shapesOn = false;
  bool shapesOff = false;
  app.add_flag("--mark-shapes", shapesOn,
               "Give the marks a shape: a ring for life, a cross for death (kept)");
  app.add_flag("--no-mark-shapes", shapesOff, "Marks by their colour alone again (kept)");
  app.add_flag("--data-home", choice.DataHome,
               "Keep the score files in ~/.local/share/korvel, as the menu\n"
               "starts the game (an earlier ~/KORVEL.SCO moves there once)");
  app.add_option("--maze", choice.MazeCode,
                 "Play the first game on the maze of a code, as the window's title\n"
                 "shows it during a game (9-0196-BG0T)")
      ->type_name("CODE")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  CLI::Option* replayOption = app.add_option("--replay", choice.Replay,
                                             "Watch a finished game again: a record file, or last for the\n"
                                             "newest of those kept in KORVEL.REPLAYS (Space pauses, Right\n"
                                             "plays faster, Esc ends)")
                                  ->type_name("FILE|last")
                                  ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  CLI::Option* listOption =
      app.add_flag("--replays", choice.ListReplays, "List the last finished games kept in KORVEL.REPLAYS");
  std::string scale;
  CLI::Option* scaleOption =
      app.add_option("--scale", scale, "Open the window at N times 640 x 480 (N from 1 to 16)")
          ->type_name("N")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Left-over words are told apart below: an unknown option, or an argument the game does not take.
  app.allow_extras();
  app.footer(
      "Cross a layered maze of hidden death cells, one step at a time. The keys are shown by F1\n"
      "in the game and listed in korvel(6). The score file KORVEL.SCO lives in the directory the\n"
      "game is started from, or with --data-home in ~/.local/share/korvel.");
  // "--" ends the options: every word after it is an argument, and the game takes none.
  int options = 1;
  while (options < argc && std::string_view(argv[options]) != "--") ++options;
  try {
    app.parse(options, argv);
  } catch (const CLI::CallForHelp&) {
    choice.ExitStatus = 0;
    choice.Output = app.help();
    return choice;
  } catch (const CLI::CallForVersion& shown) {
    choice.ExitStatus = 0;
    choice.Output = std::string(shown.what()) + "\n";
    return choice;
  } catch (const CLI::ParseError& failure) {
    return UsageError(choice, PlainWords(failure));
  }
  if (!app.remaining().empty()) {
    const std::string extra = app.remaining().front();
    if (extra.size() > 1 && extra[0] == '-') return UsageError(choice, "unknown option " + extra);
    return UsageError(choice, "the game takes options only, not " + extra);
  }
  for (int at = 1; at < options; ++at) {
    if (const char* flag = FlagWithValue(argv[at]))
      return UsageError(choice, std::string(flag) + " takes no value");
  }
  if (options + 1 < argc)
    return UsageError(choice, std::string("the game takes options only, not ") + argv[options + 1]);
  if (shapesOn && shapesOff)
    return UsageError(choice, "--mark-shapes and --no-mark-shapes cannot both be given");
  if (shapesOn) choice.MarkShapes = true;
  if (shapesOff) choice.MarkShapes = false;
  if (scaleOption->count() > 0 && !ReadScale(scale, choice.Options.Scale))
    return UsageError(choice, ScaleNeeds);
  if (replayOption->count() > 0 && choice.Replay.empty()) return UsageError(choice, ReplayNeeds);
  if (replayOption->count() > 0 && listOption->count() > 0)
    return UsageError(choice, "--replay and --replays cannot both be given");
  return choice;
}
