// Running the real programs as child processes: in a directory of their own, optionally as an
// unprivileged user, killed at a chosen moment or let run to their end.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
  int ExitStatus = -1;  // the exit status, or -1 when the program died of a signal
  int Signal = 0;       // the signal that ended it, 0 when it exited
  bool Hung = false;    // still running at the deadline, then killed
  std::string Output;   // standard output and standard error
};

// The unprivileged user and group that root's runs drop to.
inline constexpr uid_t NobodyId = 65534;

struct ProgramOptions {
  bool AsNobody = false;  // drop to uid and gid 65534 first (only meaningful when run as root)
  std::chrono::milliseconds Deadline{60000};
};

// Runs program with arguments to its end (or to the deadline, then kills it).
ProgramRun RunProgramToEnd(const std::string& program, const std::vector<std::string>& arguments,
                           const ProgramOptions& options = {});
// Starts program; its output goes to outputFile.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& outputFile, const ProgramOptions& options = {});
// Waits for a started program to end, killing it at the deadline.
ProgramRun WaitForProgram(pid_t child, const std::filesystem::path& outputFile,
                          std::chrono::milliseconds deadline);

// A fresh directory under the system's temporary directory, removed with the object.
struct ScratchDirectory {
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  std::filesystem::path Path;
};

// The whole of a file as bytes; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);
// Writes bytes to a file, replacing it.
void PutFile(const std::filesystem::path& file, const std::string& bytes);
// The names in a directory, sorted.
std::vector<std::string> DirectoryNames(const std::filesystem::path& directory);
// True when the process runs as root, whom file permissions do not stop.
bool RunningAsRoot();
