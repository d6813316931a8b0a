// The line entry as the page sees it. While the program waits for a line of text (a name, a file
// name), the page offers a keyboard of its own where the device has no other (a phone's, through a
// text box beside the canvas); what is typed there still reaches the program as typed keys. The page
// is told at each wait whether an entry is open and what its line holds, so the box shows the line the
// program has taken (a refused character does not stay in it).
#include <emscripten.h>

#include <string>

#include "frontends/web/web_backend.h"
#include "platform/cp437.h"
#include "platform/line_entry.h"

// clang-format off
EM_JS(void, korvel_line_entry_js, (int open, const char* line), {
  Module.korvel.typing.entry(open !== 0, UTF8ToString(line));
});
// clang-format on

void WebBackend::ShowLineEntry() {
  const bool open = LineEntryOpen();
  if (!open && !entryShown_) return;
  const std::string line = open ? Cp437ToUtf8(LineBeingTyped()) : std::string();
  korvel_line_entry_js(open ? 1 : 0, line.c_str());
  entryShown_ = open;
}
