// The headless backend: a virtual clock, keys from a script, no window and no sound card.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/scheduled_note.h"
#include "platform/speaker.h"

// One step of a key script.
struct ScriptItem {
  enum Kind { Key, Wait, Shot, State, At };
  Kind What = Key;
  KeyString Typed;                    // Key: the key string delivered
  std::optional<PointerPress> Press;  // Key: a pointer press delivered instead of a key
  bool Close = false;                 // Key: a close request delivered instead of a key
  std::vector<KeyString> TypeAhead;   // Key: keys of the [ ... ] groups after it, queued with it
  double Milliseconds = 0;            // Wait
  std::string File;                   // Shot, State
  std::size_t KeyIndex = 0;           // At: the directives after it run before a replay's key of this number
  std::string Token;                  // as written in the script, for messages
};

// A parsed key script.
struct HeadlessScript {
  std::vector<KeyString> Leading;  // typed ahead before any key: in the queue when the program starts
  std::vector<ScriptItem> Items;
};

// Thrown out of the program's wait when the script is used up; the runner ends the run with it.
struct HeadlessScriptEnd {
  bool Idle = false;  // the program went on too long without waiting for a key
};

// Thrown when a directive cannot do its job (a file that cannot be written).
struct HeadlessDirectiveFailed {
  std::string Message;
};

// Carries out the shot: and state: directives; the runner supplies it.
class HeadlessDirectives {
 public:
  virtual ~HeadlessDirectives() = default;
  virtual void WriteShot(const std::string& file) = 0;
  virtual void WriteState(const std::string& file) = 0;
};

// The machine the headless run pretends to be.
struct HeadlessSettings {
  double ClockSeconds = 43200;  // time of day at start
  int Month = 1, Day = 1, Year = 2000;
  bool Graphics = true;  // false: the switch to the graphics mode fails
  bool Speech = false;   // keeps what a screen reader would be told each time the screen is shown
};

// One PlayMusic call as the speaker queued it.
struct TuneRecord {
  double Seconds;  // virtual time of the call
  bool Foreground;
  std::string Text;
  std::vector<ScheduledNote> Notes;
};

// With the script used up, a run that goes this long without waiting for a key is ended.
constexpr double HeadlessIdleLimitSeconds = 60;

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(HeadlessScript script, HeadlessSettings settings, HeadlessDirectives* directives);

  bool OpenGraphics() override;
  void CloseGraphics() override;
  void Present() override;
  void CollectInput(bool waiting, double maxSeconds) override;
  void SleepUntil(double monotonicSeconds) override;
  double MonotonicSeconds() override;
  double SecondsSinceMidnight() override;
  std::string TodayDate() override;
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override;
  void SetWindowTitle(std::string_view title) override { WindowTitle_ = title; }
  bool TellsAloud() const override { return Settings_.Speech; }

  // The window title the program asked for last (empty before it asked).
  const std::string& WindowTitle() const { return WindowTitle_; }
  // Puts the keys typed ahead of the first key into the queue (before the program starts).
  void QueueLeadingKeys();
  // Runs the directives still waiting in the script (the run ends without another key wait).
  void RunRemainingDirectives();
  // True once every key of the script has been delivered.
  bool KeysUsedUp() const;
  // Virtual seconds since the start of the run.
  double Now() const { return Now_; }
  // Every tune queued so far, in order.
  const std::vector<TuneRecord>& Tunes() const { return Tunes_; }
  // How often the core has shown the screen.
  int Presents() const { return Presents_; }
  // With Speech: adds what is to be told now to the log (the screen the program ended on, too).
  void TakeSpeech();
  // With Speech: every line told so far, one a line, each key's answer after a line "--".
  const std::string& SpokenLog() const { return SpokenLog_; }
  // The keys come from a record, not the script: its pauses between keys are the game's own, however
  // long, and never the end of the run.
  void TakeKeysFromRecord() { KeysFromRecord_ = true; }

 private:
  void RunDirective(const ScriptItem& item);
  void EndWhenIdle();

  HeadlessScript Script_;
  HeadlessSettings Settings_;
  HeadlessDirectives* Directives_;
  std::size_t Position_ = 0;
  double Now_ = 0;
  double LastKeySeconds_ = 0;
  int Presents_ = 0;
  std::vector<TuneRecord> Tunes_;
  std::string WindowTitle_;
  std::string SpokenLog_;
  bool KeysFromRecord_ = false;
};
