// Shared set-up for the score tests: a fresh table and state, and a temporary current directory.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "scores/score_file.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

// Runs the test inside a new empty directory, which is removed afterwards.
class InTempDirectory {
 public:
  InTempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-scores-XXXXXX").string();
    Path = ::mkdtemp(pattern.data());
    Previous = std::filesystem::current_path();
    std::filesystem::current_path(Path);
  }
  ~InTempDirectory() {
    std::filesystem::current_path(Previous);
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  std::filesystem::path Path;
  std::filesystem::path Previous;
};

inline void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lines joined with CR LF after each one.
inline std::string CrLfLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

inline std::string RepeatLine(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\r\n";
  return text;
}

// The game state and the table as at start-up, ScoreFileName "KORVEL.SCO".
inline void ResetScoresState() {
  ResetGameState();
  ResetScoreTable();
  GameState.ScoreFileName = "KORVEL.SCO";
}

// Fills entries 0.. with the given signed scores, named P0, P1, ... at difficulty 1.
inline void FillTable(std::initializer_list<int> scores) {
  ClearScores();
  for (const int score : scores) {
    const int i = ScoreTable.EntryCount++;
    ScoreTable.Entries[i] = {"P" + std::to_string(i), 1, static_cast<std::int16_t>(score), "01-02-2000"};
  }
}

// The worked example: Ace's win of 57 and Blue Jay's loss of 12, at Difficulty 3.
inline void SetWorkedExample() {
  ClearScores();
  GameState.Difficulty = 3;
  ScoreTable.Entries[0] = {"Ace", 3, -57, "03-14-1993"};
  ScoreTable.Entries[1] = {"Blue Jay", 2, 12, "03-15-1993"};
  ScoreTable.EntryCount = 2;
  ScoreTable.Losses[2] = 1;
  ScoreTable.High[2] = 12;
  ScoreTable.Wins[3] = 1;
  ScoreTable.High[3] = 57;
}

inline std::string WorkedExampleBytes() {
  return CrLfLines({"2,3", "\"Ace\",3,-57,\"03-14-1993\"", "\"Blue Jay\",2,12,\"03-15-1993\""}) +
         RepeatLine("\"\",-1,-1,\"\"", 20) + RepeatLine("0,0,0", 2) + CrLfLines({"0,1,12", "1,0,57"}) +
         RepeatLine("0,0,0", 22);
}

inline std::string EmptyTableBytes(int difficulty = 0) {
  return "0," + std::to_string(difficulty) + "\r\n" + RepeatLine("\"\",-1,-1,\"\"", 22) +
         RepeatLine("0,0,0", 26);
}
