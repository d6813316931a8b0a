// A test backend that keeps a copy of page 0 each time the program shows the screen and waits for a
// key, so a test can read every page of a multi-page screen afterwards.
#pragma once
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/screen.h"
#include "support/test_backend.h"

struct ShownPage {
  std::uint8_t Pixels[ScreenHeight][ScreenWidth];
  std::int16_t TextRow, TextColumn;
};

class PageWatcher : public TestBackend {
 public:
  std::vector<ShownPage> Shown;

  void Present() override {
    TestBackend::Present();
    ShownPage& page = Shown.emplace_back();
    std::memcpy(page.Pixels, Screen.Pages[0], sizeof page.Pixels);
    page.TextRow = Screen.TextRow;
    page.TextColumn = Screen.TextColumn;
  }
};

// Installs a PageWatcher over a fresh test platform for the lifetime of the object.
class WatchedPlatform {
 public:
  explicit WatchedPlatform(ScreenMode mode = GraphicsMode) : platform(mode) { SetBackend(&watcher); }
  ~WatchedPlatform() { SetBackend(&platform.backend); }
  WatchedPlatform(const WatchedPlatform&) = delete;
  WatchedPlatform& operator=(const WatchedPlatform&) = delete;

  // Puts a shown page back on page 0, where the screen-reading helpers look.
  void Recall(std::size_t index) const {
    std::memcpy(Screen.Pages[0], watcher.Shown.at(index).Pixels, sizeof Screen.Pages[0]);
  }

  TestPlatform platform;
  PageWatcher watcher;
};
