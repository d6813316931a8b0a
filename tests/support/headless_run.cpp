// Whole-program runs for tests.
#include "support/headless_run.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "frontends/headless/script_parser.h"

namespace fs = std::filesystem;

namespace {

// Runs a scripted session in the caller's directory or a temporary one and collects its outcome,
// installs a scripted backend for tests that call game code directly, and reads files back. A
// run's result shares ownership of its temporary directory, which is deleted with the last owner,
// so the result must outlive any use of the files.
struct TemporaryDirectory {
  fs::path Path;
  ~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
};

std::shared_ptr<TemporaryDirectory> MakeTemporaryDirectory() {
  // mkdtemp overwrites the X's in place, so afterwards the pattern is the real path.
  std::string pattern = (fs::temp_directory_path() / "korvel-run-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  auto directory = std::make_shared<TemporaryDirectory>();
  directory->Path = pattern;
  return directory;
}

std::unique_ptr<HeadlessBackend> ScriptedKeys;

}  // namespace

ScriptRun RunScript(std::string_view script, const ScriptRunOptions& options) {
  ScriptRun run{};
  std::shared_ptr<TemporaryDirectory> temporary;
  if (options.Directory.empty()) {
    temporary = MakeTemporaryDirectory();
    run.Dir = temporary->Path;
    run.DirOwner = temporary;
  } else {
    run.Dir = options.Directory;
  }
  HeadlessOptions headless;
  headless.Script = std::string(script);
  headless.ClockSeconds = options.ClockSeconds;
  headless.Date = options.Date;
  headless.NoGraphics = options.NoGraphics;
  headless.MarkShapes = options.MarkShapes;
  headless.MazeCode = options.MazeCode;
  headless.Directory = run.Dir.string();
  // Relative shot: and state: files go next to the score files.
  const fs::path caller = fs::current_path();
  fs::current_path(run.Dir);
  run.Status = RunHeadless(headless, run.Error);
  fs::current_path(caller);
  // Without a backend, the tunes and end time keep their initial values.
  if (const HeadlessBackend* backend = LastHeadlessBackend(); backend != nullptr) {
    run.Tunes = backend->Tunes();
    run.EndSeconds = backend->Now();
  }
  return run;
}

// Throws on a bad script before touching the installed backend. The returned reference lasts until
// the next call.
HeadlessBackend& UseScriptedKeys(std::string_view script, const HeadlessSettings& settings) {
  HeadlessScript parsed;
  std::string error;
  if (!ParseScript(script, parsed, error)) throw std::invalid_argument(error);
  auto backend = std::make_unique<HeadlessBackend>(std::move(parsed), settings, nullptr);
  // The new backend is installed first, since the assignment below destroys the previous one.
  SetBackend(backend.get());
  ScriptedKeys = std::move(backend);
  ScriptedKeys->QueueLeadingKeys();
  return *ScriptedKeys;
}

// A file that cannot be opened reads as an empty string.
std::string ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
