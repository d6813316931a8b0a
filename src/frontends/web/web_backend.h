// The browser backend: the page's canvas, its keys and clicks, Web Audio, the clock and the folder kept
// in the browser's storage. The program runs on the page's one thread; where it waits, it yields to the
// browser until a key, a click, a resize, the page's closing or the time ends the wait.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/common/display_scaling.h"
#include "frontends/web/web_sound.h"
#include "platform/backend.h"
#include "platform/key_string.h"
#include "platform/screen.h"

// The folder the program runs in; the page keeps its files in the browser's storage.
inline constexpr const char* WebFolder = "/korvel";

class WebBackend final : public Backend {
 public:
  WebBackend();

  bool OpenGraphics() override;
  void CloseGraphics() override;
  void Present() override;
  void CollectInput(bool waiting, double maxSeconds) override;
  void SleepUntil(double monotonicSeconds) override;
  double MonotonicSeconds() override;
  double SecondsSinceMidnight() override;
  std::string TodayDate() override;
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override;
  // The tab's title follows the window's.
  void SetWindowTitle(std::string_view title) override;
  // The page hears whether a digit now ends a game, to ask before its on-screen digit keys do, and
  // where the cursor is, for its zoom.
  void ShowGameInProgress(bool playing, int cursorRow, int cursorColumn) override;
  // The code of the game's maze goes under the picture, with a link to it.
  void ShowMazeCode(std::string_view code) override;
  // The maze code the page's address asks for (#maze=CODE), as typed; empty for none.
  std::string AskedMazeCode();
  // A message on the line under the picture.
  void Say(std::string_view line);
  // True where the page's pointer is a touch screen: the title page then tells how to play by touch.
  bool TouchScreen() const;
  bool FileWritten(const std::string& path) override;
  // The page's live region hears the game.
  bool TellsAloud() const override { return true; }
  // The browser's file names are Unicode: a name typed in the game keeps its characters, so no two
  // names meet in one file.
  std::string FileSystemName(std::string_view name) override;

  // Takes the game's folder for this tab; false while another tab of this browser holds it.
  bool TakeFolder();
  // Waits (showing what the screen holds) until the other tab lets the folder go.
  void WaitForFolder();
  // Puts the files kept in the browser's storage into the folder and makes it the current directory;
  // tells the page which characters a file name typed in the game can hold.
  void RestoreFolder();
  // True once the page is being closed or reloaded: the run is over, nothing more is shown.
  bool Closing() const { return closing_; }
  // While a kept game is watched the page's keys steer the playback and never reach the game: they
  // are held apart, the presses on the picture as Space.
  void SetWatching(bool watching) { watching_ = watching; }
  std::vector<KeyString> TakeWatchKeys();
  // Waits at most seconds for the watcher's next key (or the page's closing).
  void WaitForWatchKey(double seconds);
  // Called with the page's mark-shapes switch whenever the page tells it (at the start, and when flipped).
  void OnMarkShapes(void (*changed)(bool on)) { markShapesChanged_ = changed; }

 private:
  void Wait(double seconds, bool forKey);
  void TakeEvents();
  void ShowFrame();
  // Hands the page's live region what the screen and the game have to tell since the last time.
  void Tell();
  // Tells the page whether a line entry is open and what it holds (web_line_entry.cpp).
  void ShowLineEntry();

  DrawingRect rect_{0, 0, 0, 0};
  int canvasWidth_ = 0, canvasHeight_ = 0;
  AxisSamples columns_, rows_;
  std::vector<std::uint32_t> pixels_;
  // What the canvas shows now, so a wait with nothing new drawn shows nothing twice.
  std::uint8_t picture_[ScreenHeight][ScreenWidth]{};
  std::uint8_t shown_[ScreenHeight][ScreenWidth]{};
  bool framePending_ = true;  // the whole picture must be painted: a new mode, size or lost canvas
  bool closing_ = false;
  bool gameInProgress_ = false;
  bool watching_ = false;
  std::vector<KeyString> watchKeys_;
  void (*markShapesChanged_)(bool on) = nullptr;
  bool entryShown_ =
      false;  // what the page was told last of the line entry, so a wait outside one costs no call
  WebSpeaker speaker_;
};
