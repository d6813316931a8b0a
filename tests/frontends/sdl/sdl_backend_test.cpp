// The SDL backend in this process, on SDL's dummy display and audio drivers: what the window shows,
// which key strings typed keys become, the close request, waits and the sound that reaches the card.
#include "frontends/sdl/sdl_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "game/program_reset.h"
#include "platform/draw.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace {

// Builds the two-character string of an extended key: a NUL, then the scan code. The NUL has to
// come from the fill constructor, because a literal that begins with one would be read as an empty
// string.
KeyString Extended(unsigned char scan) { return KeyString(1, '\0') + static_cast<char>(scan); }

// Each test starts from a reset program with no backend, and most call Start to make one. Events
// are then pushed into SDL's own queue, so they reach the backend the way real input does, and the
// results are read back from the key queue, the window or a file.
class SdlBackendTest : public ::testing::Test {
 protected:
  // The driver names must be in the environment before SdlBackend is constructed. They are set
  // again for each test because the environment outlives a test: the audio test changes
  // SDL_AUDIODRIVER to another driver.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ResetProgramState();
    SetCloseHandler(nullptr);
  }
  // SetBackend holds a plain pointer to an object that backend_ owns, so the pointer is withdrawn
  // before the object is destroyed.
  void TearDown() override {
    SetBackend(nullptr);
    backend_.reset();
    ResetScreen();
  }
  // The backend is installed before the graphics mode is set, so that the mode change happens with
  // this backend in place.
  void Start(const SdlOptions& options = {}) {
    backend_ = std::make_unique<SdlBackend>(options);
    SetBackend(backend_.get());
    ASSERT_TRUE(SetScreenMode(GraphicsMode));
  }
  // The colour the window shows at (x, y), as 0xRRGGBB.
  std::uint32_t ShownPixel(int x, int y) {
    // One ARGB8888 pixel takes four bytes, which is also the pitch handed over. The mask then
    // drops the alpha byte, so 0xFF0000AA is compared as 0x0000AA. The position counts output
    // pixels, not picture rows.
    std::uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(backend_->Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
    return pixel & 0xFFFFFF;
  }
  // Queues the press alone. SDL sends typed characters as a separate text event, so a test that
  // wants both has to call PushText as well.
  static void PushKey(SDL_Scancode scancode, Uint16 modifiers = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  }
  static void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short of the array, so the text stays
    // NUL-terminated; longer text would be cut.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
  }
  // Empties the key queue, oldest key first. It does not call CollectInput, so the pushed events
  // must have been collected before.
  static std::vector<KeyString> TakeKeys() {
    std::vector<KeyString> keys;
    while (WaitingKeys() > 0) keys.push_back(ReadKey());
    return keys;
  }
  std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlBackendTest, OpensAResizableKorvelWindowOnTheSoftwareRenderer) {
  Start();
  SDL_Window* window = backend_->Window();
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "KORVEL");
  const Uint32 flags = SDL_GetWindowFlags(window);
  EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0u);
  EXPECT_NE(flags & SDL_WINDOW_ALLOW_HIGHDPI, 0u);
  // A software renderer needs no OpenGL window, so that flag must stay clear.
  EXPECT_EQ(flags & SDL_WINDOW_OPENGL, 0u);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(backend_->Renderer(), &info), 0);
  EXPECT_STREQ(info.name, "software");
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // Checks the 4:3 shape without fixing a size: 640 x 480 gives 1920 on both sides.
  EXPECT_EQ(width * 3, height * 4);

  // The text mode keeps the window, showing the text screen, until the run closes it.
  SetScreenMode(TextMode);
  // The same pointer shows that the window was kept, not closed and opened again.
  ASSERT_EQ(backend_->Window(), window);
  SetTextColor(15, 1);
  ClearScreen();
  backend_->Present();
  // The cleared text screen holds blanks, so the centre shows the background, colour 1.
  EXPECT_EQ(ShownPixel(width / 2, height / 2), 0x0000AAu);
  backend_->CloseWindow();
  EXPECT_EQ(backend_->Window(), nullptr);
}

TEST_F(SdlBackendTest, PresentShowsPageZeroInEgaColoursAndTheChosenColourZero) {
  Start(SdlOptions{false, true, 1});
  // Sixteen bars of 40 columns fill the 640 columns: colour 0 covers 0 to 39 and colour 15 covers
  // 600 to 639. The samples below are taken 20 columns into each bar, well away from its edges.
  for (int color = 0; color < 16; ++color)
    FillBox(40 * color, 0, 40 * color + 39, 99, static_cast<std::int16_t>(color));
  backend_->Present();
  const std::uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // Picture row 50 is output row 68 at 640 x 480.
  for (int color = 0; color < 16; ++color)
    EXPECT_EQ(ShownPixel(40 * color + 20, 68), expected[color]) << color;
  // Output row 300 is about picture row 218, below the bars that end at row 99, so this is
  // untouched background.
  EXPECT_EQ(ShownPixel(320, 300), 0x000000u);
  SetTextColor(15, 1);
  backend_->Present();
  // Nothing was drawn again since the first Present, yet both the background and the bar filled
  // with colour 0 turn blue. Colour zero is therefore looked up when the page is shown, not when
  // it is drawn.
  EXPECT_EQ(ShownPixel(320, 300), 0x0000AAu);
  EXPECT_EQ(ShownPixel(20, 68), 0x0000AAu);
}

TEST_F(SdlBackendTest, TypedKeysBecomeKeyStringsInTheOrderTyped) {
  Start(SdlOptions{false, true, 1});
  // One run of input events and the key strings that must come out of it, in order.
  struct Case {
    const char* Name;
    std::vector<SDL_Scancode> Presses;
    std::vector<const char*> Texts;  // typed after the presses
    std::vector<KeyString> Expected;
  };
  // With NumLock on, a keypad key sends a press and also a text event, and just one of the two may
  // count. Keypad 7 gives its scan code and its "7" is swallowed, but when the main 8 key follows
  // keypad 8, the "8" belongs to the later press and stays. The two glyphs of the control-range
  // case have the code page numbers 13 and 10, which would read as Enter and line feed if they
  // were let through.
  const Case cases[] = {
      {"keypad 7 with NumLock types no digit", {SDL_SCANCODE_KP_7}, {"7"}, {Extended(71)}},
      {"keypad 5 does nothing", {SDL_SCANCODE_KP_5}, {"5"}, {}},
      {"keypad decimal point is Del", {SDL_SCANCODE_KP_PERIOD}, {","}, {Extended(83)}},
      {"keypad plus types its character", {SDL_SCANCODE_KP_PLUS}, {"+"}, {"+"}},
      {"a digit after a keypad key is kept", {SDL_SCANCODE_KP_8, SDL_SCANCODE_8}, {"8"}, {Extended(72), "8"}},
      {"letters as typed", {SDL_SCANCODE_A}, {"a", "Z"}, {"a", "Z"}},
      {"accented letters in code page 437", {}, {"\xC3\xA9\xC3\x84"}, {"\x82", "\x8E"}},
      {"characters outside the code page are dropped",
       {},
       {"\xE2\x82\xAC"
        "b"},
       {"b"}},
      {"control-range glyphs never become control keys", {}, {"\xE2\x99\xAA\xE2\x97\x99"}, {}},
      {"Enter, Backspace and Esc",
       {SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_ESCAPE},
       {},
       {"\r", "\b", "\x1b"}},
  };
  for (const Case& c : cases) {
    // Keys left over from a failed case would otherwise show up in the next one.
    ClearKeyQueue();
    for (const SDL_Scancode scancode : c.Presses) PushKey(scancode, KMOD_NUM);
    for (const char* text : c.Texts) PushText(text);
    backend_->CollectInput(false, 0);
    EXPECT_EQ(TakeKeys(), c.Expected) << c.Name;
  }
  ClearKeyQueue();
  PushKey(SDL_SCANCODE_F12, KMOD_LCTRL);
  // No CollectInput comes first here: WaitKey fetches the pending press itself.
  EXPECT_EQ(WaitKey(), Extended(138));
}

TEST_F(SdlBackendTest, AltEnterSwitchesFullScreenAndIsNoKey) {
  Start(SdlOptions{false, true, 1});
  PushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
  backend_->CollectInput(false, 0);
  EXPECT_EQ(WaitingKeys(), 0);
  // The desktop flag includes the plain full-screen bit, so this is nonzero in either kind of full
  // screen, and the check of the plain bit below is enough to show that both are off.
  EXPECT_NE(SDL_GetWindowFlags(backend_->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  // Switching back with the other Enter and the other Alt covers both of each in one round trip.
  PushKey(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
  backend_->CollectInput(false, 0);
  EXPECT_EQ(SDL_GetWindowFlags(backend_->Window()) & SDL_WINDOW_FULLSCREEN, 0u);
  EXPECT_EQ(WaitingKeys(), 0);
}

// The presses the backend reported, read the way the game reads them.
std::vector<PointerPress> PressesRead;
// Returns no key strings, so a press does not end the wait and WaitKey goes on to the next event.
// As a plain function it can capture nothing, hence the list outside it, which a test clears
// before each wait.
std::vector<KeyString> NotePress(const PointerPress& press) {
  PressesRead.push_back(press);
  return {};
}

TEST_F(SdlBackendTest, ButtonsAndTheWheelArriveAsPressesInScreenPixels) {
  Start(SdlOptions{false, true, 1});  // 640 x 480: a picture row is 480/350 window rows
  const auto pushButton = [](Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  };
  // A positive turn is away from the user, which the game sees as WheelUp.
  const auto pushWheel = [](int turned, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = turned;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    SDL_PushEvent(&event);
  };
  pushButton(SDL_BUTTON_LEFT, 52, 18);
  pushButton(SDL_BUTTON_RIGHT, 0, 0);
  pushButton(SDL_BUTTON_MIDDLE, 639, 479);
  pushButton(SDL_BUTTON_X1, 100, 100);  // no button of the game's
  pushWheel(1, 320, 240);
  // Two notches in one event still arrive as a single WheelDown press.
  pushWheel(-2, 10, 470);
  // The key comes last in the queue, so WaitKey returns after the presses before it have been
  // handed to NotePress.
  PushText("k");
  PressesRead.clear();
  EXPECT_EQ(WaitKey(NotePress), "k");
  // Columns match one to one; rows are scaled by 350/480. Row 18 gives 13.1 and arrives as 13,
  // while row 470 gives 342.7 and arrives as 343, so simply cutting off the fraction would not do.
  const struct {
    int X, Y;
    PointerButton Button;
  } expected[] = {{52, 13, PointerButton::Left},
                  {0, 0, PointerButton::Right},
                  {639, 349, PointerButton::Middle},
                  {320, 175, PointerButton::WheelUp},
                  {10, 343, PointerButton::WheelDown}};
  // Six events went in and five presses come out, as the extra button is dropped. The count must
  // hold before the loop uses it to index expected.
  ASSERT_EQ(PressesRead.size(), std::size(expected));
  for (std::size_t i = 0; i < PressesRead.size(); ++i) {
    EXPECT_EQ(PressesRead[i].X, expected[i].X) << i;
    EXPECT_EQ(PressesRead[i].Y, expected[i].Y) << i;
    EXPECT_EQ(PressesRead[i].Button, expected[i].Button) << i;
    EXPECT_FALSE(PressesRead[i].Shift) << i;
  }

  // With Shift held (as SDL knows it when the press is read); and beside the picture of a wider window
  // nothing is pressed.
  SDL_SetModState(KMOD_LSHIFT);
  pushButton(SDL_BUTTON_RIGHT, 320, 240);
  PushText("k");
  PressesRead.clear();
  EXPECT_EQ(WaitKey(NotePress), "k");
  // The modifier state belongs to SDL as a whole, not to the backend. It is put back before the
  // assertions, so that a failing one cannot leave Shift held for later tests.
  SDL_SetModState(KMOD_NONE);
  ASSERT_EQ(PressesRead.size(), 1u);
  EXPECT_TRUE(PressesRead[0].Shift);
  EXPECT_EQ(PressesRead[0].Button, PointerButton::Right);

  // At 480 rows a 4:3 picture is 640 wide, which leaves (1000 - 640) / 2 = 180 columns on either
  // side. Column 180 of the window is thus column 0 of the picture.
  SDL_SetWindowSize(backend_->Window(), 1000, 480);
  backend_->Present();
  pushButton(SDL_BUTTON_LEFT, 100, 100);  // the bar left of the picture (x 180 to 819)
  pushButton(SDL_BUTTON_LEFT, 180, 0);    // the picture's first column
  PushText("k");
  PressesRead.clear();
  EXPECT_EQ(WaitKey(NotePress), "k");
  // A single press means that the click on the bar was dropped, not moved to the picture's edge.
  ASSERT_EQ(PressesRead.size(), 1u);
  EXPECT_EQ(PressesRead[0].X, 0);
  EXPECT_EQ(PressesRead[0].Y, 0);
}

bool CloseRequested = false;
// EndProgram leaves by throwing ProgramEnded, which passes up through the wait that called this
// handler.
void NoteCloseAndEnd() {
  CloseRequested = true;
  EndProgram();
}

TEST_F(SdlBackendTest, ClosingTheWindowRunsTheGamesCloseHandlerInsideTheWait) {
  Start(SdlOptions{false, true, 1});
  CloseRequested = false;
  SetCloseHandler(NoteCloseAndEnd);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // No key is queued, so the wait can end here just through the exception from the close handler.
  EXPECT_THROW(WaitKey(), ProgramEnded);
  EXPECT_TRUE(CloseRequested);
  SetCloseHandler(nullptr);
}

TEST_F(SdlBackendTest, SleepUntilLetsTheTimePassAndQueuesKeysTypedMeanwhile) {
  Start(SdlOptions{false, true, 1});
  const double target = backend_->MonotonicSeconds() + 0.05;
  PushText("x");
  // The text is already pending when the sleep starts. SleepUntil has to collect it and leave it
  // in the key queue, since TakeKeys below reads that queue without a CollectInput in between.
  backend_->SleepUntil(target);
  EXPECT_GE(backend_->MonotonicSeconds(), target);
  EXPECT_EQ(TakeKeys(), std::vector<KeyString>{"x"});
}

TEST_F(SdlBackendTest, TheDateAndTimeAreTodaysLocalOnes) {
  // Neither SetBackend nor a window is needed to ask for the date and time.
  backend_ = std::make_unique<SdlBackend>(SdlOptions{false, true, 1});
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char expected[16];
  std::strftime(expected, sizeof expected, "%m-%d-%Y", &local);
  const std::string date = backend_->TodayDate();
  if (date != expected) {  // midnight passed between the two reads
    std::time_t later = std::time(nullptr);
    localtime_r(&later, &local);
    std::strftime(expected, sizeof expected, "%m-%d-%Y", &local);
  }
  EXPECT_EQ(date, expected);
  const double seconds = backend_->SecondsSinceMidnight();
  EXPECT_GE(seconds, 0.0);
  EXPECT_LT(seconds, 86400.0);
}

TEST_F(SdlBackendTest, ATuneReachesTheSoundCardBandLimitedAtAboutHalfScale) {
  // The process id keeps test programs running at the same time from writing to one file.
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                     ("korvel_desktop_audio_" + std::to_string(::getpid()) + ".raw");
  std::filesystem::remove(file);
  // The disk driver writes the raw samples to a file instead of playing them. These settings
  // replace the dummy driver from SetUp and must come before Start, which creates the backend.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "5", 1);
  Start();
  if (!backend_->HasAudio()) GTEST_SKIP() << "no disk audio driver in this SDL";
  PlayMusic("MFT120O2L16A");  // one sixteenth at tempo 120: 0.125 s of 440 Hz, 7/8 of it sounding
  backend_->SleepUntil(backend_->MonotonicSeconds() + 0.1);
  backend_.reset();  // closing the device writes the last samples out
  SetBackend(nullptr);

  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples;
  std::int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  ASSERT_FALSE(samples.empty());
  // Starting first at the end and last at zero lets a silent recording show itself: first then
  // still equals the size, and the assertion below stops the test.
  std::size_t first = samples.size(), last = 0;
  int peak = 0;
  for (std::size_t at = 0; at < samples.size(); ++at) {
    const int value = samples[at];
    // About 6 % of full scale, so that the quiet stretches before and after the note do not count
    // as sound.
    if (std::abs(value) > 2000) {
      first = std::min(first, at);
      last = at;
    }
    peak = std::max(peak, std::abs(value));
  }
  ASSERT_LT(first, samples.size()) << "the tune was silent";
  int crossings = 0;
  for (std::size_t at = first + 1; at <= last; ++at) {
    // A change of sign between neighbouring samples is one crossing, with zero counted as
    // positive. A 440 Hz tone has two per period, so 0.109 s gives about 96.
    if ((samples[at - 1] < 0) != (samples[at] < 0)) ++crossings;
  }
  const double sounding = static_cast<double>(last - first) / 48000;
  // The sixteenth lasts 0.125 s, and 7/8 of that is 0.109 s. Dividing by 48000 turns a distance in
  // samples into seconds.
  EXPECT_NEAR(sounding, 0.109, 0.01);
  // The peak must lie between about 9830 and 29490, a wide band around half scale (16384).
  EXPECT_GT(peak, 32767 * 0.3);
  EXPECT_LT(peak, 32767 * 0.9);
  // 440 Hz for about 0.11 s crosses zero about 96 times; aliasing or clicks would add many more.
  EXPECT_NEAR(crossings, 96, 12);
  std::filesystem::remove(file);
}

}  // namespace
