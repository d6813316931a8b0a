// Printing values through a format text with string and number fields.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// A value for PrintFormatted: a text or a number.
struct FormatValue {
  FormatValue(std::string_view text) : IsText(true), Text(text), Number(0) {}
  FormatValue(const char* text) : IsText(true), Text(text), Number(0) {}
  FormatValue(const std::string& text) : IsText(true), Text(text), Number(0) {}
  FormatValue(int number) : IsText(false), Number(number) {}
  bool IsText;
  std::string Text;
  int Number;
};

// The text PrintFormatted would print.
std::string FormatText(std::string_view format, std::initializer_list<FormatValue> values);
// Prints values through a format: \  \ string fields, # number fields, "%" before a number too wide.
void PrintFormatted(std::string_view format, std::initializer_list<FormatValue> values, bool lineEnd);
