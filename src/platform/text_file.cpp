// Sequential text files. A written file goes to a temporary file beside the target, which is
// synced and renamed over the target on close: a crash or a full disk never leaves a cut file.
#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/backend.h"

namespace {

std::FILE* Stream(TextFile& file) { return static_cast<std::FILE*>(file.Handle); }

bool ValidName(std::string_view name) { return !name.empty() && name.find('\0') == std::string_view::npos; }

void Forget(TextFile& file) {
  file.Handle = nullptr;
  file.Writing = false;
  file.Failed = false;
  file.TempName.clear();
  file.TargetName.clear();
}

// The permissions a newly created file would get; an existing target keeps its own.
mode_t TargetMode(const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes the rename itself last through a power cut.
void SyncDirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// A save cut short by a hard kill leaves its temporary file behind; one an hour old belongs to no
// save still running, so the next save of the same file clears it away.
void RemoveStaleTemporaries(const std::string& directory, const std::string& base) {
  DIR* folder = ::opendir(directory.empty() ? "." : directory.c_str());
  if (folder == nullptr) return;
  const std::string prefix = "." + base + ".";
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = directory + name;
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && now - status.st_mtime > 3600) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(folder);
}

}  // namespace

bool OpenForReading(TextFile& file, std::string_view name) {
  Forget(file);
  if (!ValidName(name)) return false;
  const std::string path = SystemFileName(name);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr) return false;
  file.Handle = stream;
  file.TargetName = path;
  return true;
}

bool OpenForWriting(TextFile& file, std::string_view name) {
  Forget(file);
  if (!ValidName(name)) return false;
  std::string target = SystemFileName(name);
  struct stat status {};
  // A score file kept elsewhere through a symbolic link is saved where the link points, so the
  // link stays.
  if (::lstat(target.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    if (char* resolved = ::realpath(target.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }
  if (::stat(target.c_str(), &status) == 0) {
    // The rename needs only the directory's permission: a write-protected file (or one the player
    // may not even read) must refuse the save, as writing into it would, not be replaced.
    if (!S_ISREG(status.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return false;
  }

  const auto slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.empty()) return false;
  RemoveStaleTemporaries(directory, base);
  std::string temp = directory + "." + base + ".XXXXXX";
  const int descriptor = ::mkstemp(temp.data());
  if (descriptor < 0) return false;
  ::fchmod(descriptor, TargetMode(target));
  std::FILE* stream = ::fdopen(descriptor, "wb");
  if (stream == nullptr) {
    ::close(descriptor);
    ::unlink(temp.c_str());
    return false;
  }
  file.Handle = stream;
  file.Writing = true;
  file.TempName = temp;
  file.TargetName = target;
  return true;
}

int ReadByte(TextFile& file) {
  if (file.Handle == nullptr || file.Writing) return -1;
  const int byte = std::fgetc(Stream(file));
  return byte == EOF ? -1 : byte;
}

void WriteText(TextFile& file, std::string_view text, bool lineEnd) {
  if (file.Handle == nullptr || !file.Writing) return;
  std::FILE* stream = Stream(file);
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) file.Failed = true;
  if (lineEnd && std::fwrite("\r\n", 1, 2, stream) != 2) file.Failed = true;
}

bool SameFile(std::string_view name, std::string_view other) {
  std::error_code error;
  return std::filesystem::equivalent(SystemFileName(name), SystemFileName(other), error);
}

bool CloseFile(TextFile& file) {
  if (file.Handle == nullptr) return false;
  std::FILE* stream = Stream(file);
  if (!file.Writing) {
    std::fclose(stream);
    Forget(file);
    return true;
  }
  bool ok = !file.Failed && std::fflush(stream) == 0 && !std::ferror(stream);
  ok = ::fsync(::fileno(stream)) == 0 && ok;
  ok = std::fclose(stream) == 0 && ok;
  ok = ok && std::rename(file.TempName.c_str(), file.TargetName.c_str()) == 0;
  if (!ok) ::unlink(file.TempName.c_str());
  if (ok) SyncDirectoryOf(file.TargetName);
  // Where the folder is also kept elsewhere (the browser's storage), the save is done once it is there.
  if (ok) ok = KeepWrittenFile(file.TargetName);
  Forget(file);
  return ok;
}
