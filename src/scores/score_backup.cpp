// One generation of backup: each F10 and each F9 that finds its file replaces it, written like the score
// file itself (a temporary file renamed over the old one), so a failed write keeps the last backup.
#include "scores/score_backup.h"

#include "scores/score_file.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

std::string BackupFileName() { return GameState.ScoreFileName + ".bak"; }

bool BackUpScores() { return WriteScoreFile(BackupFileName(), ScoreTable.EntryCount, ScoreTable.Entries); }
