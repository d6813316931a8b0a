// One game per score folder: an advisory lock on a file beside the score file, which the kernel
// releases when the process ends however it ends.
#pragma once
#include <string>
#include <string_view>

enum class FolderLock { Held, InUse, Unavailable };

// Takes the lock on lockFileName (created when missing) for the rest of the run; InUse when another
// program holds it, Unavailable when the file can be neither created nor opened (a read-only folder).
FolderLock LockScoreFolder(std::string_view lockFileName);
// Gives the lock up (the end of an in-process run).
void ReleaseScoreFolder();
// The current directory as a path, for messages.
std::string CurrentFolder();
