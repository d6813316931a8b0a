// The panel's shared pieces: erasing, the message box, word-wrapped paragraphs and the any-key prompt.
#include "shared/panel_layout.h"

#include <cstddef>
#include <string>

#include "platform/draw.h"
#include "platform/pointer.h"
#include "platform/printing.h"
#include "platform/screen.h"

void ErasePanelLine(std::int16_t row, bool lineEnd) {
  LocateCursor(row, PanelColumn);
  PrintText(BlankPanelLine, lineEnd);
}

void ClearPanel() { FillBox(PanelBox.X1, PanelBox.Y1, PanelBox.X2, PanelBox.Y2, 0); }

void DrawMessageBox(std::int16_t frameColor) {
  FillBox(MessageBox.X1, MessageBox.Y1, MessageBox.X2, MessageBox.Y2, 0);
  DrawBox(MessageBox.X1, MessageBox.Y1, MessageBox.X2, MessageBox.Y2, frameColor);
  DrawBox(MessageBox.X1 + 1, MessageBox.Y1 + 1, MessageBox.X2 - 1, MessageBox.Y2 - 1, frameColor);
}

void PrintPanelText(std::int16_t first, std::string_view text) {
  if (first == 1) {
    LocateCursor(1, PanelColumn);
  } else {
    LocateCursor(KeepPlace, PanelColumn);
    PrintText("", true);
  }
  std::string_view rest = text;
  while (rest.size() > 20) {
    std::size_t blank = rest.substr(0, 20).rfind(' ');
    LocateCursor(KeepPlace, PanelColumn);
    if (blank == std::string_view::npos) {
      // A word longer than the panel is cut at the panel's width.
      PrintText(rest.substr(0, 20), true);
      rest.remove_prefix(20);
    } else {
      PrintText(rest.substr(0, blank), true);
      rest.remove_prefix(blank + 1);
    }
  }
  LocateCursor(KeepPlace, PanelColumn);
  PrintText(rest, true);
}

KeyString WaitAnyKey() {
  const std::int16_t row = TextRow();
  const std::int16_t column = TextColumn();
  LocateCursor(PromptRow, PromptColumn);
  PrintText("Any key to go on \xDB", false);
  // The platform's wait reads keys until one comes, without spinning the processor; a click is a key.
  KeyString key = WaitKey(PressAsAnyKey);
  LocateCursor(PromptRow, PromptColumn);
  PrintText(std::string(20, ' '), false);
  LocateCursor(row, column);
  return key;
}
