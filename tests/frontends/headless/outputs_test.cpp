// What a headless run writes: screenshots, the text dump, the state JSON, the sound log and WAV.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <regex>

#include "frontends/headless/headless_runner.h"
#include "frontends/headless/screen_image.h"
#include "frontends/headless/sound_output.h"
#include "frontends/headless/state_json.h"
#include "game/program_reset.h"
#include "maze/maze_model.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace fs = std::filesystem;

namespace {

class OutputsTest : public ::testing::Test {
 protected:
  // The screen, game state and speaker are shared by the whole process, so they are reset before
  // each test. The script has no keys, so a test that waited for one would end in an exception
  // instead of hanging.
  void SetUp() override {
    ResetProgramState();
    UseScriptedKeys("");
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/korvel-outputs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(Dir_); }

  fs::path Dir_;
};

struct Png {
  png_uint_32 Width = 0, Height = 0;
  std::vector<std::uint8_t> Rgb;
  // Returns 0xRRGGBB from rows packed at three bytes a pixel: in a 640 wide image, (16, 14) starts
  // at byte (14 * 640 + 16) * 3 = 26928. There is no range check, so tests compare Width and
  // Height first.
  std::uint32_t At(int x, int y) const {
    const std::uint8_t* p = &Rgb[(static_cast<std::size_t>(y) * Width + x) * 3];
    return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
  }
};

Png ReadPng(const fs::path& file) {
  png_image image;
  // The simplified libpng interface needs a zeroed structure with its version set before the first
  // call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  Png png;
  // An unreadable file gives a size of 0 x 0, which the callers' size checks catch before At can
  // index an empty buffer.
  if (!png_image_begin_read_from_file(&image, file.c_str())) return png;
  // Here the format still describes the file itself; the assignment below replaces it with the one
  // wanted for reading. The buffer size is computed from that format, so it must come after.
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_COLOR, PNG_FORMAT_FLAG_COLOR);
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, 0u);
  image.format = PNG_FORMAT_RGB;
  png.Width = image.width;
  png.Height = image.height;
  png.Rgb.resize(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, png.Rgb.data(), 0, nullptr);
  return png;
}

TEST_F(OutputsTest, GraphicsShotIsPageZeroInEgaColours) {
  ASSERT_TRUE(SetScreenMode(GraphicsMode));
  // Row 10 gets one pixel of each colour, at x 0, 10 and so on up to 150.
  for (int color = 0; color < 16; ++color) Screen.Pages[0][10][color * 10] = static_cast<std::uint8_t>(color);
  Screen.Pages[1][0][0] = 12;  // page 1 is never shown
  ASSERT_TRUE(WriteScreenPng((Dir_ / "black.png").string()));
  SetTextColor(15, 1);  // colour 0 shown as blue
  ASSERT_TRUE(WriteScreenPng((Dir_ / "blue.png").string()));

  const Png black = ReadPng(Dir_ / "black.png"), blue = ReadPng(Dir_ / "blue.png");
  ASSERT_EQ(black.Width, 640u);
  ASSERT_EQ(black.Height, 350u);
  // Colour 6 breaks the pattern of the others: it is brown, AA5500, and not dark yellow.
  const std::uint32_t ega[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // Colour 0 is left out because it takes the background colour, which differs between the two
  // shots and is checked below.
  for (int color = 1; color < 16; ++color) {
    EXPECT_EQ(black.At(color * 10, 10), ega[color]) << color;
    EXPECT_EQ(blue.At(color * 10, 10), ega[color]) << color;
  }
  EXPECT_EQ(black.At(0, 0), 0x000000u);
  EXPECT_EQ(blue.At(0, 0), 0x0000AAu);
  EXPECT_EQ(blue.At(639, 349), 0x0000AAu);
}

TEST_F(OutputsTest, TextModeShotDrawsEachCellWithTheFont) {
  ASSERT_TRUE(SetScreenMode(TextMode));
  SetTextColor(14, 1);
  LocateCursor(2, 3);
  PrintText("\xdb ", false);  // a solid block and a space, yellow on blue
  ASSERT_TRUE(WriteScreenPng((Dir_ / "text.png").string()));
  const Png png = ReadPng(Dir_ / "text.png");
  ASSERT_EQ(png.Width, 640u);
  ASSERT_EQ(png.Height, 350u);
  // Row 2, column 3 covers x 16..23, y 14..27; the block fills its cell, the space shows the background.
  for (int y = 14; y < 28; ++y) {
    EXPECT_EQ(png.At(16, y), 0xFFFF55u) << y;
    EXPECT_EQ(png.At(23, y), 0xFFFF55u) << y;
    EXPECT_EQ(png.At(24, y), 0x0000AAu) << y;
  }
  EXPECT_EQ(png.At(15, 14), 0x000000u);

  const std::string text = TextScreenUtf8();
  std::vector<std::string> lines;
  // A line counts only when a newline ends it, so 25 lines also means that the last row has its
  // newline.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 25u);
  // Two spaces, the block and 77 spaces make the full 80 columns. The block is compared as UTF-8,
  // not as the single byte that was printed.
  EXPECT_EQ(lines[1], "  █" + std::string(77, ' '));
  EXPECT_EQ(lines[0], std::string(80, ' '));
}

TEST_F(OutputsTest, ScreenTextReadsPrintedCharactersBackFromPageZero) {
  ASSERT_TRUE(SetScreenMode(GraphicsMode));
  SetTextColor(12);
  LocateCursor(17, 60);
  PrintText("1 life left", false);
  SetTextColor(13);
  LocateCursor(24, 71);
  PrintText(" \xdb", false);
  // Rows are 14 pixels tall and columns 8 wide, both counted from 1, so y 73 and x 74 fall in row
  // 6, column 10. A cell that matches no character reads as a question mark.
  Screen.Pages[0][14 * 5 + 3][8 * 9 + 2] = 7;  // a stray pixel in row 6, column 10
  EXPECT_EQ(ScreenTextAt(17, 60, 12), "1 life left ");
  EXPECT_EQ(TextColorAt(17, 60), 12);
  // Column 61 is the space after the 1; a cell without ink reports colour 0.
  EXPECT_EQ(TextColorAt(17, 61), 0);
  EXPECT_EQ(ScreenTextAt(24, 71, 2), " \xdb");
  EXPECT_EQ(TextColorAt(24, 72), 13);
  EXPECT_EQ(ScreenTextAt(6, 9, 3), " ? ");
  EXPECT_EQ(ScreenTextAt(1, 79, 5), "  ");  // stops at column 80
}

TEST_F(OutputsTest, StateJsonHasTheAgreedShape) {
  GameState.Difficulty = 8;
  GameState.DeepestLayer = 4;
  GameState.Score = -12;
  GameState.ScoreFileName = "KORVEL.SCO";
  Maze.CellCode[4][12][11] = 37;
  Maze.CellState[0][1][2] = Visited;
  Maze.CellItem[3][5][6] = ShiftCell;
  Maze.CellCode[5][0][0] = 99;  // below DeepestLayer: not part of the maze
  Maze.LayerCensus[2][36] = 40;
  ScoreTable.EntryCount = 1;
  // Byte 0x81 is ü in code page 437 and must leave as UTF-8. The escape ends at the r only because
  // r is not a hex digit; a letter from a to f would be taken into it.
  ScoreTable.Entries[0] = {"J\x81rgen", 8, -250, "03-09-1991"};
  ScoreTable.Wins[8] = 2;
  ScoreTable.High[25] = 7;
  ASSERT_TRUE(SetScreenMode(GraphicsMode));
  LocateCursor(17, 60);

  const nlohmann::json state = StateJson();
  const char* gameKeys[] = {
      "Difficulty",    "SoundOn",  "RevealMode",  "Quitting",     "FirstMaze",     "ScoreFileName",
      "MergeFileName", "Lives",    "ScoreOnDraw", "LastGameWon",  "ScoresShown",   "CurrentLayer",
      "DeepestLayer",  "Score",    "CursorRow",   "CursorColumn", "PrevCursorRow", "PrevCursorColumn",
      "DiedThisMove",  "DeathRow", "DeathColumn"};
  for (const char* key : gameKeys) EXPECT_TRUE(state["GameState"].contains(key)) << key;
  // With the loop above, the equal count also rules out a key that is not in the list.
  EXPECT_EQ(state["GameState"].size(), std::size(gameKeys));
  EXPECT_EQ(state["GameState"]["Score"], -12);
  EXPECT_EQ(state["GameState"]["ScoreFileName"], "KORVEL.SCO");

  for (const char* grid : {"CellCode", "CellState", "CellItem"}) {
    const nlohmann::json& layers = state["Maze"][grid];
    // DeepestLayer is 4, so layers 0 to 4 are written and the 99 put in layer 5 must not appear.
    ASSERT_EQ(layers.size(), 5u) << grid;
    for (const auto& layer : layers) {
      ASSERT_EQ(layer.size(), 13u);
      for (const auto& row : layer) EXPECT_EQ(row.size(), 13u);
    }
  }
  EXPECT_EQ(state["Maze"]["CellCode"][4][12][11], 37);
  // Cell states and items are written as plain numbers, so renumbering Visited or ShiftCell
  // changes the format for whoever reads these files.
  EXPECT_EQ(state["Maze"]["CellState"][0][1][2], 4);
  EXPECT_EQ(state["Maze"]["CellItem"][3][5][6], 2);
  ASSERT_EQ(state["Maze"]["LayerCensus"].size(), 5u);
  EXPECT_EQ(state["Maze"]["LayerCensus"][2].size(), 37u);
  EXPECT_EQ(state["Maze"]["LayerCensus"][2][36], 40);

  const nlohmann::json& scores = state["ScoreTable"];
  EXPECT_EQ(scores["EntryCount"], 1);
  // The table is written at its full length whatever EntryCount says, and unused entries have an
  // empty name.
  ASSERT_EQ(scores["Entries"].size(), 22u);
  EXPECT_EQ(scores["Entries"][0],
            (nlohmann::json{{"name", "Jürgen"}, {"difficulty", 8}, {"score", -250}, {"date", "03-09-1991"}}));
  EXPECT_EQ(scores["Entries"][21]["name"], "");
  for (const char* counter : {"Wins", "Losses", "High"}) EXPECT_EQ(scores[counter].size(), 26u) << counter;
  EXPECT_EQ(scores["Wins"][8], 2);
  EXPECT_EQ(scores["High"][25], 7);

  EXPECT_EQ(state["Screen"], (nlohmann::json{{"Mode", "graphics"}, {"TextRow", 17}, {"TextColumn", 60}}));
  EXPECT_EQ(state["Speaker"], (nlohmann::json{{"QueuedNotes", 0}}));
  // The sections are GameState, Maze, ScoreTable, Screen and Speaker; a new one has to be added
  // here too.
  EXPECT_EQ(state.size(), 5u);

  ASSERT_TRUE(WriteStateJson((Dir_ / "state.json").string()));
  EXPECT_EQ(nlohmann::json::parse(ReadWholeFile(Dir_ / "state.json")), state);
}

TEST_F(OutputsTest, SoundLogListsEachTuneAndItsNotes) {
  HeadlessBackend& backend = UseScriptedKeys("");
  backend.SleepUntil(0.25);
  // At T120 a quarter note lasts 500 ms, of which normal style sounds 7/8: 437.5 ms of tone and
  // 62.5 ms of gap. P8 is a rest of 250 ms, logged with frequency 0.
  PlayMusic("MBT120L4O2CP8");
  // The background tune returned at once, so this one is also stamped 250 ms. ML plays the note
  // for its full length and leaves no gap.
  PlayMusic("MFMLO3A");
  const std::string log = SoundLog(backend.Tunes());
  // The log cuts frequencies to whole hertz, and so does the cast. The first argument counts
  // semitones from C, so 9 is A.
  const std::string c2 = std::to_string(static_cast<int>(NoteHz(0, 2)));
  const std::string a3 = std::to_string(static_cast<int>(NoteHz(9, 3)));
  EXPECT_EQ(log,
            "play bg 250.000 \"MBT120L4O2CP8\"\n"
            "note " +
                c2 +
                " 437.500 62.500\n"
                "note 0 0.000 250.000\n"
                "play fg 250.000 \"MFMLO3A\"\n"
                "note " +
                a3 + " 500.000 0.000\n");
}

TEST_F(OutputsTest, WavHoldsTheTimelineAt44100HzMono16Bit) {
  // The note starts at 0.5 s, sounds for 0.25 s and is silent for 0.25 s, so it ends at 1.0 s, or
  // sample 44100.
  const std::vector<TuneRecord> tunes = {{0.5, false, "", {{0.5, 440, 0.25, 0.25}}}};
  // The run went on past the last note: the file lasts as long as the run.
  const std::vector<std::int16_t> samples = RenderTunes(tunes, 2.0);
  ASSERT_EQ(samples.size(), 88200u);
  const auto loud = [&](std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
  };
  // The note begins at sample 22050, and the ranges keep clear of its edges. After it the filters
  // may still ring a little, so a small level is allowed there.
  EXPECT_EQ(loud(0, 22000), 0);  // silence until the note starts at 0.5 s
  EXPECT_GT(loud(22100, 33000), 8000);
  EXPECT_LT(loud(35000, 88200), 200);  // and after it
  // A note that ends after the run ends still plays to its end.
  EXPECT_EQ(RenderTunes(tunes, 0.1).size(), 44100u);
  // The file written block by block holds exactly these samples behind its header.
  ASSERT_TRUE(WriteTunesWav((Dir_ / "run.wav").string(), tunes, 2.0));
  const std::vector<std::uint8_t> whole = WavBytes(samples, WavSampleRate);
  EXPECT_EQ(ReadWholeFile(Dir_ / "run.wav"), std::string(whole.begin(), whole.end()));

  // Three samples take 6 bytes, and the RIFF size is 36 + 6 = 42. Numbers are little-endian: 44 AC
  // is 44100, 88 58 01 is 88200 bytes a second, and -2 is stored as FE FF.
  const std::vector<std::uint8_t> wav = WavBytes({1, -2, 32767}, 44100);
  const std::vector<std::uint8_t> expected = {
      'R', 'I', 'F', 'F', 42,  0,   0, 0,    'W',  'A', 'V', 'E',  'f',  'm',  't',  ' ', 16,
      0,   0,   0,   1,   0,   1,   0, 0x44, 0xAC, 0,   0,   0x88, 0x58, 1,    0,    2,   0,
      16,  0,   'd', 'a', 't', 'a', 6, 0,    0,    0,   1,   0,    0xFE, 0xFF, 0xFF, 0x7F};
  EXPECT_EQ(wav, expected);
}

}  // namespace
