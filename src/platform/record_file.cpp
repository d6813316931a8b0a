// The record file. Appends are synced before the next key is read, so a kill or a power cut at any
// instant loses at most the turn being written, which the reader then sees cut short and drops.
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

bool WriteAll(int descriptor, const RecordFileBytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// The rename itself reaches the disk only with the folder's entry.
void SyncFolder() {
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

}  // namespace

bool WriteRecordFile(const RecordFileBytes& bytes) {
  const int descriptor =
      ::open(FreshRecordFileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (descriptor < 0) return false;
  bool ok = WriteAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
  ok = ::close(descriptor) == 0 && ok;
  if (ok) ok = std::rename(FreshRecordFileName, RecordFileName) == 0;
  if (!ok) {
    ::unlink(FreshRecordFileName);
    return false;
  }
  SyncFolder();
  return true;
}

bool AppendRecordFile(const RecordFileBytes& bytes) {
  const int descriptor = ::open(RecordFileName, O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) return false;
  bool ok = WriteAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
  ok = ::close(descriptor) == 0 && ok;
  return ok;
}

std::optional<RecordFileBytes> ReadRecordFile() {
  const int descriptor = ::open(RecordFileName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return std::nullopt;
  }
  RecordFileBytes bytes;
  std::uint8_t buffer[4096];
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  ::close(descriptor);
  return bytes;
}

void RemoveRecordFile() {
  ::unlink(RecordFileName);
  ::unlink(FreshRecordFileName);
}

void SetRecordFileAside() {
  if (std::rename(RecordFileName, DamagedRecordFileName) != 0) ::unlink(RecordFileName);
  SyncFolder();
}
