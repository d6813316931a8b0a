// The desktop game's command line: the options it reads, and what the real program prints and
// returns for help, version and a bad option, with no display to open.
#include "frontends/sdl/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "shared/version.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

CommandLineChoice Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "korvel");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), GameVersion);
}

TEST(CommandLine, OptionsBecomeTheStartingChoices) {
  const CommandLineChoice none = Parse({});
  EXPECT_EQ(none.ExitStatus, -1);
  EXPECT_FALSE(none.Options.FullScreen);
  EXPECT_FALSE(none.Options.Mute);
  EXPECT_EQ(none.Options.Scale, 0);
  EXPECT_FALSE(none.SoundOff);

  const CommandLineChoice all = Parse({"--scale", "3", "--mute", "--fullscreen"});
  EXPECT_EQ(all.ExitStatus, -1);
  EXPECT_TRUE(all.Options.FullScreen);
  EXPECT_EQ(all.Options.Scale, 3);
  EXPECT_TRUE(all.SoundOff);
  // The sound switch starts off, but the speaker stays there for F2.
  EXPECT_FALSE(all.Options.Mute);
  EXPECT_EQ(Parse({"--scale=2"}).Options.Scale, 2);
  EXPECT_FALSE(none.DataHome);
  EXPECT_TRUE(Parse({"--data-home"}).DataHome);

  EXPECT_FALSE(none.MarkShapes.has_value());
  EXPECT_EQ(Parse({"--mark-shapes"}).MarkShapes, std::optional<bool>(true));
  EXPECT_EQ(Parse({"--no-mark-shapes"}).MarkShapes, std::optional<bool>(false));

  // A replay to watch, or the kept ones to list, instead of a game.
  EXPECT_EQ(none.Replay, "");
  EXPECT_FALSE(none.ListReplays);
  EXPECT_EQ(Parse({"--replay", "last"}).Replay, "last");
  EXPECT_EQ(Parse({"--replay=games/one.REC", "--scale", "2"}).Replay, "games/one.REC");
  EXPECT_EQ(Parse({"--replay", "a.REC", "--replay", "b.REC"}).Replay, "b.REC");
  EXPECT_TRUE(Parse({"--replays", "--data-home"}).ListReplays);
}

TEST(CommandLine, BadCommandLinesAreUsageErrorsInPlainWords) {
  struct Case {
    std::vector<const char*> Arguments;
    std::string Said;  // the first line of the message
  };
  const std::string scale = "korvel: --scale needs a whole number from 1 to 16";
  const Case cases[] = {
      {{"--bogus"}, "korvel: unknown option --bogus"},
      {{"-x"}, "korvel: unknown option -x"},
      {{"KORVEL.SCO"}, "korvel: the game takes options only, not KORVEL.SCO"},
      {{"--mute", "now"}, "korvel: the game takes options only, not now"},
      {{"--scale"}, scale},
      {{"--scale", "0"}, scale},
      {{"--scale", "17"}, scale},
      {{"--scale", "two"}, scale},
      {{"--scale", "abc"}, scale},
      {{"--scale=2x"}, scale},
      {{"--scale", "-3"}, scale},
      {{"--scale", ""}, scale},
      {{"--mute=abc"}, "korvel: --mute takes no value"},
      {{"--fullscreen=maybe"}, "korvel: --fullscreen takes no value"},
      // Every value of a flag is refused alike, the ones that spell yes or no too.
      {{"--fullscreen=yes"}, "korvel: --fullscreen takes no value"},
      {{"--fullscreen=no"}, "korvel: --fullscreen takes no value"},
      {{"--fullscreen=true"}, "korvel: --fullscreen takes no value"},
      {{"--fullscreen=0"}, "korvel: --fullscreen takes no value"},
      {{"--fullscreen="}, "korvel: --fullscreen takes no value"},
      {{"--mute=false"}, "korvel: --mute takes no value"},
      {{"--data-home=yes"}, "korvel: --data-home takes no value"},
      {{"--replays=all"}, "korvel: --replays takes no value"},
      {{"--replay"}, "korvel: --replay needs a record file, or last for the newest kept game"},
      {{"--replay="}, "korvel: --replay needs a record file, or last for the newest kept game"},
      {{"--replay", "last", "--replays"}, "korvel: --replay and --replays cannot both be given"},
      {{"--mute", "--fullscreen=on"}, "korvel: --fullscreen takes no value"},
      // "--" ends the options: what follows is an argument, even when it looks like an option.
      {{"--", "--mute"}, "korvel: the game takes options only, not --mute"},
      {{"--mute", "--", "KORVEL.SCO"}, "korvel: the game takes options only, not KORVEL.SCO"},
      {{"--", "--"}, "korvel: the game takes options only, not --"},
      {{"--bogus", "--", "x"}, "korvel: unknown option --bogus"},
      {{"--scale", "--", "3"}, scale},
      {{"--mark-shapes=maybe"}, "korvel: --mark-shapes takes no value"},
      {{"--no-mark-shapes=maybe"}, "korvel: --no-mark-shapes takes no value"},
      {{"--mark-shapes", "--no-mark-shapes"},
       "korvel: --mark-shapes and --no-mark-shapes cannot both be given"},
  };
  for (const Case& bad : cases) {
    const CommandLineChoice choice = Parse(bad.Arguments);
    EXPECT_EQ(choice.ExitStatus, 2) << bad.Said;
    EXPECT_TRUE(choice.Output.empty()) << bad.Said;
    EXPECT_EQ(choice.Errors, bad.Said + "\nTry 'korvel --help' for the options.\n");
  }
  // "--" alone, at the end, leaves the options before it as they are.
  const CommandLineChoice ended = Parse({"--mute", "--scale", "2", "--"});
  EXPECT_EQ(ended.ExitStatus, -1);
  EXPECT_TRUE(ended.SoundOff);
  EXPECT_EQ(ended.Options.Scale, 2);
  EXPECT_EQ(Parse({"--"}).ExitStatus, -1);
  // The last --scale given counts, as with most programs.
  EXPECT_EQ(Parse({"--scale", "2", "--scale", "3"}).Options.Scale, 3);
  EXPECT_EQ(Parse({"--scale", "16"}).Options.Scale, 16);
  EXPECT_EQ(Parse({"--scale", "1"}).Options.Scale, 1);
}

struct Finished {
  int Status;
  std::string Output, Errors;
};

// Runs the game binary with no display at all, so anything but a message and an exit shows.
Finished RunGame(const std::string& arguments) {
  // Named for this process, so that runs side by side keep their messages apart.
  const std::string errors =
      testing::TempDir() + "korvel-command-line-" + std::to_string(::getpid()) + ".err";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " +
                              std::string(KORVEL_GAME) + " " + arguments + " 2>" + errors;
  Finished finished{-1, "", ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return finished;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) finished.Output += buffer.data();
  const int status = pclose(pipe);
  finished.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  finished.Errors = ReadWholeFile(errors);
  std::remove(errors.c_str());
  return finished;
}

TEST(CommandLine, TheProgramAnswersHelpVersionAndBadOptions) {
  const Finished help = RunGame("--help");
  EXPECT_EQ(help.Status, 0);
  for (const char* text :
       {"Usage: korvel [OPTIONS]", "--help", "--version", "--fullscreen", "--mute", "--data-home",
        "~/.local/share/korvel", "--scale N ", "(N from 1 to 16)", "KORVEL.SCO"}) {
    EXPECT_NE(help.Output.find(text), std::string::npos) << text << " in\n" << help.Output;
  }
  // No notation of the parser's: types and ranges in its brackets.
  for (const char* text : {":INT", "[1 - 16]", "TEXT"}) {
    EXPECT_EQ(help.Output.find(text), std::string::npos) << text << " in\n" << help.Output;
  }
  EXPECT_EQ(help.Errors, "");

  const Finished version = RunGame("--version");
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Output, "korvel 1.5.6\n");
  EXPECT_EQ(version.Errors, "");

  const Finished bad = RunGame("--windowed");
  EXPECT_EQ(bad.Status, 2);
  EXPECT_EQ(bad.Output, "");
  EXPECT_EQ(bad.Errors, "korvel: unknown option --windowed\nTry 'korvel --help' for the options.\n");
  const Finished scale = RunGame("--scale abc");
  EXPECT_EQ(scale.Status, 2);
  EXPECT_EQ(scale.Errors,
            "korvel: --scale needs a whole number from 1 to 16\nTry 'korvel --help' for the options.\n");
}

// Without a display the game cannot be played: its message, and a failure for whoever started it.
TEST(CommandLine, WithoutADisplayTheGameFailsWithItsMessage) {
  const Finished run = RunGame("");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output,
            "This program requires either EGA or VGA in order to operate correctly.\n"
            "You appear to be attempting to run it on a computer that has some other\n"
            "type of monitor.\n\n");
  EXPECT_EQ(run.Errors.rfind("korvel: no window: ", 0), 0u) << run.Errors;
  EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), 1) << run.Errors;
}

TEST(CommandLine, TheVersionIsTheOneTheTitleScreenShows) {
  const ScriptRun run = RunScript("");
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_EQ(ScreenTextAt(3, 50, 13), "Version 1.5.6");
  EXPECT_EQ(Parse({"--version"}).Output, "korvel " + ScreenTextAt(3, 58, 5) + "\n");
}

}  // namespace
