// The desktop settings file: where it lives, what it keeps, and the mark-shapes choice of a run.
#include "platform/backends/sdl/desktop_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/headless_run.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder as the settings' home, with XDG_CONFIG_HOME and HOME as they were afterwards.
class DesktopSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    folder_ = fs::path(testing::TempDir()) / ("korvel-settings-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  fs::path File() const { return folder_ / "korvel" / "settings"; }
  void Write(const std::string& text) {
    fs::create_directories(File().parent_path());
    std::ofstream(File()) << text;
  }

  fs::path folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DesktopSettingsTest, TheFileLivesInTheConfigFolderOrUnderHome) {
  EXPECT_EQ(DesktopSettingsFile(), File());
  // A relative XDG_CONFIG_HOME is to be ignored; then HOME's .config counts.
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  ::setenv("HOME", "/home/ann", 1);
  EXPECT_EQ(DesktopSettingsFile(), fs::path("/home/ann/.config/korvel/settings"));
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(DesktopSettingsFile(), fs::path("/home/ann/.config/korvel/settings"));
  ::unsetenv("HOME");
  EXPECT_EQ(DesktopSettingsFile(), fs::path());
  std::string error;
  EXPECT_FALSE(KeepMarkShapes(DesktopSettingsFile(), true, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(KeptMarkShapes(DesktopSettingsFile()));
}

TEST_F(DesktopSettingsTest, TheSettingIsKeptBesideLinesTheGameDoesNotKnow) {
  EXPECT_FALSE(KeptMarkShapes(File()));
  std::string error;
  ASSERT_TRUE(KeepMarkShapes(File(), true, error)) << error;
  EXPECT_EQ(ReadWholeFile(File()), "mark-shapes=on\n");
  EXPECT_TRUE(KeptMarkShapes(File()));

  Write("# mine\nvolume=3\nmark-shapes=on\nmark-shapes=on\n");
  ASSERT_TRUE(KeepMarkShapes(File(), false, error)) << error;
  EXPECT_EQ(ReadWholeFile(File()), "# mine\nvolume=3\nmark-shapes=off\n");
  EXPECT_FALSE(fs::exists(File().string() + ".new"));

  // What the game cannot read is off.
  for (const char* text :
       {"mark-shapes=yes\n", "mark-shapes = on\n", "", "\x01\x02\n", "mark-shapes=on\nmark-shapes=\n"}) {
    Write(text);
    EXPECT_FALSE(KeptMarkShapes(File())) << text;
  }
}

TEST_F(DesktopSettingsTest, AFileThatCannotBeWrittenIsLeftWholeAndSaysWhy) {
  Write("mark-shapes=off\nvolume=3\n");
  // A folder where the new file would be written stands in for a full or read-only disk.
  fs::create_directories(File().string() + ".new/in-the-way");
  std::string error;
  EXPECT_FALSE(KeepMarkShapes(File(), true, error));
  EXPECT_NE(error.find("settings.new"), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(File()), "mark-shapes=off\nvolume=3\n");
}

TEST_F(DesktopSettingsTest, AChoiceOnTheCommandLineIsKeptForTheNextRuns) {
  std::string warning;
  EXPECT_FALSE(MarkShapesForThisRun(std::nullopt, warning));
  EXPECT_TRUE(MarkShapesForThisRun(true, warning));
  EXPECT_TRUE(MarkShapesForThisRun(std::nullopt, warning));
  EXPECT_FALSE(MarkShapesForThisRun(false, warning));
  EXPECT_FALSE(MarkShapesForThisRun(std::nullopt, warning));
  EXPECT_EQ(warning, "");

  // With nowhere to keep it, the choice holds for this run and says so.
  ::setenv("XDG_CONFIG_HOME", (folder_ / "file").c_str(), 1);
  std::ofstream(folder_ / "file") << "not a folder";
  EXPECT_TRUE(MarkShapesForThisRun(true, warning));
  EXPECT_NE(warning.find("for this game only"), std::string::npos) << warning;
}

}  // namespace
