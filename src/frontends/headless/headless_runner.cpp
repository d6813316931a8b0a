// The in-process headless run: state reset, backend installed, the program run to its end, and the
// end files written.
#include "frontends/headless/headless_runner.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "board/mark_shapes.h"
#include "frontends/headless/headless_replay.h"
#include "frontends/headless/screen_image.h"
#include "frontends/headless/script_parser.h"
#include "frontends/headless/sound_output.h"
#include "frontends/headless/state_json.h"
#include "game/game_recording.h"
#include "game/kept_games.h"
#include "game/main_loop.h"
#include "game/program_reset.h"
#include "game/replay_file.h"
#include "platform/folder_lock.h"
#include "platform/notice.h"
#include "platform/program_run.h"

namespace fs = std::filesystem;

namespace {

// The last run's backend and its directives stay alive so that the state after a run can be read.
std::unique_ptr<HeadlessDirectives> InstalledDirectives;
std::unique_ptr<HeadlessBackend> InstalledBackend;

std::string Resolved(const fs::path& base, const std::string& file) {
  const fs::path path(file);
  return (path.is_absolute() ? path : base / path).string();
}

// shot: and state: write next to the caller, whatever directory the program runs in.
class FileDirectives final : public HeadlessDirectives {
 public:
  explicit FileDirectives(fs::path base) : Base_(std::move(base)) {}
  void WriteShot(const std::string& file) override {
    if (!WriteScreenPng(Resolved(Base_, file))) throw HeadlessDirectiveFailed{"cannot write '" + file + "'"};
  }
  void WriteState(const std::string& file) override {
    if (!WriteStateJson(Resolved(Base_, file))) throw HeadlessDirectiveFailed{"cannot write '" + file + "'"};
  }

 private:
  fs::path Base_;
};

// The end files; false with a message for the first that cannot be written.
bool WriteEndFiles(const HeadlessOptions& options, const fs::path& base, const HeadlessBackend& backend,
                   std::string& error) {
  const auto fail = [&](const std::string& file) {
    error = "cannot write '" + file + "'";
    return false;
  };
  if (!options.EndShotFile.empty() && !WriteScreenPng(Resolved(base, options.EndShotFile))) {
    return fail(options.EndShotFile);
  }
  if (!options.EndTextFile.empty() && !WriteBytes(Resolved(base, options.EndTextFile), TextScreenUtf8())) {
    return fail(options.EndTextFile);
  }
  if (!options.EndStateFile.empty() && !WriteStateJson(Resolved(base, options.EndStateFile))) {
    return fail(options.EndStateFile);
  }
  if (!options.SoundLogFile.empty() &&
      !WriteBytes(Resolved(base, options.SoundLogFile), SoundLog(backend.Tunes()))) {
    return fail(options.SoundLogFile);
  }
  if (!options.SpokenFile.empty() && !WriteBytes(Resolved(base, options.SpokenFile), backend.SpokenLog())) {
    return fail(options.SpokenFile);
  }
  if (!options.WavFile.empty() &&
      !WriteTunesWav(Resolved(base, options.WavFile), backend.Tunes(), backend.Now())) {
    return fail(options.WavFile);
  }
  return true;
}

// Puts the caller's directory back however the run ends.
struct DirectoryGuard {
  fs::path Saved;
  ~DirectoryGuard() {
    std::error_code ignored;
    fs::current_path(Saved, ignored);
  }
};

}  // namespace

bool ParseDate(std::string_view text, int& month, int& day, int& year) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  month = number(0, 2);
  day = number(3, 2);
  year = number(6, 4);
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  return date.ok();
}

int RunHeadless(const HeadlessOptions& options, std::string& error) {
  HeadlessScript script;
  if (!ParseScript(options.Script, script, error)) return RunUsageError;
  for (const ScriptItem& item : script.Items) {
    if (item.What == ScriptItem::At && options.ReplayFile.empty()) {
      error = "at: places directives in a replay (--replay) only: '" + item.Token + "'";
      return RunUsageError;
    }
  }
  HeadlessSettings settings;
  if (!(options.ClockSeconds >= 0 && options.ClockSeconds < 86400)) {
    error = "--clock must lie from 0 to below 86400 seconds";
    return RunUsageError;
  }
  settings.ClockSeconds = options.ClockSeconds;
  if (!ParseDate(options.Date, settings.Month, settings.Day, settings.Year)) {
    error = "--date needs a real date as MM-DD-YYYY: '" + options.Date + "'";
    return RunUsageError;
  }
  settings.Graphics = !options.NoGraphics;
  settings.Speech = !options.SpokenFile.empty();
  SetNoticePlace(options.Notice == "touch"     ? NoticePlace::Touch
                 : options.Notice == "browser" ? NoticePlace::Browser
                                               : NoticePlace::Desktop);

  std::error_code failure;
  DirectoryGuard guard{fs::current_path(failure)};
  if (failure) {
    error = "the current directory cannot be read";
    return RunUsageError;
  }
  if (!options.Directory.empty()) {
    fs::current_path(options.Directory, failure);
    if (failure) {
      error = "cannot enter the directory '" + options.Directory + "'";
      return RunUsageError;
    }
  }

  // A replay's record: a file named from the caller's directory, or the newest kept in the game's.
  const bool replaying = !options.ReplayFile.empty();
  GameRecord record;
  std::vector<PlacedDirective> placed;
  if (replaying) {
    std::string path;
    const std::string file =
        options.ReplayFile == LastReplayWord ? options.ReplayFile : Resolved(guard.Saved, options.ReplayFile);
    if (!LoadReplay(file, record, path, error)) return RunUsageError;
    if (!PlaceReplayDirectives(script, RecordedKeyCount(record), placed, error)) return RunUsageError;
    script = HeadlessScript{};
  }

  ResetProgramState();
  MarkShapes.On = options.MarkShapes;
  StartupSettings.MazeCode = options.MazeCode;
  // Finished games are kept to be watched again, as the desktop game keeps them; a replay keeps nothing.
  SetRecordSink(replaying ? nullptr : &KeptGamesSink);
  auto directives = std::make_unique<FileDirectives>(guard.Saved);
  InstalledBackend = std::make_unique<HeadlessBackend>(std::move(script), settings, directives.get());
  InstalledDirectives = std::move(directives);
  HeadlessBackend& backend = *InstalledBackend;
  backend.QueueLeadingKeys();
  if (replaying) backend.TakeKeysFromRecord();

  // The script's own ends are the headless run's, beside the program's.
  int status = RunEnded;
  bool directiveFailed = false;
  const RunOutcome outcome = RunOnBackend(backend, [&] {
    try {
      if (replaying) {
        PlayReplayHeadless(record, std::move(placed), *InstalledDirectives);
      } else {
        RunProgram();
      }
    } catch (const HeadlessScriptEnd& end) {
      status = RunScriptUsedUp;
      error = end.Idle ? "script ended, and the game went on for 60 s without waiting for a key"
                       : "script ended while the game waits for a key";
    } catch (const HeadlessDirectiveFailed& failed) {
      error = failed.Message;
      directiveFailed = true;
    }
  });
  // The code was for this run's first game: a program run later in this process draws its own maze.
  StartupSettings.MazeCode.clear();
  if (directiveFailed) return RunUsageError;
  backend.TakeSpeech();
  if (status != RunScriptUsedUp) {
    status = outcome.Status;
    error = outcome.Unexpected ? "the program stopped: " + outcome.Message : outcome.Message;
  }
  // A later run in this process may use the same folder.
  ReleaseScoreFolder();
  std::string writeError;
  if (!WriteEndFiles(options, guard.Saved, backend, writeError)) {
    error = writeError;
    return RunUsageError;
  }
  return status;
}

HeadlessBackend* LastHeadlessBackend() { return InstalledBackend.get(); }
