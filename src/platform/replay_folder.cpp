// The folder of kept records. Files are named by a number that grows with every game kept
// ("000042.REC"), so their order is the order they were played in whatever the clock said, and the
// newest is the highest number.
#include "platform/replay_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr const char* RecordEnding = ".REC";
constexpr const char* TemporaryEnding = ".new";
constexpr std::size_t NumberDigits = 6;

// The number of a kept file's name, or -1 for any other name.
long KeptNumber(const std::string& name) {
  const std::size_t ending = std::strlen(RecordEnding);
  if (name.size() < NumberDigits + ending || name.compare(name.size() - ending, ending, RecordEnding) != 0)
    return -1;
  const std::string digits = name.substr(0, name.size() - ending);
  if (digits.size() > 12 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stol(digits);
}

std::string KeptName(long number) {
  std::string digits = std::to_string(number);
  if (digits.size() < NumberDigits) digits.insert(0, NumberDigits - digits.size(), '0');
  return digits + RecordEnding;
}

// The folder itself, never a link to one: a link would let the game write wherever it points.
bool FolderIsOurs() {
  struct stat status {};
  return ::lstat(ReplayFolderName, &status) == 0 && S_ISDIR(status.st_mode);
}

// The kept files by number, and the temporary files a kill left behind.
std::vector<std::pair<long, std::string>> ReadFolder(std::vector<std::string>* leftovers) {
  std::vector<std::pair<long, std::string>> kept;
  if (!FolderIsOurs()) return kept;
  DIR* folder = ::opendir(ReplayFolderName);
  if (folder == nullptr) return kept;
  const std::size_t temporary = std::strlen(TemporaryEnding);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (const long number = KeptNumber(name); number >= 0) {
      kept.emplace_back(number, name);
    } else if (leftovers != nullptr && name.size() > temporary + 1 && name[0] == '.' &&
               name.compare(name.size() - temporary, temporary, TemporaryEnding) == 0) {
      leftovers->push_back(name);
    }
  }
  ::closedir(folder);
  std::sort(kept.begin(), kept.end());
  return kept;
}

std::string PathOf(const std::string& name) { return std::string(ReplayFolderName) + "/" + name; }

void SyncFolder() {
  const int descriptor = ::open(ReplayFolderName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

bool WriteWhole(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(descriptor) == 0;
}

}  // namespace

bool KeepReplay(std::string_view bytes) {
  const bool made = ::mkdir(ReplayFolderName, 0755) == 0;
  if (!made && errno != EEXIST) return false;
  if (!FolderIsOurs()) return false;
  std::vector<std::string> leftovers;
  const auto kept = ReadFolder(&leftovers);
  // Only the game that holds the folder writes here: what a write of its own left is no one's now.
  for (const std::string& name : leftovers) ::unlink(PathOf(name).c_str());
  const std::string name = KeptName(kept.empty() ? 1 : kept.back().first + 1);
  const std::string temporary = PathOf("." + name + TemporaryEnding);
  const int descriptor =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    if (made) ::rmdir(ReplayFolderName);
    return false;
  }
  const bool written = WriteWhole(descriptor, bytes);
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), PathOf(name).c_str()) != 0) {
    ::unlink(temporary.c_str());
    // A full disk leaves no empty folder behind either.
    if (made) ::rmdir(ReplayFolderName);
    return false;
  }
  // The new one counts among those kept: the oldest go until KeptReplayCount remain.
  const std::size_t total = kept.size() + 1;
  for (std::size_t at = 0; at + KeptReplayCount < total; ++at) ::unlink(PathOf(kept[at].second).c_str());
  SyncFolder();
  return true;
}

std::vector<std::string> KeptReplays() {
  std::vector<std::string> paths;
  for (const auto& [number, name] : ReadFolder(nullptr)) paths.push_back(PathOf(name));
  return paths;
}

std::string LastReplay() {
  const auto kept = ReadFolder(nullptr);
  return kept.empty() ? std::string() : PathOf(kept.back().second);
}

bool ReadReplayFile(const std::string& path, std::string& bytes, std::string& error) {
  bytes.clear();
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat status {};
  bool ok = ::fstat(descriptor, &status) == 0;
  if (!ok) {
    error = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    error = "not a plain file";
    ok = false;
  } else if (status.st_size > LargestReplayBytes) {
    error = "too large for a game's record";
    ok = false;
  }
  char buffer[4096];
  while (ok) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      ok = false;
    } else if (got == 0) {
      break;
    } else if (bytes.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(LargestReplayBytes)) {
      error = "too large for a game's record";
      ok = false;
    } else {
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(descriptor);
  if (!ok) bytes.clear();
  return ok;
}
