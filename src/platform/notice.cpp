// The platform's lines of the title page's notice.
#include "platform/notice.h"

namespace {

// The desktop and browser lists share this line; the touch list has tap and finger lines instead.
constexpr const char* MouseLine = "The mouse: a click on a square moves there, a right click marks death.";

}  // namespace

static NoticePlace Place = NoticePlace::Desktop;

// Takes effect at the next PlatformNotice call, which builds its list afresh; a list already
// returned keeps its lines.
void SetNoticePlace(NoticePlace place) { Place = place; }

// Touch and Browser are tested by name and whatever is left gets the desktop lines, so a place
// added to NoticePlace shows those until it has a branch here.
std::vector<std::string> PlatformNotice() {
  if (Place == NoticePlace::Touch) return TouchNotice();
  return Place == NoticePlace::Browser ? BrowserNotice() : DesktopNotice();
}

std::vector<std::string> DesktopNotice() {
  return {
      "Alt+Enter switches between the window and the full screen.",
      "Closing the window saves the scores before the program ends.",
      MouseLine,
  };
}

std::vector<std::string> BrowserNotice() {
  return {
      "Alt+Enter switches between the page and the full screen.",
      "Closing the page saves the scores before the program ends.",
      MouseLine,
  };
}

// No keyboard here: how a finger plays instead of the keys.
std::vector<std::string> TouchNotice() {
  return {
      "A tap moves the cursor; a tap on the cursor's square steps onto it.",
      "Closing the page saves the scores before the program ends.",
      "A finger held on a square marks it death; Mark changes what taps do.",
  };
}
