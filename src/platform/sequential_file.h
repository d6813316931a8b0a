// Sequential text files in the current directory; lines end with CR LF.
#pragma once
#include <string>
#include <string_view>

// A file opened for reading or writing; one instance per open file.
struct TextFile {
  void* Handle;  // the C stream
  bool Writing;
  bool Failed;           // a write went wrong
  std::string TempName;  // writes go to a file beside the target, renamed over it on close
  std::string TargetName;
};

// Opens a file for reading; false when it is missing or cannot be read.
bool OpenForReading(TextFile& file, std::string_view name);
// Opens a file for writing; the old contents are replaced only when CloseFile succeeds.
bool OpenForWriting(TextFile& file, std::string_view name);
// Whether OpenForWriting would open the file, told without creating anything (LastWriteError says why
// not): the way a save would go, for a record played back, which writes nothing.
bool CouldWriteFile(std::string_view name);
// Next byte, or -1 at the end of the file or on an error.
int ReadByte(TextFile& file);
// Writes text, with CR LF after it when lineEnd.
void WriteText(TextFile& file, std::string_view text, bool lineEnd);
// True when the name leads to an existing plain file (through links).
bool IsPlainFile(std::string_view name);
// True when the name leads to a plain file that holds no bytes.
bool IsEmptyFile(std::string_view name);
// True when both names lead to one existing file (through links, or by different paths).
bool SameFile(std::string_view name, std::string_view other);
// Closes the file; for a written file true only when it was written whole and put in place.
bool CloseFile(TextFile& file);
// Why the last write that failed (OpenForWriting, WriteText or CloseFile) failed, in a few words.
std::string LastWriteError();
// True for the game's own files that are not score files: the folder lock and the temporary files of
// saves. No save replaces them.
bool IsReservedFile(std::string_view name);
// Removes from the current folder the temporary files that saves of score files (NAME.SCO and its
// NAME.SCO.bak) left when they were cut short, for a run that holds the folder's lock.
void RemoveUnfinishedSaves();
