// A backend's request to save now; the game says what saving means.
#include "platform/save_request.h"

static bool (*Handler)() = nullptr;

void SetSaveHandler(bool (*handler)()) { Handler = handler; }

SaveOutcome RequestSave() {
  if (Handler == nullptr) return SaveOutcome::NothingToSave;
  return Handler() ? SaveOutcome::Saved : SaveOutcome::NotSaved;
}
