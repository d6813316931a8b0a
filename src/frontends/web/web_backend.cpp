// The browser backend. The page's script (the --pre-js files) collects what happens on the page into
// a queue; the program takes it from there whenever it reads keys, so nothing calls into the program
// while it is suspended in a wait. A wait is an await on a promise that the next event or a timer
// resolves (ASYNCIFY), which costs the page nothing while the player thinks.
#include "frontends/web/web_backend.h"

#include <emscripten.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "frontends/web/page_protocol.h"
#include "frontends/web/web_keys.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/end.h"
#include "platform/gamepad.h"
#include "platform/keyboard.h"
#include "platform/notice.h"
#include "platform/pointer.h"
#include "platform/save_request.h"
#include "platform/shown_picture.h"
#include "platform/spoken_text.h"

// clang-format off
// forKey: the program waits for a key (not for a tune or a lock).
EM_ASYNC_JS(void, korvel_wait_js, (double seconds, int forKey), {
  await Module.korvel.page.wait(seconds, forKey !== 0);
});

// The next event of the page, a PageEvent (page_protocol.h) with what it carries.
EM_JS(int, korvel_next_event_js, (char* code, int codeSize, char* key, int keySize, int* numbers), {
  const Event = Module.korvel.protocol.Event;
  const event = Module.korvel.page.events.shift();
  if (!event) return Event.None;
  if (event.kind === Event.Key) {
    stringToUTF8(event.code, code, codeSize);
    stringToUTF8(event.key, key, keySize);
    [event.ctrl, event.alt, event.shift, event.meta, event.altGraph].forEach(
        (flag, i) => { HEAP32[(numbers >> 2) + i] = flag ? 1 : 0; });
  } else if (event.kind === Event.Press) {
    [event.x, event.y, event.button, event.shift ? 1 : 0].forEach(
        (value, i) => { HEAP32[(numbers >> 2) + i] = value; });
  } else if (event.kind === Event.Save) {
    Module.korvel.page.saving = event.done;
  } else if (event.kind === Event.MarkShapes) {
    HEAP32[numbers >> 2] = event.on ? 1 : 0;
  } else if (event.kind === Event.PadButton) {
    HEAP32[numbers >> 2] = event.button;
  } else if (event.kind === Event.PadDirection) {
    HEAP32[numbers >> 2] = event.row;
    HEAP32[(numbers >> 2) + 1] = event.column;
  }
  return event.kind;
});

// The outcome of the save asked for by the last Save event: 0 nothing to save, 1 saved, 2 not saved.
EM_JS(void, korvel_saved_js, (int outcome), {
  const done = Module.korvel.page.saving;
  Module.korvel.page.saving = null;
  if (done) done(['none', 'saved', 'failed'][outcome]);
});

EM_JS(void, korvel_canvas_size_js, (int* size), {
  HEAP32[size >> 2] = Module.korvel.page.width;
  HEAP32[(size >> 2) + 1] = Module.korvel.page.height;
});

// Rows fromRow up to toRow of the picture (width x height pixels at x, y of the canvas) have changed.
EM_JS(void, korvel_show_js, (const void* pixels, int x, int y, int width, int height, int fromRow, int toRow,
                             int canvasWidth, int canvasHeight), {
  Module.korvel.page.show(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), x, y, width,
                          height, fromRow, toRow, canvasWidth, canvasHeight);
});

EM_JS(void, korvel_toggle_full_screen_js, (), {
  Module.korvel.page.toggleFullScreen();
});

EM_JS(void, korvel_clock_js, (int* parts), {
  const now = new Date();
  [now.getHours(), now.getMinutes(), now.getSeconds(), now.getMilliseconds(), now.getMonth() + 1,
   now.getDate(), now.getFullYear()].forEach((value, i) => { HEAP32[(parts >> 2) + i] = value; });
});

EM_JS(int, korvel_audio_rate_js, (), {
  return Module.korvel.sound.rate();
});

EM_JS(void, korvel_play_js, (const float* samples, int count, int cut, double startSeconds, int followsOn), {
  Module.korvel.sound.play(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), cut, startSeconds,
                           followsOn !== 0);
});

EM_JS(int, korvel_keep_file_js, (const char* path), {
  return Module.korvel.folder.keep(UTF8ToString(path)) ? 1 : 0;
});

// A file the browser's storage refused: the line under the picture says why and what to do.
EM_JS(void, korvel_save_refused_js, (const char* path), {
  const name = UTF8ToString(path).split("/").pop();
  Module.korvel.controls.say(name + " was not saved: " + (Module.korvel.folder.refusal || "the browser refused it") +
                             ".");
});

EM_JS(void, korvel_restore_folder_js, (const char* folder, const char* nameCharacters), {
  Module.korvel.folder.restore(UTF8ToString(folder), UTF8ToString(nameCharacters));
});

EM_ASYNC_JS(int, korvel_take_folder_js, (double patienceSeconds), {
  return (await Module.korvel.lock.take(patienceSeconds)) ? 1 : 0;
});

// A touch screen is the page's pointer: the title page then tells how to play by touch.
EM_JS(int, korvel_touch_screen_js, (), {
  return matchMedia('(pointer: coarse)').matches ? 1 : 0;
});

EM_JS(void, korvel_tab_title_js, (const char* title), {
  document.title = UTF8ToString(title);
});

EM_JS(void, korvel_maze_code_js, (const char* code), {
  Module.korvel.mazeLink.show(UTF8ToString(code));
});

// The maze code the page's address asks for (#maze=), as typed, into size bytes at out; returns the
// bytes it needs, its end included.
EM_JS(int, korvel_asked_maze_js, (char* out, int size), {
  const asked = Module.korvel.mazeLink.asked();
  stringToUTF8(asked, out, size);
  return lengthBytesUTF8(asked) + 1;
});

EM_JS(void, korvel_say_js, (const char* line), {
  Module.korvel.controls.say(UTF8ToString(line));
});

// At a turn also the cursor's cell, which the page's zoom keeps in view.
EM_JS(void, korvel_game_in_progress_js, (int playing, int row, int column), {
  Module.korvel.page.gameInProgress = playing !== 0;
  if (playing !== 0) Module.korvel.page.cursor = {row, column};
  Module.korvel.zoom.update();
});

// What a screen reader is to be told now: lines joined by line ends; afterKey: they answer a new key.
EM_JS(void, korvel_tell_js, (const char* lines, int afterKey), {
  Module.korvel.aloud.tell(UTF8ToString(lines).split("\n"), afterKey !== 0);
});

EM_JS(int, korvel_folder_held_js, (), {
  return Module.korvel.lock.held ? 1 : 0;
});
// clang-format on

namespace {

// A reload may start the new page before the old one has let the folder go; it is worth a moment.
constexpr double FolderPatienceSeconds = 0.3;

}  // namespace

WebBackend::WebBackend() {
  // Emscripten makes up an account, "web_user"; a page has none, so a name left empty stays the
  // game's own default instead.
  ::unsetenv("USER");
  ::unsetenv("LOGNAME");
}

bool WebBackend::OpenGraphics() {
  framePending_ = true;
  return true;
}

// The canvas stays: the text mode is shown on it too.
void WebBackend::CloseGraphics() { framePending_ = true; }

void WebBackend::Present() {
  ShowFrame();
  Tell();
}

void WebBackend::Tell() {
  if (closing_) return;
  const SpokenUpdate update = TakeSpokenText();
  if (update.Lines.empty()) return;
  std::string lines;
  for (const std::string& line : update.Lines) {
    if (!lines.empty()) lines += '\n';
    lines += line;
  }
  korvel_tell_js(lines.c_str(), update.AfterKey ? 1 : 0);
}

void WebBackend::ShowFrame() {
  if (closing_) return;
  int size[2] = {0, 0};
  korvel_canvas_size_js(size);
  if (size[0] != canvasWidth_ || size[1] != canvasHeight_) {
    canvasWidth_ = size[0];
    canvasHeight_ = size[1];
    rect_ = FitDrawingRect(canvasWidth_, canvasHeight_);
    columns_ = SampleAxis(ScreenWidth, rect_.Width);
    rows_ = SampleAxis(ScreenHeight, rect_.Height);
    pixels_.assign(static_cast<std::size_t>(rect_.Width) * rect_.Height, 0);
    framePending_ = true;
  }
  if (rect_.Width <= 0 || rect_.Height <= 0) return;
  ShownPicture(picture_);
  // Only the rows that changed are painted again: a key's frame is ready in a millisecond or two even
  // on a large high-density screen.
  int first = 0;
  int last = ScreenHeight - 1;
  if (!framePending_) {
    while (first < ScreenHeight && std::memcmp(picture_[first], shown_[first], ScreenWidth) == 0) ++first;
    if (first == ScreenHeight) return;
    while (std::memcmp(picture_[last], shown_[last], ScreenWidth) == 0) --last;
  }
  const OutputRows rows = RowsShowing(rows_, first, last);
  ScalePicture(picture_, 0, columns_, rows_, pixels_.data(), rect_.Width, PixelLayout::RgbaBytes, rows.From,
               rows.To);
  korvel_show_js(pixels_.data(), rect_.X, rect_.Y, rect_.Width, rect_.Height, rows.From, rows.To,
                 canvasWidth_, canvasHeight_);
  std::memcpy(shown_, picture_, sizeof shown_);
  framePending_ = false;
}

void WebBackend::Wait(double seconds, bool forKey) {
  if (closing_) return;
  korvel_wait_js(std::max(seconds, 0.0), forKey ? 1 : 0);
}

void WebBackend::TakeEvents() {
  char code[64];
  char key[64];
  int numbers[5];
  bool repaint = false;
  for (;;) {
    const auto kind =
        static_cast<PageEvent>(korvel_next_event_js(code, sizeof code, key, sizeof key, numbers));
    if (kind == PageEvent::None) break;
    if (kind == PageEvent::Key) {
      const KeyModifiers modifiers{numbers[0] != 0, numbers[1] != 0, numbers[2] != 0, numbers[3] != 0,
                                   numbers[4] != 0};
      if (IsFullScreenPress(code, modifiers)) {
        korvel_toggle_full_screen_js();
      } else if (watching_) {
        watchKeys_.push_back(KeyForBrowserPress(code, key, modifiers));
      } else {
        QueueKey(KeyForBrowserPress(code, key, modifiers));
      }
    } else if (kind == PageEvent::Press) {
      int x = 0;
      int y = 0;
      PointerButton button = PointerButton::Left;
      // A button the protocol does not name is no press.
      if (watching_ && numbers[2] == static_cast<int>(PointerButton::Left)) {
        watchKeys_.push_back(" ");
      } else if (!watching_ && PageButtonFor(numbers[2], button) &&
                 ScreenPixelAt(rect_, numbers[0] + 0.5, numbers[1] + 0.5, x, y)) {
        QueuePointer({x, y, button, numbers[3] != 0});
      }
    } else if (kind == PageEvent::Closing) {
      closing_ = true;
    } else if (kind == PageEvent::Repaint) {
      repaint = true;
    } else if (kind == PageEvent::Save) {
      korvel_saved_js(static_cast<int>(RequestSave()));
    } else if (kind == PageEvent::MarkShapes && markShapesChanged_ != nullptr) {
      markShapesChanged_(numbers[0] != 0);
    } else if (kind == PageEvent::PadButton && numbers[0] >= 0 &&
               numbers[0] <= static_cast<int>(PadButton::Back)) {
      const KeyString pressed = KeyForPadButton(static_cast<PadButton>(numbers[0]));
      if (watching_) {
        watchKeys_.push_back(pressed);
      } else {
        QueueKey(pressed);
      }
    } else if (kind == PageEvent::PadDirection && numbers[0] >= -1 && numbers[0] <= 1 && numbers[1] >= -1 &&
               numbers[1] <= 1) {
      const KeyString pressed = KeyForPadDirection({numbers[0], numbers[1]});
      if (watching_) {
        watchKeys_.push_back(pressed);
      } else {
        QueueKey(pressed);
      }
    }
  }
  if (repaint) {
    framePending_ = true;
    ShowFrame();
  }
  // Closing the page is closing the window: the game saves what it must and ends; this does not return.
  if (closing_) RequestClose();
}

void WebBackend::CollectInput(bool waiting, double maxSeconds) {
  if (waiting) {
    ShowLineEntry();
    Wait(maxSeconds, true);
  }
  TakeEvents();
}

void WebBackend::SleepUntil(double monotonicSeconds) {
  // What was drawn before a tune is on screen while it plays; keys typed meanwhile are queued.
  Present();
  for (;;) {
    TakeEvents();
    const double left = monotonicSeconds - MonotonicSeconds();
    if (left <= 0 || closing_) return;
    Wait(left, false);
  }
}

std::vector<KeyString> WebBackend::TakeWatchKeys() {
  TakeEvents();
  std::vector<KeyString> keys;
  for (const KeyString& key : watchKeys_) {
    if (!key.empty()) keys.push_back(key);  // a press that means nothing to the game
  }
  watchKeys_.clear();
  return keys;
}

void WebBackend::WaitForWatchKey(double seconds) {
  if (!watchKeys_.empty()) return;
  Wait(seconds, true);
}

double WebBackend::MonotonicSeconds() { return emscripten_get_now() / 1000.0; }

double WebBackend::SecondsSinceMidnight() {
  int parts[7];
  korvel_clock_js(parts);
  return parts[0] * 3600.0 + parts[1] * 60.0 + parts[2] + parts[3] / 1000.0;
}

std::string WebBackend::TodayDate() {
  int parts[7];
  korvel_clock_js(parts);
  return FormatDate(parts[4], parts[5], parts[6]);
}

void WebBackend::TuneQueued(bool, std::string_view, const std::vector<ScheduledNote>& notes) {
  // Before the first key or click the page may not play: the notes still take their time.
  const int rate = korvel_audio_rate_js();
  if (rate <= 0 || notes.empty()) return;
  const SoundChunk chunk = RenderTune(speaker_, notes, rate);
  if (chunk.Samples.empty()) return;
  korvel_play_js(chunk.Samples.data(), static_cast<int>(chunk.Samples.size()), chunk.CutSample,
                 chunk.StartSeconds, chunk.FollowsOn ? 1 : 0);
}

bool WebBackend::TouchScreen() const { return korvel_touch_screen_js() != 0; }

void WebBackend::ShowGameInProgress(bool playing, int cursorRow, int cursorColumn) {
  if (playing == gameInProgress_ && !playing) return;
  gameInProgress_ = playing;
  korvel_game_in_progress_js(playing ? 1 : 0, cursorRow, cursorColumn);
}

void WebBackend::SetWindowTitle(std::string_view title) { korvel_tab_title_js(std::string(title).c_str()); }

void WebBackend::ShowMazeCode(std::string_view code) { korvel_maze_code_js(std::string(code).c_str()); }

std::string WebBackend::AskedMazeCode() {
  std::vector<char> asked(64);
  const int needed = korvel_asked_maze_js(asked.data(), static_cast<int>(asked.size()));
  if (needed > static_cast<int>(asked.size())) {
    asked.resize(static_cast<std::size_t>(needed));
    korvel_asked_maze_js(asked.data(), needed);
  }
  return std::string(asked.data());
}

void WebBackend::Say(std::string_view line) { korvel_say_js(std::string(line).c_str()); }

bool WebBackend::FileWritten(const std::string& path) {
  if (korvel_keep_file_js(path.c_str()) != 0) return true;
  korvel_save_refused_js(path.c_str());
  return false;
}

std::string WebBackend::FileSystemName(std::string_view name) { return Cp437ToUtf8(name); }

bool WebBackend::TakeFolder() { return korvel_take_folder_js(FolderPatienceSeconds) != 0; }

void WebBackend::WaitForFolder() {
  while (korvel_folder_held_js() == 0 && !closing_) {
    Present();
    Wait(1.0, false);
    TakeEvents();
    ClearKeyQueue();
  }
}

void WebBackend::RestoreFolder() {
  // What the line entry takes: every character of the code page but the control codes and DEL.
  std::string typeable;
  for (int character = 0x20; character < 0x100; ++character) {
    if (character != 0x7F) typeable += static_cast<char>(character);
  }
  korvel_restore_folder_js(WebFolder, Cp437ToUtf8(typeable).c_str());
  ::chdir(WebFolder);
}
