// Formatted printing: \  \ string fields, # number fields, everything else printed as it stands.
#include "platform/format.h"

#include <vector>

#include "platform/printing.h"

namespace {

// Width of a string field starting at position (a backslash, blanks, a backslash), or 0.
std::size_t StringFieldWidth(std::string_view format, std::size_t position) {
  if (format[position] != '\\') return 0;
  std::size_t end = position + 1;
  while (end < format.size() && format[end] == ' ') ++end;
  return end < format.size() && format[end] == '\\' ? end - position + 1 : 0;
}

std::string ValueText(const FormatValue& value) {
  return value.IsText ? value.Text : std::to_string(value.Number);
}

// One pass over the format; returns false when it ran out of values at a field.
bool FormatOnce(std::string_view format, const std::vector<const FormatValue*>& values, std::size_t& next,
                std::string& out, bool& usedField) {
  for (std::size_t position = 0; position < format.size();) {
    if (const std::size_t width = StringFieldWidth(format, position); width > 0) {
      if (next == values.size()) return false;
      std::string text = ValueText(*values[next++]);
      text.resize(width, ' ');
      out += text;
      position += width;
      usedField = true;
    } else if (format[position] == '#') {
      std::size_t width = 0;
      while (position + width < format.size() && format[position + width] == '#') ++width;
      if (next == values.size()) return false;
      const std::string text = ValueText(*values[next++]);
      if (text.size() > width) {
        out += '%';
        out += text;
      } else {
        out.append(width - text.size(), ' ');
        out += text;
      }
      position += width;
      usedField = true;
    } else {
      out += format[position++];
    }
  }
  return true;
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatValue> values) {
  std::vector<const FormatValue*> pending;
  for (const FormatValue& value : values) pending.push_back(&value);
  std::string out;
  std::size_t next = 0;
  // Values beyond the format's fields start the format over; printing stops at the first field
  // left without a value.
  do {
    bool usedField = false;
    if (!FormatOnce(format, pending, next, out, usedField) || !usedField) break;
  } while (next < pending.size());
  return out;
}

void PrintFormatted(std::string_view format, std::initializer_list<FormatValue> values, bool lineEnd) {
  PrintText(FormatText(format, values), lineEnd);
}
