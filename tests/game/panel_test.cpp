// The right-hand panel at its rows, columns and colours, and the start of a game.
#include "game/panel.h"

#include <string>

#include "loop_fixture.h"
#include "platform/draw.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "support/screen_text.h"

namespace {

using PanelTest = LoopTest;

struct PanelRow {
  int row;
  std::string text;
  int color;  // of the first character
};

// Compares as many characters as text is long, so spaces at the end of an expected line prove that
// a longer old line was overwritten. The colour is read at the first character that shows: "  (0
// to 9 sets)" gives shown = 2, hence column 62. An all-space row has no such character, so its
// color value is not compared.
void ExpectRows(const std::vector<PanelRow>& rows) {
  for (const PanelRow& line : rows) {
    SCOPED_TRACE(::testing::Message() << "row " << line.row);
    EXPECT_EQ(ScreenTextAt(line.row, 60, static_cast<int>(line.text.size())), line.text);
    const std::size_t shown = line.text.find_first_not_of(' ');
    if (shown != std::string::npos) {
      EXPECT_EQ(TextColorAt(line.row, 60 + static_cast<int>(shown)), line.color);
    }
  }
}

TEST_F(PanelTest, TheFixedLinesOfANewGame) {
  for (const int entries : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << entries << " entries");
    SetUp();
    ScoreTable.EntryCount = static_cast<std::int16_t>(entries);
    GameState.Difficulty = 8;
    // What the last game left: layer lines, an ending frame, a prompt, and rows nobody writes.
    for (const int row : {7, 8, 11, 23, 24}) {
      LocateCursor(static_cast<std::int16_t>(row), 60);
      PrintText("XXXXXXXXXXXXXXXXXXXXX", false);
    }
    // Column 60 starts at pixel (60 - 1) * 8 = 472 and 21 columns of 8 pixels end at 639, so the
    // box has the panel's full width. The two single pixels lie outside the blanked area and must
    // survive.
    FillBox(472, 168, 639, 209, 12);
    SetPixel(472, 166, 12);
    SetPixel(600, 211, 12);

    ShowPanel();

    // Row 4 depends on EntryCount: without entries it is 21 spaces instead of the F4 line. Row 11
    // still expects its X characters, because ShowPanel must leave that row alone.
    ExpectRows({
        {2, "F2 to turn sound off", 7},
        {3, "F3 to quit", 7},
        {4, entries > 0 ? "F4 for scores        " : std::string(21, ' '), 7},
        {5, "F5 to guess life", 2},
        {6, "F6 to guess death", 4},
        {7, std::string(21, ' '), 0},
        {8, std::string(21, ' '), 0},
        {9, "Difficulty now 8", 15},
        {10, "  (0 to 9 sets)", 15},
        {11, "XXXXXXXXXXXXXXXXXXXXX", 15},
        {13, "Arrows to move cursor", 7},
        {14, "Enter to select cell ", 7},
        {15, std::string(21, ' '), 0},
        {23, std::string(21, ' '), 0},
        {24, std::string(21, ' '), 0},
    });
    // The message area is blanked with one pixel row above and below, no further.
    EXPECT_EQ(GetPixel(472, 167), 0);
    EXPECT_EQ(GetPixel(639, 210), 0);
    EXPECT_EQ(GetPixel(472, 166), 12);
    EXPECT_EQ(GetPixel(600, 211), 12);
  }
}

TEST_F(PanelTest, TheTurnRefreshOnAOneLayerMaze) {
  // ShowStatus changes state as well as drawing: it clears this flag, and it raises a score below
  // zero to 0 in GameState itself, not just in the printed line.
  GameState.DiedThisMove = 1;
  GameState.Lives = 2;
  GameState.Score = -5;
  PutCursor(4, 7);
  DrawLayer(0);

  ShowStatus();

  ExpectRows({
      {1, "F1 for help  ", 7},
      {7, std::string(21, ' '), 0},
      {17, "2 lives left         ", 15},
      {19, "Your score is 0 ", 15},
  });
  EXPECT_EQ(GameState.DiedThisMove, 0);
  EXPECT_EQ(GameState.Score, 0);
  EXPECT_EQ(Screen.Foreground, 15);
  // The cursor in three magenta lines; the goal marker's yellow edge with the cell's fill inside.
  for (const int inset : {0, 1, 2}) EXPECT_EQ(GetPixel(35 * 7 + 10, 26 * 4 + inset), CursorColor);
  // Cell (12, 12) has its corner at pixel (420, 312). The edge is read at (430, 312) and the fill
  // one row below, so the marker's line is one pixel thick.
  EXPECT_EQ(GetPixel(35 * 12 + 10, 26 * 12), 14);
  EXPECT_EQ(GetPixel(35 * 12 + 10, 26 * 12 + 1), StateColors[Open]);
}

TEST_F(PanelTest, TheTurnRefreshOfALayeredMaze) {
  struct Case {
    std::int16_t layer;
    const char* layerLine;
    bool goalMarker;
  };
  // Layers count from 0 in GameState and from 1 on the panel: layer 3 with DeepestLayer 4 reads
  // 4/5. Both key lines stay on the first and last layers too, while the goal marker shows only on
  // the deepest.
  for (const Case c : {Case{0, "F7 to go up (1/5)", false}, Case{3, "F7 to go up (4/5)", false},
                       Case{4, "F7 to go up (5/5)", true}}) {
    SCOPED_TRACE(c.layer);
    SetUp();
    GameState.Difficulty = 8;
    GameState.DeepestLayer = 4;
    GameState.CurrentLayer = c.layer;
    GameState.RevealMode = 1;
    DrawLayer(c.layer);

    ShowStatus();

    ExpectRows({{1, "F1 for help *", 7}, {7, c.layerLine, 7}, {8, "F8 to go down", 7}});
    EXPECT_EQ(GetPixel(35 * 12 + 10, 26 * 12), c.goalMarker ? 14 : 0);
  }
}

// One life is the special case, with its own wording and colour 12. Each text is padded to 21
// characters, so it covers all the X characters printed before it.
TEST_F(PanelTest, TheLivesLine) {
  struct Case {
    std::int16_t lives;
    const char* text;
    int color;
  };
  for (const Case c : {Case{1, "1 life left          ", 12}, Case{2, "2 lives left         ", 15},
                       Case{12, "12 lives left        ", 15}, Case{37, "37 lives left        ", 15}}) {
    SCOPED_TRACE(c.lives);
    LocateCursor(17, 60);
    PrintText("XXXXXXXXXXXXXXXXXXXXX", false);
    GameState.Lives = c.lives;
    ShowLivesLine();
    ExpectRows({{17, c.text, c.color}});
    // Colour 12 must not carry over into later text, and the text position has to move on from row
    // 17 to 18.
    EXPECT_EQ(Screen.Foreground, 15);
    EXPECT_EQ(TextRow(), 18);
  }
}

// A new game resets what belongs to one game and keeps what belongs to the run.
TEST_F(PanelTest, StartGameResetsTheGameAndDrawsBoardAndPanel) {
  GameState.Difficulty = 2;
  GameState.FirstMaze = 0;
  GameState.Lives = 0;
  GameState.Score = 99;
  GameState.ScoreOnDraw = 0;
  GameState.LastGameWon = 1;
  GameState.ScoresShown = 1;
  GameState.GameEnded = true;
  GameState.RevealMode = 1;
  GameState.SoundOn = 0;
  GameState.PrevCursorRow = 7;
  GameState.DeathRow = 8;
  PutCursor(5, 5);
  SeedRandom(1234.5);

  StartGame();

  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.Score, 0);
  EXPECT_EQ(GameState.ScoreOnDraw, 1);
  EXPECT_EQ(GameState.LastGameWon, 0);
  EXPECT_EQ(GameState.ScoresShown, 0);
  EXPECT_FALSE(GameState.GameEnded);
  EXPECT_EQ(GameState.CursorRow, 0);
  EXPECT_EQ(GameState.CursorColumn, 0);
  EXPECT_EQ(GameState.CurrentLayer, 0);
  EXPECT_EQ(GameState.DeepestLayer, 0);
  EXPECT_EQ(GameState.RevealMode, 1);
  EXPECT_EQ(GameState.SoundOn, 0);
  EXPECT_EQ(GameState.Difficulty, 2);
  EXPECT_EQ(GameState.PrevCursorRow, 7);
  EXPECT_EQ(GameState.DeathRow, 8);
  EXPECT_EQ(Maze.CellState[0][0][0], Visited);
  EXPECT_EQ(CellFill(0, 0), StateColors[Visited]);
  // 13 columns of 35 pixels end at x = 455 and 13 rows of 26 at y = 338, so these points lie on
  // the frame's right and bottom lines.
  EXPECT_EQ(GetPixel(455, 100), 14);
  EXPECT_EQ(GetPixel(100, 338), 14);
  // The F2 line names what the key would do next, so SoundOn 0 reads "on"; its trailing space
  // covers the last letter of "off".
  ExpectRows({{2, "F2 to turn sound on ", 7}, {9, "Difficulty now 2", 15}, {13, "Arrows to move cursor", 7}});
  EXPECT_EQ(Screen.Foreground, 15);
}

TEST_F(PanelTest, StartGameOnALayeredMazeBeginsOnTheStartLayer) {
  GameState.Difficulty = 9;
  SeedRandom(77);
  StartGame();
  EXPECT_EQ(GameState.DeepestLayer, 6);
  EXPECT_EQ(Maze.CellState[GameState.CurrentLayer][0][0], Visited);
  EXPECT_EQ(GameState.Score, 0);
  // ShowPanel leaves row 7 blank, so the layer line needs this call. DeepestLayer 6 means seven
  // layers: a CurrentLayer of 2 would read 3/7.
  ShowStatus();
  ExpectRows({{7, "F7 to go up (" + std::to_string(GameState.CurrentLayer + 1) + "/7)", 7}});
}

}  // namespace
