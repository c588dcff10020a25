/*
 * Checks how preferences travel from memory to storage and back, and how storage behaves on a real
 * disk. The first tests use simulated storage: values set during a frame are written when it is
 * stepped, and a restart loads them again. The disk tests work in a temporary folder of their own,
 * which they remove at the end.
 */
#include "runtime/host/Preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/posix/DiskStorage.h"
#include "support/SceneTest.h"

namespace Preferences = rt::Preferences;

using PreferencesTest = SceneTest;

TEST_F(PreferencesTest, ValuesAreWrittenAfterTheirFrameAndKeepTheirKind) {
  Preferences::SetString("name", "A\"\n\xE3\x81\x82");
  Preferences::SetInt("gems", -7);
  // A whole number set as a float must come back as a float, although its text could pass for an
  // integer.
  Preferences::SetFloat("volume", 1);
  EXPECT_TRUE(platform.storage.files.empty());
  Step();
  EXPECT_EQ(platform.storage.files.size(), 1);

  Restart();
  EXPECT_EQ(Preferences::GetString("name"), "A\"\n\xE3\x81\x82");
  EXPECT_EQ(Preferences::GetInt("gems"), -7);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  // Reading a value as another kind gives the caller's default.
  EXPECT_EQ(Preferences::GetInt("name", 5), 5);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  auto& files = platform.storage.files;
  files["preferences.json"] = "{\"cut";
  Restart();
  files["preferences.json"] = "{\"nested\": []}";
  // Storage is read-only during this restart, so the file has to be set aside later, before "gems"
  // is written over it. The first backup name is already taken, hence the 2.
  platform.storage.isReadOnly = true;
  Restart();
  platform.storage.isReadOnly = false;
  Preferences::SetInt("gems", 1);
  Step();
  EXPECT_EQ(files["preferences.json.unreadable"], "{\"cut");
  EXPECT_EQ(files["preferences.json.unreadable2"], "{\"nested\": []}");
  EXPECT_THAT(files["preferences.json"], testing::HasSubstr("gems"));
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
  platform.storage.isReadOnly = true;
  Preferences::SetInt("gems", 1);
  StepSeconds(20);
  EXPECT_EQ(TakeErrors().size(), 1);
  platform.storage.isReadOnly = false;
  // Nothing is set again after storage recovers, so the retry must come by itself within six
  // seconds.
  StepSeconds(6);
  EXPECT_TRUE(platform.storage.Exists("preferences.json"));
}

TEST(DiskStorageTest, AKillLeavesTheOldOrTheNewFileWhole) {
  const std::string folder = fmt::format("{}rotorwake-storage-{}", testing::TempDir(), getpid());
  platform::DiskStorage storage(folder);
  // Different letters and lengths make a mixture of both texts, or a cut one, unequal to either.
  const std::string texts[] = {std::string(300000, 'a'), std::string(100000, 'b')};
  ASSERT_TRUE(storage.Write("file", texts[0]));
  EXPECT_FALSE(storage.Write("../file", "outside"));

  for (int round = 0; round < 40; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child alternates between the two texts and never leaves the loop, so it cannot run on
      // into the rest of the test.
      for (int i = 0;; i ^= 1) storage.Write("file", texts[i]);
    }
    // The delay grows from 0 to 39 × 250 = 9750 microseconds, spreading the kills over different
    // moments of a write.
    usleep(round * 250);
    kill(writer, SIGKILL);
    // Waiting for the child to end ensures that nobody writes while the file is read.
    waitpid(writer, nullptr, 0);
    const std::optional<std::string> stored = storage.Read("file");
    EXPECT_TRUE(stored == texts[0] || stored == texts[1]);
  }
  std::filesystem::remove_all(folder);
}

TEST(DiskStorageTest, APathLeadsToTheFileAndNeverOutOfTheFolder) {
  const std::string folder = fmt::format("{}rotorwake-paths-{}", testing::TempDir(), getpid());
  platform::DiskStorage storage(folder);
  ASSERT_TRUE(storage.Write("a.png", "bytes"));
  std::ifstream file(storage.PathOf("a.png"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "bytes");
  for (const char* name : {"", "../a.png", "a/b.png", ".a.png", "..\\a.png"}) {
    EXPECT_EQ(storage.PathOf(name), "") << name;
  }
  std::filesystem::remove_all(folder);
}
