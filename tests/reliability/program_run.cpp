// Child processes for the tests of the real programs.
#include "reliability/program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Turns a waitpid status into a result: exit code 3 gives ExitStatus 3 and Signal 0, a SIGKILL
// gives ExitStatus -1 and Signal 9.
ProgramRun Ended(int status) {
  ProgramRun run;
  if (WIFEXITED(status)) run.ExitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
  return run;
}

}  // namespace

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const fs::path& outputFile, const ProgramOptions& options) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // argv points into the strings of words, which must not change or go away before exec. All of
  // this is built before the fork, because allocating memory in the child is not
  // async-signal-safe.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string output = outputFile.string();

  const pid_t child = ::fork();
  if (child != 0) return child;
  // In the child only async-signal-safe calls until exec.
  const int descriptor = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (descriptor >= 0) {
    ::dup2(descriptor, STDOUT_FILENO);
    ::dup2(descriptor, STDERR_FILENO);
    ::close(descriptor);
  }
  const int input = ::open("/dev/null", O_RDONLY);
  if (input >= 0) ::dup2(input, STDIN_FILENO);
  // Groups go first and the user last: once setuid has given up root, the other two calls would be
  // refused. The output file is opened before this, while the child still has root's rights.
  if (options.AsNobody && ::geteuid() == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0) ::_exit(126);
  }
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

ProgramRun WaitForProgram(pid_t child, const fs::path& outputFile, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  int status = 0;
  bool hung = false;
  for (;;) {
    // WNOHANG makes this return 0 while the child runs. Asking before looking at the clock means a
    // program that has already ended is not called hung, even when the deadline has just passed.
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (std::chrono::steady_clock::now() > until) {
      hung = true;
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ProgramRun run = Ended(status);
  run.Hung = hung;
  // Read only after the child has been waited for, so that its last words are included.
  run.Output = FileBytes(outputFile);
  return run;
}

ProgramRun RunProgramToEnd(const std::string& program, const std::vector<std::string>& arguments,
                           const ProgramOptions& options) {
  // The output is read into the result before this directory is removed on return.
  ScratchDirectory scratch;
  const fs::path output = scratch.Path / "output.txt";
  return WaitForProgram(StartProgram(program, arguments, output, options), output, options.Deadline);
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (fs::temp_directory_path() / "korvel-reliability-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in place; if it fails, Path stays empty and
  // the destructor removes nothing.
  if (::mkdtemp(pattern.data()) != nullptr) Path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  if (Path.empty()) return;
  std::error_code ignored;
  // Tests take permissions away; give them back so that everything can be removed.
  for (auto it = fs::recursive_directory_iterator(Path, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(Path, ignored);
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void PutFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> DirectoryNames(const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code ignored;
  // With an error code passed in, a directory that cannot be opened gives an empty list instead of
  // a throw.
  for (const auto& entry : fs::directory_iterator(directory, ignored))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

bool RunningAsRoot() { return ::geteuid() == 0; }
