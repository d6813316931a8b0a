// The folder lock: flock on a file that is never removed, since removing it would let a third game lock
// a new file while a second one still holds the old one. The descriptor is not inherited by children.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

static int LockDescriptor = -1;

FolderLock LockScoreFolder(std::string_view lockFileName) {
  ReleaseScoreFolder();
  const std::string name(lockFileName);
  int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder the player may not write still has its lock file if a game once made it there.
  if (descriptor < 0) descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return FolderLock::Unavailable;
  int locked = 0;
  do {
    locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(descriptor);
    return held ? FolderLock::InUse : FolderLock::Unavailable;
  }
  LockDescriptor = descriptor;
  return FolderLock::Held;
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
