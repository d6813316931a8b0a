// korvel-headless's options, read with CLI11.
#include "frontends/headless/headless_arguments.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

// Turns the command line into a filled HeadlessOptions and loads the whole key script into memory.
// CLI11 writes each given option straight into its field, so an option left out keeps the value
// the caller put there. The script then comes from the keys text, standard input or a file. The
// result is -1 when the options are ready, 0 with the help text in message, or 2 with the reason
// for a failure.
int ParseHeadlessArguments(int argc, const char* const* argv, HeadlessOptions& options,
                           std::string& message) {
  CLI::App app{"Runs the whole program on a virtual clock with keys from a script.", "korvel-headless"};
  std::string scriptFile, keys;
  app.add_option("--clock", options.ClockSeconds, "time of day at start, seconds since midnight (43200)");
  app.add_option("--date", options.Date, "today's date as MM-DD-YYYY (01-01-2000)");
  app.add_option("--dir", options.Directory, "the program's current directory: score files live there");
  app.add_flag("--no-graphics", options.NoGraphics, "the switch to the graphics mode fails");
  app.add_flag("--mark-shapes", options.MarkShapes, "marks show a ring (life) or a cross (death)");
  // Another word fails the parse, so it ends in the return of 2 before a script is read.
  app.add_option("--notice", options.Notice,
                 "the title page's platform lines: desktop, browser or touch (desktop)")
      ->check(CLI::IsMember({"desktop", "browser", "touch"}));
  app.add_option("--maze", options.MazeCode, "the first game's maze by its code, as the desktop's --maze");
  app.add_option("--sound-log", options.SoundLogFile, "every PlayMusic call and every note it produced");
  app.add_option("--wav", options.WavFile, "the speaker's output, 44100 Hz mono 16-bit");
  app.add_option("--end-shot", options.EndShotFile, "PNG of the screen when the run ends");
  app.add_option("--end-text", options.EndTextFile, "the 80 x 25 text screen when the run ends, UTF-8");
  app.add_option("--end-state", options.EndStateFile, "the state JSON when the run ends");
  app.add_option("--spoken", options.SpokenFile,
                 "what a screen reader is told, one line each, every key's answer after a line --");
  app.add_option("--replay", options.ReplayFile,
                 "play a record's game instead of keys: a record file, or last for the newest kept\n"
                 "in the --dir folder's KORVEL.REPLAYS; the script then places shot: and state:\n"
                 "directives with at:N, before the record's key N (from 0)")
      ->type_name("FILE|last");
  CLI::Option* keysOption = app.add_option("--keys", keys, "the script itself instead of a file");
  // Giving both sources is a parse error; otherwise the keys would silently win over the file
  // below.
  app.add_option("script", scriptFile, "the script file, or - for standard input")->excludes(keysOption);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it must be caught first, or asking for help would
    // return 2.
    message = app.help();
    return 0;
  } catch (const CLI::ParseError& failure) {
    message = failure.what();
    return 2;
  }
  // With neither source given the script is empty, which is not an error.
  if (!keys.empty() || scriptFile.empty()) {
    options.Script = keys;
  } else if (scriptFile == "-") {
    options.Script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    // Binary mode keeps the script's line endings as they are in the file.
    std::ifstream in(scriptFile, std::ios::binary);
    if (!in) {
      message = "cannot read the script '" + scriptFile + "'";
      return 2;
    }
    std::ostringstream text;
    // An empty file sets only the stream's fail state, and the script becomes empty.
    text << in.rdbuf();
    options.Script = text.str();
  }
  return -1;
}
