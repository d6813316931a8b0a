// The lines of the title page's notice that depend on where the game runs: how the picture goes full
// screen, how the program is left with the scores saved, and how the pointer plays.
#pragma once
#include <string>
#include <vector>

// Where the game runs; its front end says so before the run (the desktop until then).
enum class NoticePlace { Desktop, Browser, Touch };
void SetNoticePlace(NoticePlace place);
// The notice's lines for where the game runs.
std::vector<std::string> PlatformNotice();
// In a window on the desktop.
std::vector<std::string> DesktopNotice();
// In a page of a web browser, with a keyboard and a mouse.
std::vector<std::string> BrowserNotice();
// In a page of a web browser on a touch screen.
std::vector<std::string> TouchNotice();
