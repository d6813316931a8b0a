// The one way the front ends run the program: the backend installed, the end caught, the outcome kept.
#include "platform/program_run.h"

#include <exception>

#include "platform/end.h"
#include "platform/save_request.h"

RunOutcome RunOnBackend(Backend& backend, const std::function<void()>& program) {
  SetBackend(&backend);
  RunOutcome outcome;
  try {
    program();
  } catch (const ProgramEnded& end) {
    outcome.Status = end.Status;
    outcome.Message = end.Message;
  } catch (const std::exception& unexpected) {
    outcome = {1, unexpected.what(), true};
  }
  // What the program had to save it has saved: a close or a save asked for from now on leaves nothing
  // behind.
  SetCloseHandler(nullptr);
  SetSaveHandler(nullptr);
  return outcome;
}
