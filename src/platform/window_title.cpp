// The window title, passed on only when it changes: the game sets it at every turn.
#include "platform/window_title.h"

#include <string>

#include "platform/backend.h"

static Backend* TitledBackend = nullptr;
static std::string ShownTitle;

void SetWindowTitle(std::string_view title) {
  Backend& backend = CurrentBackend();
  if (&backend == TitledBackend && title == ShownTitle) return;
  TitledBackend = &backend;
  ShownTitle = title;
  backend.SetWindowTitle(title);
}

void ResetWindowTitle() {
  TitledBackend = nullptr;
  ShownTitle.clear();
}
