// The desktop game's own settings file: what the player chose once and the game keeps for next time.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Where the settings live: $XDG_CONFIG_HOME/korvel/settings, else ~/.config/korvel/settings; empty
// when neither folder is known.
std::filesystem::path DesktopSettingsFile();
// The mark-shapes setting the file keeps; off when the file is missing or says nothing of it.
bool KeptMarkShapes(const std::filesystem::path& file);
// Keeps the setting in the file, its other lines as they were; false, with the reason, when it cannot.
bool KeepMarkShapes(const std::filesystem::path& file, bool on, std::string& error);
// The setting for this run: the command line's choice, kept for next time, or else the kept one. A
// choice that cannot be kept still holds for this run, and warning says why it was not kept.
bool MarkShapesForThisRun(std::optional<bool> asked, std::string& warning);
