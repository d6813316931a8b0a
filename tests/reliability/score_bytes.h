// Score files as bytes, for the tests of the real programs.
#pragma once
#include <string>
#include <string_view>

// Lines, each followed by CR LF.
inline std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string bytes;
  for (std::string_view line : lines) (bytes += line) += "\r\n";
  return bytes;
}

inline std::string Repeated(std::string_view line, int times) {
  std::string bytes;
  for (int i = 0; i < times; ++i) (bytes += line) += "\r\n";
  return bytes;
}

// Two recorded games: Ace won 57 at difficulty 3, Blue Jay lost 12 at difficulty 2; header difficulty 3.
inline std::string WorkedExample(std::string_view header = "2,3", std::string_view firstName = "Ace") {
  return CrLf({header, "\"" + std::string(firstName) + "\",3,-57,\"03-14-1993\"",
               "\"Blue Jay\",2,12,\"03-15-1993\""}) +
         Repeated("\"\",-1,-1,\"\"", 20) + Repeated("0,0,0", 2) + CrLf({"0,1,12", "1,0,57"}) +
         Repeated("0,0,0", 22);
}

// The file of an empty table.
inline std::string EmptyTable(int difficulty = 0) {
  return CrLf({"0," + std::to_string(difficulty)}) + Repeated("\"\",-1,-1,\"\"", 22) + Repeated("0,0,0", 26);
}

// Exactly 49 lines, each ending in CR LF, no CR or LF elsewhere, nothing after the last.
inline bool IsWholeScoreFile(std::string_view bytes) {
  int lines = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string_view::npos) return false;
    if (bytes.substr(at, end - at).find_first_of("\r\n") != std::string_view::npos) return false;
    ++lines;
    at = end + 2;
  }
  return lines == 49;
}
