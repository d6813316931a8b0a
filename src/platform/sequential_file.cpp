// Sequential text files. A written file goes to a temporary file beside the target, which is
// synced and renamed over the target on close: a crash or a full disk never leaves a cut file.
#include "platform/sequential_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/folder_lock.h"
#include "platform/record_file.h"

namespace {

// The save is checked as the effective user, whose permission its own open would need. The browser's
// file system has no users, and its checked builds refuse the flag.
#ifdef __EMSCRIPTEN__
constexpr int WriteCheckFlags = 0;
#else
constexpr int WriteCheckFlags = AT_EACCESS;
#endif

std::string WriteError;

bool Fail(std::string why) {
  WriteError = std::move(why);
  return false;
}

bool FailWithErrno() { return Fail(std::strerror(errno)); }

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

// "dir/" for a path in a folder, "" for a name in the current one.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A save writes ".NAME.XXXXXX" beside NAME and holds a lock on it until it is renamed; gives NAME.
std::string TemporaryTarget(const std::string& base) {
  if (base.size() < 9 || base[0] != '.' || base[base.size() - 7] != '.') return {};
  if (!std::all_of(base.end() - 6, base.end(), [](unsigned char c) { return std::isalnum(c) != 0; }))
    return {};
  return base.substr(1, base.size() - 8);
}

// A save cut short by a kill leaves its temporary file behind, and no save holds its lock any more:
// such files are removed. Only those beside a file the test accepts, so that no file of the player's
// that only looks like one is touched.
template <typename Test>
void RemoveUnheldTemporaries(const std::string& directory, const Test& accepts) {
  DIR* folder = ::opendir(directory.empty() ? "." : directory.c_str());
  if (folder == nullptr) return;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    const std::string target = TemporaryTarget(name);
    if (target.empty() || !accepts(target)) continue;
    const std::string path = directory + name;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) continue;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
      ::unlink(path.c_str());
    ::close(descriptor);
  }
  ::closedir(folder);
}

// The game in progress and the records kept aside are no score files either.
bool IsRecordFile(const std::string& base) {
  std::string upper = base;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == RecordFileName || upper == DamagedRecordFileName || upper == FreshRecordFileName;
}

bool EndsWithNoCase(const std::string& text, std::string_view end) {
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::toupper(static_cast<unsigned char>(a)) ==
                             std::toupper(static_cast<unsigned char>(b));
                    });
}

// Follows the links at the end of a path as the kernel's protected_symlinks does for its own walks:
// a link in a sticky folder that everyone may write is followed only when the player or the folder's
// owner made it, so another user's link there cannot redirect a save. The player's own link (a score
// file kept in a synced folder) is followed, so the link stays.
bool FollowLinks(std::string& target) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
    const std::string directory = FolderOf(target);
    struct stat folder {};
    if (::stat(directory.empty() ? "." : directory.c_str(), &folder) != 0) return FailWithErrno();
    if ((folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0 && link.st_uid != ::geteuid() &&
        link.st_uid != folder.st_uid)
      return Fail("it is another user's link in a shared folder");
    std::string to(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(target.c_str(), to.data(), to.size());
    if (length < 0) return FailWithErrno();
    to.resize(static_cast<std::size_t>(length));
    target = to[0] == '/' ? to : directory + to;
  }
  return Fail(std::strerror(ELOOP));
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

namespace {

// The checks of a write before anything is created; target is the file the write would replace.
bool MayWrite(std::string_view name, std::string& target) {
  if (!ValidName(name)) return Fail("not a file name");
  target = SystemFileName(name);
  if (!FollowLinks(target)) return false;
  if (IsReservedFile(name)) return Fail("it is the game's own lock or temporary file");
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) {
    // The rename needs only the directory's permission: a write-protected file (or one the player
    // may not even read) must refuse the save, as writing into it would, not be replaced.
    if (!S_ISREG(status.st_mode)) return Fail("not a plain file");
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, WriteCheckFlags) != 0) return FailWithErrno();
  }
  if (BaseOf(target).empty()) return Fail("not a file name");
  return true;
}

}  // namespace

bool CouldWriteFile(std::string_view name) {
  std::string target;
  if (!MayWrite(name, target)) return false;
  const std::string directory = FolderOf(target);
  if (::faccessat(AT_FDCWD, directory.empty() ? "." : directory.c_str(), W_OK | X_OK, WriteCheckFlags) != 0)
    return FailWithErrno();
  return true;
}

bool OpenForWriting(TextFile& file, std::string_view name) {
  Forget(file);
  std::string target;
  if (!MayWrite(name, target)) return false;

  const std::string directory = FolderOf(target);
  const std::string base = BaseOf(target);
  RemoveUnheldTemporaries(directory, [&base](const std::string& other) { return other == base; });
  std::string temp = directory + "." + base + ".XXXXXX";
  const int descriptor = ::mkstemp(temp.data());
  if (descriptor < 0) return FailWithErrno();
  // Held until the rename: a file of this form that nobody holds is what a kill left behind.
  ::flock(descriptor, LOCK_EX | LOCK_NB);
  ::fchmod(descriptor, TargetMode(target));
  std::FILE* stream = ::fdopen(descriptor, "wb");
  if (stream == nullptr) {
    FailWithErrno();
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
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() ||
      (lineEnd && std::fwrite("\r\n", 1, 2, stream) != 2)) {
    if (!file.Failed) FailWithErrno();
    file.Failed = true;
  }
}

bool IsPlainFile(std::string_view name) {
  struct stat status {};
  return ValidName(name) && ::stat(SystemFileName(name).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsEmptyFile(std::string_view name) {
  struct stat status {};
  return ValidName(name) && ::stat(SystemFileName(name).c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         status.st_size == 0;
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
  bool ok = !file.Failed;
  if (ok && (std::fflush(stream) != 0 || std::ferror(stream))) ok = FailWithErrno();
  if (::fsync(::fileno(stream)) != 0 && ok) ok = FailWithErrno();
  if (std::fclose(stream) != 0 && ok) ok = FailWithErrno();
  if (ok && std::rename(file.TempName.c_str(), file.TargetName.c_str()) != 0) ok = FailWithErrno();
  if (!ok) ::unlink(file.TempName.c_str());
  if (ok) SyncDirectoryOf(file.TargetName);
  // Where the folder is also kept elsewhere (the browser's storage), the save is done once it is there.
  if (ok && !KeepWrittenFile(file.TargetName)) ok = Fail("the browser's storage could not keep it");
  Forget(file);
  return ok;
}

std::string LastWriteError() { return WriteError; }

bool IsReservedFile(std::string_view name) {
  // By its own name, or by the name of the file a link leads to.
  const std::string own = SystemFileName(name);
  std::string target = own;
  FollowLinks(target);
  for (const std::string& path : {own, target}) {
    if (IsFolderLockFile(path) || !TemporaryTarget(BaseOf(path)).empty() || IsRecordFile(BaseOf(path)))
      return true;
  }
  return false;
}

void RemoveUnfinishedSaves() {
  RemoveUnheldTemporaries({}, [](const std::string& target) {
    return EndsWithNoCase(target, ".SCO") || EndsWithNoCase(target, ".SCO.BAK");
  });
}
