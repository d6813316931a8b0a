// The kept games' list. Columns of a fixed width, so that the lines read as a table and a script can
// cut them at the two spaces between fields; the file comes first, as --replay takes it.
#include "game/replay_list.h"

#include <cstdio>

#include "game/replay_file.h"
#include "maze/maze_code.h"
#include "platform/replay_folder.h"

const char* OutcomeWord(GameOutcome outcome) {
  switch (outcome) {
    case GameOutcome::Won:
      return "won";
    case GameOutcome::Lost:
      return "lost";
    case GameOutcome::Quit:
      return "quit";
    case GameOutcome::Unfinished:
      break;
  }
  return "unfinished";
}

std::string ReplayListLine(const std::string& path, const GameRecord& record) {
  char fields[96];
  std::snprintf(fields, sizeof fields, "  %-10.10s  difficulty %d  %-10s  score %5d", record.Date.c_str(),
                record.Difficulty, OutcomeWord(record.Outcome), record.Score);
  // The maze's code last: it is as long as the generator's position needs.
  return path + fields + "  maze " + MazeCodeOf(record.Difficulty, record.Start);
}

std::string UnreadableReplayLine(const std::string& path) {
  return path + "  (not a game's record that can be read)";
}

std::string ReplayListing() {
  std::string listing;
  for (const std::string& path : KeptReplays()) {
    GameRecord record;
    std::string read, error;
    listing +=
        LoadReplay(path, record, read, error) ? ReplayListLine(path, record) : UnreadableReplayLine(path);
    listing += "\n";
  }
  return listing;
}
