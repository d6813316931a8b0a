// The platform's lines of the title page's notice.
#include "platform/notice.h"

static NoticePlace Place = NoticePlace::Desktop;

void SetNoticePlace(NoticePlace place) { Place = place; }

std::vector<std::string> PlatformNotice() {
  return Place == NoticePlace::Browser ? BrowserNotice() : DesktopNotice();
}

std::vector<std::string> DesktopNotice() {
  return {
      "Alt+Enter switches between the window and the full screen.",
      "Closing the window saves the scores before the program ends.",
  };
}

std::vector<std::string> BrowserNotice() {
  return {
      "Alt+Enter switches between the page and the full screen.",
      "Closing the page saves the scores before the program ends.",
  };
}
