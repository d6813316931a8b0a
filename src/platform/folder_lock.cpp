// The folder lock: flock on a file that is never removed, since removing it would let a third game lock
// a new file while a second one still holds the old one. The descriptor is not inherited by children.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

static int LockDescriptor = -1;
static std::string Failure;

FolderLock LockScoreFolder(std::string_view lockFileName) {
  ReleaseScoreFolder();
  Failure.clear();
  const std::string name(lockFileName);
  // A link there could make the game create a file wherever it points: it is never followed.
  int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A folder the player may not write still has its lock file if a game once made it there.
  if (descriptor < 0 && errno != ELOOP) descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) {
    Failure = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
    return FolderLock::Unavailable;
  }
  int locked = 0;
  do {
    locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const bool held = errno == EWOULDBLOCK;
    Failure = std::strerror(errno);
    ::close(descriptor);
    return held ? FolderLock::InUse : FolderLock::Unavailable;
  }
  LockDescriptor = descriptor;
  return FolderLock::Held;
}

std::string LockFailure() { return Failure; }

bool CanWriteInFolder() { return ::faccessat(AT_FDCWD, ".", W_OK | X_OK, AT_EACCESS) == 0; }

bool IsFolderLockFile(std::string_view name) {
  const std::string path(name);
  const auto slash = path.rfind('/');
  if (path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, FolderLockName) == 0)
    return true;
  struct stat held {
  }, named{};
  return LockDescriptor >= 0 && ::fstat(LockDescriptor, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void ReleaseScoreFolder() {
  if (LockDescriptor < 0) return;
  ::close(LockDescriptor);
  LockDescriptor = -1;
}

std::string CurrentFolder() {
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::current_path(failure);
  return failure ? std::string(".") : folder.string();
}
