// The farewell panel, printed in text mode as the program ends.
#include "screens/farewell.h"

#include <cstdint>

#include "platform/printing.h"
#include "platform/screen.h"

namespace {

constexpr std::int16_t FirstRow = 5;
constexpr std::int16_t PanelColumn = 10;

// Rows 5 to 18; the publisher's address lines (rows 9 to 11) are left blank.
constexpr std::string_view FarewellLines[] = {
    "", "Thank you for playing KORVEL",
    "", "Your comments are welcome.  Please write to us at",
    "", "",
    "", "",
    "", "",
    "", "",
    "", "",
};

}  // namespace

std::string CentreInField(std::string_view text, int width) {
  const int length = static_cast<int>(text.size());
  std::string field(length < width ? (width - length) / 2 : 0, ' ');
  field += text;
  field.resize(width, ' ');
  return field;
}

void ShowFarewell() {
  SetTextColor(7, 0);
  ClearScreen();
  SetTextColor(15, 1);
  std::int16_t row = FirstRow;
  for (std::string_view line : FarewellLines) {
    LocateCursor(row++, PanelColumn);
    PrintText(CentreInField(line, FarewellWidth), true);
  }
  LocateCursor(23, 1);
  SetTextColor(7, 0);
}
