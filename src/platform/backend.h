// What a backend gives the platform core: showing the screen, input, time and the end of the run.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scheduled_note.h"

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens the graphics display; false when it cannot.
  virtual bool OpenGraphics() = 0;
  // Closes the graphics display (the text mode follows).
  virtual void CloseGraphics() = 0;
  // Shows what the core holds: page 0 in graphics mode or the text screen.
  virtual void Present() = 0;
  // The key queue is empty: collect input into it. waiting is true inside WaitKey or from the
  // second empty read in a row; then the backend may block for up to maxSeconds.
  virtual void CollectInput(bool waiting, double maxSeconds) = 0;
  // WaitKey, and a loop polling ReadKey, have nothing to do until input comes: collect it, blocking
  // until some arrives. A backend without such a wait may come back sooner; the caller then asks again.
  virtual void WaitForInput() { CollectInput(true, 1.0); }
  // Lets time pass until the monotonic clock reaches the given time (foreground tunes, waits).
  virtual void SleepUntil(double monotonicSeconds) = 0;
  // A monotonic clock in seconds.
  virtual double MonotonicSeconds() = 0;
  // The time of day in seconds since midnight.
  virtual double SecondsSinceMidnight() = 0;
  // Today's date as MM-DD-YYYY.
  virtual std::string TodayDate() = 0;
  // A tune's notes were queued (foreground or background); the audio sink plays them.
  virtual void TuneQueued(bool foreground, std::string_view text,
                          const std::vector<ScheduledNote>& notes) = 0;
  // A written file was put in place at path. A backend that keeps the folder elsewhere too (the
  // browser's storage) stores it there; false when that storage refused it, and the save failed.
  virtual bool FileWritten(const std::string& path);
  // The name a file of the game's (its name in code page 437 bytes) has where the backend keeps files:
  // those bytes themselves unless the backend's file names are text of another kind (the browser's).
  virtual std::string FileSystemName(std::string_view name);
  // The title of the window (UTF-8), where the backend has one.
  virtual void SetWindowTitle(std::string_view title) { (void)title; }
  // True where a screen reader hears the game (TakeSpokenText is taken at every Present): only then
  // are the game's sentences kept for it.
  virtual bool TellsAloud() const { return false; }
  // True while the game waits for a turn's key (the cursor on the given cell): a digit now would end
  // the game in progress. The page asks its on-screen digits to confirm then and keeps the cursor in
  // its zoom's view; the window needs nothing.
  virtual void ShowGameInProgress(bool playing, int cursorRow, int cursorColumn) {
    (void)playing;
    (void)cursorRow;
    (void)cursorColumn;
  }
  // The code of the maze of the game begun (maze/maze_code.h): the page shows it under the picture
  // with a link to it; the window has it in its title already.
  virtual void ShowMazeCode(std::string_view code) { (void)code; }
};

// The backend in use; set by the entry point before RunProgram.
void SetBackend(Backend* backend);
Backend& CurrentBackend();
// FileWritten of the backend in use; true without one (tests of the files alone).
bool KeepWrittenFile(const std::string& path);
// TellsAloud of the backend in use; false without one.
bool BackendTellsAloud();
// ShowGameInProgress of the backend in use.
void TellGameInProgress(bool playing, int cursorRow = 0, int cursorColumn = 0);
// ShowMazeCode of the backend in use.
void TellMazeCode(std::string_view code);
// FileSystemName of the backend in use; the name itself without one.
std::string SystemFileName(std::string_view name);
