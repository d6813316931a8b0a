// The program-wide state as JSON: game variables, maze grids, score table, screen and speaker.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The state as the state JSON lays it out; texts are UTF-8.
nlohmann::json StateJson();
// Writes StateJson() and a line end; false when the file cannot be written.
bool WriteStateJson(const std::string& file);
