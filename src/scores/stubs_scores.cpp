// Placeholders for score operations not built yet; each moves to its own file when built.
#include "scores/score_file.h"
#include "scores/score_panel.h"
#include "scores/score_screen.h"
#include "scores/score_table.h"

ScoreTableData ScoreTable;

void ClearScores() {}
void LoadScores() {}
bool SaveScores() { return true; }
void ShowScorePanel() {}
void RecordGame() {}
void PrintPanelText(std::int16_t, std::string_view) {}
void ShowScoreScreen() {}
void DrawScoreSummary() {}
void DrawScoreList() {}
void ExportByName() {}
void MergeScores() {}
