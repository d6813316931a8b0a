// The settings file: one "name=value" line per setting. Lines the game does not know are kept as they
// are, and a value it cannot read counts as off; the file is written beside itself and then renamed
// over, so a failed write leaves the old one whole.
#include "platform/backends/sdl/desktop_settings.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/settings.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MarkShapesKey = "mark-shapes=";

// A file that cannot be opened gives no lines, so a missing settings file reads the same as an
// empty one.
std::vector<std::string> ReadLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

fs::path DesktopSettingsFile() {
  const std::optional<std::string> config = OutsideSetting("XDG_CONFIG_HOME");
  // A relative path is passed over, as it would move with the directory the game is started from.
  if (config && !config->empty() && fs::path(*config).is_absolute())
    return fs::path(*config) / "korvel" / "settings";
  const std::optional<std::string> home = OutsideSetting("HOME");
  if (home && !home->empty() && fs::path(*home).is_absolute())
    return fs::path(*home) / ".config" / "korvel" / "settings";
  // The empty path means there is no place for settings; both functions below test for it first.
  return {};
}

bool KeptMarkShapes(const fs::path& file) {
  if (file.empty()) return false;
  bool on = false;
  for (const std::string& line : ReadLines(file)) {
    // The last matching line wins, and only the exact text "on" counts: "ON" or "on " reads as
    // off.
    if (line.starts_with(MarkShapesKey)) on = line.substr(MarkShapesKey.size()) == "on";
  }
  return on;
}

bool KeepMarkShapes(const fs::path& file, bool on, std::string& error) {
  if (file.empty()) {
    error = "neither XDG_CONFIG_HOME nor HOME names a folder for it";
    return false;
  }
  std::ostringstream text;
  bool written = false;
  for (const std::string& line : ReadLines(file)) {
    if (line.starts_with(MarkShapesKey)) {
      // Later duplicates are dropped, since KeptMarkShapes would take an old value from them over
      // the one just written.
      if (written) continue;
      text << MarkShapesKey << (on ? "on" : "off") << '\n';
      written = true;
    } else {
      text << line << '\n';
    }
  }
  if (!written) text << MarkShapesKey << (on ? "on" : "off") << '\n';
  std::error_code failure;
  // A failure here is not reported at once: without the folder, opening the new file fails below
  // and sets the error.
  fs::create_directories(file.parent_path(), failure);
  const fs::path fresh = file.string() + ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << text.str();
    // Pushes buffered text out now, so that a full disk shows in the stream's state before the
    // rename.
    out.flush();
    if (!out) {
      error = "cannot write " + fresh.string();
      fs::remove(fresh, failure);
      return false;
    }
  }
  fs::rename(fresh, file, failure);
  if (failure) {
    error = "cannot replace " + file.string() + ": " + failure.message();
    // This call overwrites failure, so the message has to be built before it.
    fs::remove(fresh, failure);
    return false;
  }
  return true;
}

bool MarkShapesForThisRun(std::optional<bool> asked, std::string& warning) {
  const fs::path file = DesktopSettingsFile();
  const bool kept = KeptMarkShapes(file);
  if (!asked) return kept;
  std::string error;
  // Writes only on a change: asking for off with no file yet creates none.
  if (*asked != kept && !KeepMarkShapes(file, *asked, error))
    warning = "the mark shapes are " + std::string(*asked ? "on" : "off") +
              " for this game only: the setting could not be kept (" + error + ")";
  return *asked;
}
