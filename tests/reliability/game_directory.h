// A directory for whole runs of korvel-headless: the program's own directory (its score files) and
// one beside it for shots, state files and output, so that the program's directory holds only what
// the game itself put there.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "reliability/program_run.h"

class GameDirectory {
 public:
  GameDirectory();

  // Runs the whole game with the script and --end-state end.json; as nobody when root must not
  // be the one that runs it. Every file of the program's directory but `keepOwner` then becomes
  // nobody's, as a player's own files are.
  ProgramRun RunGame(const std::string& script, bool asNobody = false, const std::string& keepOwner = "");
  // True when the last run was to be unprivileged and could not be.
  bool CouldNotDropPrivileges() const { return cannotDrop_; }

  // A path in the output directory, for shot: and state: directives.
  std::string Out(const std::string& name) const { return (Outputs / name).string(); }
  // A state file the last runs wrote (null JSON when there is none).
  nlohmann::json State(const std::string& name) const;
  // The characters at a row and column of a shot the runs took ("(no shot)" when there is none).
  std::string ShotText(const std::string& name, int row, int column, int length) const;
  // The names in the program's directory, but the folder lock every run leaves there (FolderLockFile)
  // and the folder of the finished games kept to be watched again (ReplayFolderName).
  std::vector<std::string> GameFiles() const;

  ScratchDirectory Scratch;
  std::filesystem::path Game;     // the program's directory (--dir)
  std::filesystem::path Outputs;  // shots, states

 private:
  bool cannotDrop_ = false;
};

// The empty file a game holds its folder's lock on; it stays when the game ends.
inline constexpr const char* FolderLockFile = "KORVEL.SCO.lock";

// The title's three pages.
inline constexpr const char* TitlePages = "Space Space Space ";
