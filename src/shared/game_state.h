// The program-wide game variables and the colour constants.
#pragma once
#include <cstdint>
#include <string>

struct GameStateData {
  std::int16_t Difficulty;
  std::int16_t SoundOn;
  std::int16_t RevealMode;
  std::int16_t Quitting;
  std::int16_t FirstMaze;
  std::string ScoreFileName;
  std::string MergeFileName;
  std::int16_t Lives;
  std::int16_t ScoreOnDraw;
  std::int16_t LastGameWon;
  std::int16_t ScoresShown;
  std::int16_t CurrentLayer;
  std::int16_t DeepestLayer;
  std::int16_t Score;
  std::int16_t CursorRow, CursorColumn;
  std::int16_t PrevCursorRow, PrevCursorColumn;
  std::int16_t DiedThisMove;
  std::int16_t DeathRow, DeathColumn;
  // Not a game variable: true once EndGame has run for the game being played.
  bool GameEnded;
};
extern GameStateData GameState;

// Cell fill colours by CellState: Hidden, Open, MarkedLife, MarkedDeath, Visited.
inline constexpr std::int16_t StateColors[5] = {8, 9, 2, 4, 15};
inline constexpr std::int16_t BackgroundColor = 0;
inline constexpr std::int16_t CursorColor = 13;
inline constexpr std::int16_t HighestDifficulty = 9;

// Every variable back to its value before start-up (all 0, texts empty).
void ResetGameState();
