// The data home's folder and the one move of an earlier version's score file into it.
#include "platform/data_home.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/settings.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* ScoreFileName = "KORVEL.SCO";
constexpr const char* BackupName = "KORVEL.SCO.bak";
constexpr const char* LockName = "KORVEL.SCO.lock";

std::string HomeFolder() {
  const std::optional<std::string> home = OutsideSetting("HOME");
  if (home && !home->empty()) return *home;
  const passwd* account = ::getpwuid(::getuid());
  return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
}

// Only an absolute $XDG_DATA_HOME counts: a relative one would depend on where the menu started the game.
fs::path DataHome(const std::string& home) {
  const std::optional<std::string> set = OutsideSetting("XDG_DATA_HOME");
  if (set && !set->empty() && (*set)[0] == '/') return *set;
  return fs::path(home) / ".local" / "share";
}

constexpr int Busy = -2;

// A lock on a folder's lock file for the time of the move: its descriptor, -1 when there is no such
// file (and create is false), Busy when another game holds it.
int TakeLock(const fs::path& file, bool create) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
  if (descriptor < 0) return create ? Busy : -1;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
  ::close(descriptor);
  return Busy;
}

void GiveUpLock(int descriptor) {
  if (descriptor >= 0) ::close(descriptor);
}

// Copies from into a new file to (failing if it exists), for a move across file systems.
bool CopyNew(const fs::path& from, const fs::path& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  // The copy is as private as the file was.
  struct stat status {};
  const mode_t mode = ::fstat(in, &status) == 0 ? (status.st_mode & 0777) : 0600;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (out < 0) {
    ::close(in);
    return false;
  }
  std::vector<char> buffer(1 << 16);
  bool whole = true;
  for (;;) {
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      whole = false;
      break;
    }
    for (ssize_t put = 0; put < got && whole;) {
      const ssize_t wrote = ::write(out, buffer.data() + put, static_cast<std::size_t>(got - put));
      if (wrote < 0 && errno != EINTR) whole = false;
      if (wrote > 0) put += wrote;
    }
    if (!whole) break;
  }
  whole = ::fsync(out) == 0 && whole;
  whole = ::close(out) == 0 && whole;
  ::close(in);
  if (!whole) ::unlink(to.c_str());
  return whole;
}

// Moves a file into a name that does not exist yet; a file already there is never replaced. A hard
// link does it at once; across file systems, or on one without links, a copy does.
bool MoveNew(const fs::path& from, const fs::path& to) {
  if (::link(from.c_str(), to.c_str()) != 0 && (errno == EEXIST || !CopyNew(from, to))) return false;
  return ::unlink(from.c_str()) == 0;
}

bool IsFile(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Exists(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// The home folder's score file into the folder, with its backup; what moved, or why nothing did.
void MoveEarlierScores(const fs::path& home, const fs::path& folder, DataHomeEntry& entry) {
  const fs::path earlier = home / ScoreFileName;
  if (!IsFile(earlier) || Exists(folder / ScoreFileName)) return;
  const int homeLock = TakeLock(home / LockName, false);
  const int folderLock = TakeLock(folder / LockName, true);
  if (homeLock == Busy || folderLock == Busy) {
    entry.Problem = earlier.string() + " stays where it is while another game is running";
  } else if (!MoveNew(earlier, folder / ScoreFileName)) {
    entry.Problem =
        "could not move " + earlier.string() + " to " + entry.Folder + ": " + std::strerror(errno);
  } else {
    entry.Moved = earlier.string();
    if (IsFile(home / BackupName) && !Exists(folder / BackupName))
      MoveNew(home / BackupName, folder / BackupName);
  }
  GiveUpLock(folderLock);
  GiveUpLock(homeLock);
}

std::string MovedNote;

// A path as the player knows it, the home folder as ~.
std::string Short(const std::string& path, const std::string& home) {
  if (path.size() > home.size() && path.compare(0, home.size(), home) == 0 && path[home.size()] == '/')
    return std::string("~").append(path, home.size());
  return path;
}

}  // namespace

DataHomeEntry EnterDataHome() {
  DataHomeEntry entry;
  const std::string home = HomeFolder();
  if (home.empty()) {
    entry.Problem = "no home folder to keep the scores in";
    return entry;
  }
  const fs::path folder = DataHome(home) / "korvel";
  entry.Folder = folder.string();
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure || ::chdir(folder.c_str()) != 0) {
    entry.Problem =
        "cannot use " + entry.Folder + ": " + (failure ? failure.message() : std::strerror(errno));
    return entry;
  }
  entry.Entered = true;
  MoveEarlierScores(home, folder, entry);
  if (!entry.Moved.empty()) {
    // Within the title page's frame; a long data home is named by its variable instead.
    MovedNote =
        "Your scores moved from " + Short(entry.Moved, home) + " to " + Short(entry.Folder, home) + ".";
    if (MovedNote.size() > 72) MovedNote = "Your scores moved from ~/KORVEL.SCO to $XDG_DATA_HOME/korvel.";
  }
  return entry;
}

std::string DataHomeLines(const DataHomeEntry& entry) {
  std::string lines;
  if (!entry.Moved.empty())
    lines += "korvel: moved the scores from " + entry.Moved + " to " + entry.Folder + "\n";
  if (!entry.Problem.empty()) {
    lines += "korvel: " + entry.Problem;
    if (!entry.Entered) {
      std::error_code failure;
      lines += "; the scores stay in " + fs::current_path(failure).string();
    }
    lines += "\n";
  }
  return lines;
}

const std::string& ScoresMovedNote() { return MovedNote; }
