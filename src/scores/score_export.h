// F6 of the score screen: one score file per distinct name.
#pragma once
#include <string>
#include <string_view>

// Splits the table into one score file per distinct name; the table stays as it was.
void ExportByName();
// The file name for the entry at index: up to six letters A to Y of the upper-cased name, the index
// as two digits, ".SCO".
std::string ExportFileName(std::string_view name, int index);
