// Whole runs of korvel-headless in a directory of their own.
#include "reliability/game_directory.h"

#include <unistd.h>

#include "platform/replay_folder.h"
#include "support/headless_run.h"
#include "support/screen_text.h"
#include "support/shot_pixels.h"

namespace fs = std::filesystem;

// Gives each test a scratch directory with two sibling folders, one the program runs in and one
// for what the test asks it to write. RunGame blocks until the program ends, and the readers then
// look at what is on disk, so they come after it.
GameDirectory::GameDirectory() {
  Game = Scratch.Path / "game";
  Outputs = Scratch.Path / "out";
  fs::create_directory(Game);
  fs::create_directory(Outputs);
  // An unprivileged run must reach both directories.
  for (const fs::path& path : {Scratch.Path, Game, Outputs}) fs::permissions(path, fs::perms::all);
}

ProgramRun GameDirectory::RunGame(const std::string& script, bool asNobody, const std::string& keepOwner) {
  ProgramOptions options;
  // Without root there is nobody to switch to, so the request becomes a plain run and cannotDrop_
  // ends up false.
  options.AsNobody = asNobody && RunningAsRoot();
  if (options.AsNobody) {
    for (const std::string& name : DirectoryNames(Game))
      if (name != keepOwner) ::chown((Game / name).c_str(), NobodyId, NobodyId);
  }
  ProgramRun run =
      RunProgramToEnd(KORVEL_HEADLESS_PATH,
                      {"--dir", Game.string(), "--end-state", Out("end.json"), "--keys", script}, options);
  // Set afresh by each run, so it must be asked before the next one.
  cannotDrop_ = options.AsNobody && (run.ExitStatus == 126 || run.ExitStatus == 127);
  return run;
}

std::vector<std::string> GameDirectory::GameFiles() const {
  std::vector<std::string> names = DirectoryNames(Game);
  std::erase(names, std::string(FolderLockFile));
  std::erase(names, std::string(ReplayFolderName));
  return names;
}

nlohmann::json GameDirectory::State(const std::string& name) const {
  // The false turns exceptions off: text that does not parse comes back as a discarded value.
  return nlohmann::json::parse(FileBytes(Outputs / name), nullptr, false);
}

std::string GameDirectory::ShotText(const std::string& name, int row, int column, int length) const {
  // The text returned here names the missing shot, so a failed comparison shows the cause.
  if (!ShowShotOnPage(Out(name), 0)) return "(no shot " + name + ")";
  return ScreenTextAt(row, column, length);
}
