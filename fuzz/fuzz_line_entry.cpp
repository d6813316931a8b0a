// Types arbitrary key strings into the two line entries: they must end, never scroll, never write
// outside the text grid, and the name entry must honour its refusals and its length.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_backend.h"
#include "game/program_reset.h"
#include "platform/keyboard.h"
#include "platform/line_entry.h"
#include "platform/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzBackend backend;
  SetBackend(&backend);
  ResetProgramState();
  SetScreenMode(GraphicsMode);
  // A 0 byte followed by another byte is an extended key, as the keyboard reports them.
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      QueueKey(ExtendedKey(data[++i]));
    } else {
      QueueKey(std::string(1, static_cast<char>(data[i])));
    }
  }
  LocateCursor(24, 60);
  const std::string name = InputLine(true, 0, "\"");
  if (name.find('"') != std::string::npos || name.size() > 21) __builtin_trap();
  if (TextRow() != 24) __builtin_trap();
  LocateCursor(17, 60);
  InputText(">");
  if (TextRow() < 1 || TextRow() > 25 || TextColumn() < 1 || TextColumn() > 80) __builtin_trap();
  return 0;
}
