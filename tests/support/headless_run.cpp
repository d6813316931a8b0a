// Whole-program runs for tests, and reading text back from the screen.
#include "support/headless_run.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/font.h"
#include "platform/screen.h"
#include "runner/script_parser.h"

namespace fs = std::filesystem;

namespace {

struct TemporaryDirectory {
  fs::path Path;
  ~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
};

std::shared_ptr<TemporaryDirectory> MakeTemporaryDirectory() {
  std::string pattern = (fs::temp_directory_path() / "korvel-run-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  auto directory = std::make_shared<TemporaryDirectory>();
  directory->Path = pattern;
  return directory;
}

std::unique_ptr<HeadlessBackend> ScriptedKeys;

// The character whose glyph matches the lit pixels of a cell; printable characters win ties.
char GlyphAt(int row, int column) {
  std::uint8_t lit[CharHeight] = {};
  for (int line = 0; line < CharHeight; ++line) {
    for (int bit = 0; bit < CharWidth; ++bit) {
      const int x = (column - 1) * CharWidth + bit, y = (row - 1) * CharHeight + line;
      if (Screen.Pages[0][y][x] != 0) lit[line] = static_cast<std::uint8_t>(lit[line] | (0x80 >> bit));
    }
  }
  int found = -1;
  for (int character = 0; character < 256; ++character) {
    if (std::memcmp(Font8x14[character], lit, sizeof lit) != 0) continue;
    if (character >= 32 && character < 127) return static_cast<char>(character);
    if (found < 0) found = character;
  }
  return found < 0 ? '?' : static_cast<char>(found);
}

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
  headless.Directory = run.Dir.string();
  // Relative shot: and state: files go next to the score files.
  const fs::path caller = fs::current_path();
  fs::current_path(run.Dir);
  run.Status = RunHeadless(headless, run.Error);
  fs::current_path(caller);
  if (const HeadlessBackend* backend = LastHeadlessBackend(); backend != nullptr) {
    run.Tunes = backend->Tunes();
    run.EndSeconds = backend->Now();
  }
  return run;
}

HeadlessBackend& UseScriptedKeys(std::string_view script, const HeadlessSettings& settings) {
  HeadlessScript parsed;
  std::string error;
  if (!ParseScript(script, parsed, error)) throw std::invalid_argument(error);
  auto backend = std::make_unique<HeadlessBackend>(std::move(parsed), settings, nullptr);
  SetBackend(backend.get());
  ScriptedKeys = std::move(backend);
  ScriptedKeys->QueueLeadingKeys();
  return *ScriptedKeys;
}

std::string ScreenText(int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length && c <= TextColumns; ++c) text += GlyphAt(row, c);
  return text;
}

int ScreenTextColor(int row, int column) {
  for (int line = 0; line < CharHeight; ++line) {
    for (int bit = 0; bit < CharWidth; ++bit) {
      const std::uint8_t color =
          Screen.Pages[0][(row - 1) * CharHeight + line][(column - 1) * CharWidth + bit];
      if (color != 0) return color;
    }
  }
  return 0;
}

std::string TextModeText(int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length && c <= TextColumns; ++c) {
    text += static_cast<char>(Screen.Text[row - 1][c - 1].Character);
  }
  return text;
}

std::string ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
