// One game per score folder: an advisory lock on a file beside the score file, which the kernel
// releases when the process ends however it ends.
#pragma once
#include <string>
#include <string_view>

// Beside the score file; only one game at a time may hold it.
inline constexpr const char* FolderLockName = "KORVEL.SCO.lock";

enum class FolderLock { Held, InUse, Unavailable };

// Takes the lock on lockFileName (created when missing) for the rest of the run; InUse when another
// program holds it, Unavailable when the file cannot be opened as a plain file of its own (a read-only
// folder, a file the player may not open, a symbolic link), with the reason in LockFailure.
FolderLock LockScoreFolder(std::string_view lockFileName);
// Why the last LockScoreFolder gave Unavailable.
std::string LockFailure();
// True when the player may create and replace files in the current folder, so that a game there could
// save its scores.
bool CanWriteInFolder();
// True for a name that is a folder lock file: named as one, or the very file this run holds.
bool IsFolderLockFile(std::string_view name);
// Gives the lock up (the end of an in-process run).
void ReleaseScoreFolder();
// The current directory as a path, for messages.
std::string CurrentFolder();
