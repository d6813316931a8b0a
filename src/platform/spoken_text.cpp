// The screen's words for a screen reader: the characters the program printed, row by row, told once
// each when they appear, and the game's own sentences before them.
#include "platform/spoken_text.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

// On the graphics screen the panel's lines start at column 60; a row whose two columns before it are
// blank holds two lines, one over the board (a question, a score entry) and one in the panel.
constexpr int PanelStart = 59;  // 0-based

struct SpokenTextData {
  std::vector<std::string> Said;
  std::string Place;                            // the last place said since the last update
  std::vector<std::string> ToldRows[TextRows];  // the lines of each row as last told
  unsigned long KeysTold = 0;                   // KeysTaken() at the last update
};
SpokenTextData Spoken;

bool IsBlank(unsigned char character) {
  // Code page 437's 0 and 255 show as blanks, and a full block is the prompts' cursor, not a word.
  return character == ' ' || character == 0 || character == 255 || character == 219;
}

unsigned char CharacterAt(int row, int column) {
  if (Screen.Mode == GraphicsMode) return Screen.PrintedText[0][row][column];
  return Screen.Text[row][column].Character;
}

// The text of columns from..to-1 of a row (0-based), its runs of blanks made one, as UTF-8.
std::string Words(int row, int from, int to) {
  std::string words;
  bool blank = false;
  for (int column = from; column < to; ++column) {
    const unsigned char character = CharacterAt(row, column);
    if (IsBlank(character)) {
      blank = !words.empty();
      continue;
    }
    if (blank) words += ' ';
    blank = false;
    words += static_cast<char>(character);
  }
  return Cp437ToUtf8(words);
}

// The lines of one row (0-based).
std::vector<std::string> RowLines(int row) {
  std::vector<std::string> lines;
  const bool parted = Screen.Mode == GraphicsMode && IsBlank(CharacterAt(row, PanelStart - 1)) &&
                      IsBlank(CharacterAt(row, PanelStart - 2));
  for (std::string& line :
       parted ? std::vector<std::string>{Words(row, 0, PanelStart), Words(row, PanelStart, TextColumns)}
              : std::vector<std::string>{Words(row, 0, TextColumns)}) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

void Speak(std::string_view sentence) {
  // Nobody takes them where nobody listens: they would only pile up.
  if (!sentence.empty() && BackendTellsAloud()) Spoken.Said.push_back(Cp437ToUtf8(sentence));
}

void SpeakPlace(std::string_view sentence) {
  if (BackendTellsAloud()) Spoken.Place = Cp437ToUtf8(sentence);
}

SpokenUpdate TakeSpokenText() {
  SpokenUpdate update;
  update.Lines = std::move(Spoken.Said);
  Spoken.Said.clear();
  if (!Spoken.Place.empty()) update.Lines.push_back(std::move(Spoken.Place));
  Spoken.Place.clear();
  for (int row = 0; row < TextRows; ++row) {
    std::vector<std::string> lines = RowLines(row);
    if (lines == Spoken.ToldRows[row]) continue;
    // Of a changed row only its new lines: a question over the board leaves the panel line beside it.
    std::vector<std::string> before = Spoken.ToldRows[row];
    for (const std::string& line : lines) {
      const auto known = std::find(before.begin(), before.end(), line);
      if (known != before.end()) {
        before.erase(known);
      } else {
        update.Lines.push_back(line);
      }
    }
    Spoken.ToldRows[row] = std::move(lines);
  }
  const unsigned long keys = KeysTaken();
  update.AfterKey = keys != Spoken.KeysTold;
  // A key's answer begins with its first line: the screen shown during its tune may have none yet.
  if (!update.Lines.empty()) Spoken.KeysTold = keys;
  return update;
}

std::vector<std::string> ScreenLines() {
  std::vector<std::string> all;
  for (int row = 0; row < TextRows; ++row) {
    for (std::string& line : RowLines(row)) all.push_back(std::move(line));
  }
  return all;
}

void ResetSpokenText() {
  Spoken.Said.clear();
  Spoken.Place.clear();
  // The count of keys goes on: what the next run shows first answers the key that started it.
  for (auto& row : Spoken.ToldRows) row.clear();
}
