// Placeholders for platform operations not built yet; each moves to its own file when built.
#include <stdexcept>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/end.h"
#include "platform/font.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/text.h"
#include "platform/text_file.h"

// Lets callers of the platform link and run with no real screen, keys, sound or files behind it.
// Drawing, printing and tune calls do nothing, queries return constants, and file opens report
// failure. SetScreenMode reports success, yet Screen.Mode stays TextMode, its zero value. The one
// thing these functions change is the backend pointer, which SetBackend stores and CurrentBackend
// reads.
ScreenData Screen;
SpeakerData Speaker;
const std::uint8_t Font8x14[256][14] = {};
static Backend* ActiveBackend = nullptr;

bool SetScreenMode(ScreenMode) { return true; }
void ClearScreen() {}
void SetTextColor(std::int16_t, std::int16_t) {}
void LocateCursor(std::int16_t, std::int16_t) {}
std::int16_t TextRow() { return 1; }
std::int16_t TextColumn() { return 1; }
void CopyPage(std::int16_t, std::int16_t) {}
void ResetScreen() {}
void PrintText(std::string_view, bool) {}
void PrintNumber(std::int16_t, bool) {}
void DrawLine(int, int, int, int, std::int16_t) {}
void DrawBox(int, int, int, int, std::int16_t) {}
void FillBox(int, int, int, int, std::int16_t) {}
void SetPixel(int, int, std::int16_t) {}
std::int16_t GetPixel(int, int) { return 0; }
// Two characters, a zero and then the scan code; the zero is built by count because a "\0" literal
// would convert to an empty string.
KeyString ExtendedKey(unsigned char scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }
void QueueKey(const KeyString&) {}
void ClearKeyQueue() {}
int WaitingKeys() { return 0; }
KeyString ReadKey() { return {}; }
// Throws instead of returning an empty key, on which a loop waiting for Enter would spin forever.
KeyString WaitKey() { throw std::runtime_error("WaitKey not built yet"); }
std::string InputText(std::string_view) { return {}; }
std::string InputLine(bool, int, std::string_view) { return {}; }
void PlayMusic(std::string_view) {}
std::int16_t QueuedNotes() { return 0; }
void WaitForQuietSpeaker() {}
std::vector<ScheduledNote> ParseMusic(std::string_view, double) { return {}; }
double NoteHz(int, int) { return 0; }
void ResetSpeaker() {}
double SecondsSinceMidnight() { return 0; }
std::string TodayDate() { return "01-01-2000"; }
bool OpenForReading(TextFile&, std::string_view) { return false; }
bool OpenForWriting(TextFile&, std::string_view) { return false; }
int ReadByte(TextFile&) { return -1; }
void WriteText(TextFile&, std::string_view, bool) {}
bool CloseFile(TextFile&) { return false; }
std::string FormatText(std::string_view, std::initializer_list<FormatValue>) { return {}; }
void PrintFormatted(std::string_view, std::initializer_list<FormatValue>, bool) {}
// Leaves by exception, so control never returns to the caller and the stack unwinds.
void EndProgram() { throw ProgramEnded{0}; }
void SetCloseHandler(void (*)()) {}
void RequestClose() {}
void SetBackend(Backend* backend) { ActiveBackend = backend; }
// Needs an earlier SetBackend with a non-null pointer; that backend is not owned here and must
// outlive its use.
Backend& CurrentBackend() { return *ActiveBackend; }
