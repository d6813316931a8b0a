// The backend the core talks to; the entry point installs it before the program runs.
#include "platform/backend.h"

#include <stdexcept>

static Backend* ActiveBackend = nullptr;

void SetBackend(Backend* backend) { ActiveBackend = backend; }

Backend& CurrentBackend() {
  // A missing backend is a set-up mistake of the entry point or a test; fail loudly, not with a crash.
  if (ActiveBackend == nullptr) throw std::logic_error("no backend installed");
  return *ActiveBackend;
}

void TellGameInProgress(bool playing, int cursorRow, int cursorColumn) {
  CurrentBackend().ShowGameInProgress(playing, cursorRow, cursorColumn);
}

void TellMazeCode(std::string_view code) { CurrentBackend().ShowMazeCode(code); }

bool BackendTellsAloud() { return ActiveBackend != nullptr && ActiveBackend->TellsAloud(); }

bool KeepWrittenFile(const std::string& path) {
  return ActiveBackend == nullptr || ActiveBackend->FileWritten(path);
}

std::string SystemFileName(std::string_view name) {
  return ActiveBackend == nullptr ? std::string(name) : ActiveBackend->FileSystemName(name);
}

bool Backend::FileWritten(const std::string&) { return true; }

std::string Backend::FileSystemName(std::string_view name) { return std::string(name); }
