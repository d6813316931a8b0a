// Writes protocol.js, the page's copy of what passes between the page and the program
// (src/frontends/web/page_protocol.h), on standard output.
#include <cstdio>
#include <string_view>

#include "frontends/web/page_protocol.h"

int main() {
  std::puts(
      "// What passes between the page and the program: written by korvel-protocol from page_protocol.h.");
  std::puts("'use strict';");
  // The call and the outer freeze opened here are closed by the last line written. Object.freeze
  // does not reach nested objects, so each table inside gets its own.
  std::puts("Module.korvel.define('protocol', [], () =>");
  std::puts("Object.freeze({");
  std::fputs("  Event: Object.freeze({", stdout);
  for (const PageEventName& entry : PageEvents) {
    // A string_view need not end in a zero byte, so the length goes along as the precision, which
    // printf takes as an int. The names become bare JavaScript keys, and the comma after the last
    // entry is allowed there.
    std::printf("%.*s: %d, ", static_cast<int>(entry.Name.size()), entry.Name.data(),
                static_cast<int>(entry.Event));
  }
  std::puts("}),");
  std::fputs("  Button: Object.freeze({", stdout);
  for (const PageButtonName& entry : PageButtons) {
    std::printf("%.*s: %d, ", static_cast<int>(entry.Name.size()), entry.Name.data(),
                static_cast<int>(entry.Button));
  }
  std::puts("}),");
  std::fputs("  PadButton: Object.freeze({", stdout);
  for (const PagePadButtonName& entry : PagePadButtons) {
    std::printf("%.*s: %d, ", static_cast<int>(entry.Name.size()), entry.Name.data(),
                static_cast<int>(entry.Button));
  }
  std::puts("}),");
  std::fputs("  KeptCodes: Object.freeze([", stdout);
  for (const PageKey& entry : PageKeys) {
    // Codes are list elements, not keys, hence the quotes.
    std::printf("'%.*s', ", static_cast<int>(entry.Code.size()), entry.Code.data());
  }
  std::puts("]),");
  std::puts("}));");
  return 0;
}
