// The headless backend: time passes only when the program waits, and keys arrive from the script one
// at a time, when the program asks for one, as a person would type them.
#include "frontends/headless/headless_backend.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "platform/clock.h"
#include "platform/end.h"
#include "platform/notice.h"
#include "platform/spoken_text.h"

namespace {

// Time here is the counter Now_, moved on by input reads, wait: directives and sleeps to a later
// moment. A waiting CollectInput runs the directives ahead of the next key and then delivers one
// key item. Once the keys are used up the run leaves by throwing HeadlessScriptEnd: at once from a
// waiting read, or from polls and sleeps when the idle limit has passed since the last key.
constexpr double SecondsPerDay = 86400;
// Each read costs a little virtual time, so a loop that only polls for keys still sees the clock
// move and can reach the idle limit.
constexpr double EmptyReadSeconds = 0.001;

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessScript script, HeadlessSettings settings,
                                 HeadlessDirectives* directives)
    : Script_(std::move(script)), Settings_(settings), Directives_(directives) {}

bool HeadlessBackend::OpenGraphics() { return Settings_.Graphics; }

void HeadlessBackend::CloseGraphics() {}

void HeadlessBackend::Present() {
  ++Presents_;
  TakeSpeech();
}

void HeadlessBackend::TakeSpeech() {
  if (!Settings_.Speech) return;
  const SpokenUpdate update = TakeSpokenText();
  if (update.Lines.empty()) return;
  // The separator needs earlier text to separate, so the log never begins with "--".
  if (update.AfterKey && !SpokenLog_.empty()) SpokenLog_ += "--\n";
  for (const std::string& line : update.Lines) SpokenLog_ += line + "\n";
}

void HeadlessBackend::CollectInput(bool waiting, double) {
  Now_ += EmptyReadSeconds;
  if (!waiting) {
    EndWhenIdle();
    return;
  }
  // Runs before the end check, so that a shot: or state: after the last key is still carried out.
  RunRemainingDirectives();
  if (Position_ >= Script_.Items.size()) throw HeadlessScriptEnd{};
  const ScriptItem& item = Script_.Items[Position_++];
  LastKeySeconds_ = Now_;
  if (item.Close) {
    // As the window's close button does: the game's handler saves and ends the run.
    RequestClose();
    return;
  }
  if (item.Press) {
    QueuePointer(*item.Press);
  } else {
    QueueKey(item.Typed);
  }
  for (const KeyString& key : item.TypeAhead) QueueKey(key);
}

void HeadlessBackend::SleepUntil(double monotonicSeconds) {
  // A moment already past leaves the clock alone: virtual time never runs backwards.
  if (monotonicSeconds > Now_) Now_ = monotonicSeconds;
  EndWhenIdle();
}

double HeadlessBackend::MonotonicSeconds() { return Now_; }

double HeadlessBackend::SecondsSinceMidnight() {
  // A start at 86390 s with 20 s played gives 86410, which wraps to 10 s after midnight.
  return std::fmod(Settings_.ClockSeconds + Now_, SecondsPerDay);
}

std::string HeadlessBackend::TodayDate() {
  // A run that passes midnight moves on to the next day, as the machine's clock would.
  using namespace std::chrono;
  // The same 86410 s divided by 86400 and floored is 1, so the date moves on by one day.
  const auto daysLater = static_cast<int>(std::floor((Settings_.ClockSeconds + Now_) / SecondsPerDay));
  const year_month_day start{year{Settings_.Year}, month{static_cast<unsigned>(Settings_.Month)},
                             day{static_cast<unsigned>(Settings_.Day)}};
  // Going through sys_days carries month and year ends: 12-31-2000 plus one day is 01-01-2001.
  const year_month_day today{sys_days{start} + days{daysLater}};
  return FormatDate(static_cast<int>(static_cast<unsigned>(today.month())),
                    static_cast<int>(static_cast<unsigned>(today.day())), static_cast<int>(today.year()));
}

void HeadlessBackend::TuneQueued(bool foreground, std::string_view text,
                                 const std::vector<ScheduledNote>& notes) {
  Tunes_.push_back({Now_, foreground, std::string(text), notes});
}

void HeadlessBackend::QueueLeadingKeys() {
  for (const KeyString& key : Script_.Leading) QueueKey(key);
}

void HeadlessBackend::RunRemainingDirectives() {
  // Stops in front of the next key item, which only a waiting read may take.
  while (Position_ < Script_.Items.size() && Script_.Items[Position_].What != ScriptItem::Key) {
    RunDirective(Script_.Items[Position_++]);
  }
}

bool HeadlessBackend::KeysUsedUp() const {
  for (std::size_t i = Position_; i < Script_.Items.size(); ++i) {
    if (Script_.Items[i].What == ScriptItem::Key) return false;
  }
  return true;
}

void HeadlessBackend::RunDirective(const ScriptItem& item) {
  switch (item.What) {
    case ScriptItem::Wait:
      Now_ += item.Milliseconds / 1000;
      break;
    case ScriptItem::Shot:
      if (Directives_ != nullptr) Directives_->WriteShot(item.File);
      break;
    case ScriptItem::State:
      if (Directives_ != nullptr) Directives_->WriteState(item.File);
      break;
    case ScriptItem::Key:
    case ScriptItem::At:
      break;
  }
}

void HeadlessBackend::EndWhenIdle() {
  // Keys left in the script keep the run alive however long the program polls without waiting.
  if (KeysFromRecord_ || Now_ - LastKeySeconds_ < HeadlessIdleLimitSeconds || !KeysUsedUp()) return;
  RunRemainingDirectives();
  throw HeadlessScriptEnd{true};
}
