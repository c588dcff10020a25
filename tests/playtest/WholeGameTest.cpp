/*
 * Plays the game by scripts, by a monkey and by code, and checks what the runs report. Script
 * files become one test each. Another group keeps a record in a temporary folder across runs: a
 * later run reads it back after the process was killed around a save or after writes failed. The
 * last group repeats a round many times and compares the counts of objects and scenes and the heap
 * in use with what they were after a few warm-up rounds.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <malloc.h>

#include "core/save/DiaManager.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "core/screens/ScreenManager.h"
#include "platform/posix/DiskStorage.h"
#include "playtest/Driver.h"
#include "playtest/Keys.h"
#include "playtest/Play.h"
#include "playtest/Script.h"
#include "playtest/play/Monkey.h"
#include "runtime/host/Preferences.h"
#include "runtime/scene/Object.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

namespace {

using playtest::Driver;
using playtest::ReadKey;
using playtest::RunScript;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An empty result means success. A file that can't be opened yields an error of its own, so a
// missing script can't pass as one without faults.
std::vector<std::string> PlayScriptFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) return {"no script " + path};
  return Play(playtest::PlayScript({std::istreambuf_iterator<char>(file), {}})).errors;
}

class GameScriptTest : public testing::TestWithParam<const char*> {};

TEST_P(GameScriptTest, PlaysThrough) {
  EXPECT_THAT(PlayScriptFile(fmt::format("{}/{}.txt", ScriptsFolder(), GetParam())), IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(, GameScriptTest,
                         testing::Values("touch_game", "touch_menus", "touch_options", "keys", "pad",
                                         "two_players", "options_kept", "menus_by_keys_and_pad",
                                         "leaving_a_stage"),
                         [](const auto& info) { return info.param; });

/// Presses and taps on the frames where a change of screen meets something else: each script says what
/// must follow.
class ChangeScriptTest : public testing::TestWithParam<std::string> {
 public:
  // Each .txt file in the folder becomes a test, so a new script needs no change here. Its stem
  // serves as the test's name and may therefore hold only letters, digits and underscores.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ScriptsFolder() + "/changes")) {
      if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
  }
};

TEST_P(ChangeScriptTest, PlaysThrough) {
  EXPECT_THAT(PlayScriptFile(fmt::format("{}/changes/{}.txt", ScriptsFolder(), GetParam())), IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(, ChangeScriptTest, testing::ValuesIn(ChangeScriptTest::Names()),
                         [](const auto& info) { return info.param; });

TEST(WholeGameTest, OnAKoreanDeviceAGameStartsOnceTheTermsAreAccepted) {
  std::ostringstream out;
  const playtest::Report report =
      playtest::Run({.contentFolders = {DataFolder()}, .locale = "ko_KR"}, out, [](Driver& driver) {
        driver.Launch();
        RunScript(driver, "start comanche\nexpect flying1 == 1");
        EXPECT_EQ(SaveUser::IsConcent(), 1);
      });
  EXPECT_THAT(report.errors, IsEmpty());
  EXPECT_THAT(report.screens,
              testing::IsSupersetOf({ScreenData::Screen::Concent, ScreenData::Screen::Stage}));
}

TEST(WholeGameTest, TheMonkeyGetsAroundAndBreaksNothing) {
  const playtest::Report report = Play(playtest::PlayMonkey(8000));
  EXPECT_THAT(report.errors, IsEmpty());
  // Without this a monkey stuck in the menus would pass as well.
  EXPECT_THAT(report.screens, testing::Contains(ScreenData::Screen::Stage));
}

// The record

/// Loads the record as the start-up does, and goes on without the rest of the game.
void WithRecord(const TempFolder& folder, const playtest::Mode& mode) {
  std::ostringstream out;
  playtest::Run({.dataFolder = folder.path()}, out, [&](Driver& driver) {
    rt::Object& keeper = rt::Object::Create("Saves");
    keeper.Add<OptionSetting>();
    keeper.Add<SaveUser>();
    driver.Step();
    mode(driver);
  });
}

int StoredGems(const TempFolder& folder) {
  int gems = 0;
  WithRecord(folder, [&](Driver&) { gems = DiaManager::GetDia(); });
  return gems;
}

/// Starts a game that saves one more gem in every frame, and kills it some time after its first save.
void KillWhileSaving(const TempFolder& folder, int microseconds) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    WithRecord(folder, [&](Driver& driver) {
      for (int frame = 0; frame < 10000; ++frame) {
        DiaManager::AddDia(1);
        driver.Step();
        // Closing the last open write end is the signal that the first frame, with its save, is
        // over.
        if (frame == 0) close(ends[1]);
      }
    });
    // The child must not return into the test runner, where it would go on with the remaining
    // tests.
    _exit(EXIT_FAILURE);
  }
  // The parent has to give up its own copy, or the read below would wait forever for the end of
  // the pipe.
  close(ends[1]);
  char nothing = 0;
  EXPECT_EQ(read(ends[0], &nothing, 1), 0);
  close(ends[0]);
  usleep(microseconds);
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
}

TEST(WholeGameTest, TwoHundredKillsDuringSavesNeverDamageTheRecord) {
  const TempFolder folder;
  int gems = SaveUser::DEFAULT_DIA_NUM;
  for (int round = 0; round < 200; ++round) {
    // The delay grows from 0 to 4975 microseconds over the rounds, so that the kills fall on
    // different moments.
    KillWhileSaving(folder, round * 25);
    // A damaged record would be replaced by a new one, with the gems of a beginner.
    const int before = std::exchange(gems, StoredGems(folder));
    // Each round has saved at least one gem before the kill, so the number must rise every time.
    ASSERT_GT(gems, before) << "round " << round;
  }
}

TEST(WholeGameTest, AFullDiskIsLoggedOnceSparesTheRecordAndPlayGoesOn) {
  const TempFolder folder;
  const auto read = [&] { return platform::DiskStorage(folder.path()).Read(rt::Preferences::FILE_NAME); };
  const auto play = [&](Driver& driver) {
    driver.Launch();
    driver.Step(60);
    const auto before = read();

    // Writes stop part of the way, as they do on a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{100, limit.rlim_max};
    // Crossing the limit raises this signal, which would end the process. With the signal ignored,
    // the write just fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // Lifts the limit again even if an exception leaves this function early.
    const std::shared_ptr<rlimit> restore(&limit, [](rlimit* old) { setrlimit(RLIMIT_FSIZE, old); });
    DiaManager::AddDia(7);
    RunScript(driver, "start hokum\nframes 300");
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(read(), before);
  };
  EXPECT_THAT(Play(play, folder.path()).errors, ElementsAre(HasSubstr("could not be written")));
  // The seven gems were added while writes failed; they must reach the disk once the limit is
  // lifted.
  EXPECT_EQ(StoredGems(folder), SaveUser::DEFAULT_DIA_NUM + 7);
}

TEST(WholeGameTest, AFolderThatTakesNoFileIsLoggedOnceAndPlayGoesOn) {
  // Not even root may write there.
  EXPECT_THAT(Play(playtest::PlayScript("start hokum\nframes 300"), "/proc/self").errors,
              ElementsAre(HasSubstr("could not be written")));
}

// Growth

/// Plays a round over and over. Once the pools and caches have filled, nothing may grow any more.
void ExpectFlat(int rounds, std::string_view round) {
  constexpr int WARM_UPS = 3;
  constexpr double MEGABYTE = 1 << 20;
  const auto play = [&](Driver& driver) {
    const auto heap = [&] {
      // The report's frame times are emptied first, which keeps the test's own notes out of the
      // measure.
      driver.report.frameMs = {};
      const struct mallinfo2 heap = mallinfo2();
      // Bytes in use in the heap's arenas plus those in blocks mapped on their own.
      return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
    };
    driver.Launch();
    RunScript(driver, "until screen == 2");
    // A game of one stage, so that each round ends in the same place.
    ScreenManager::Instance->shuffleHalfStageScene.resize(1);
    ScreenManager::Instance->LatterHalfStageScene.clear();
    RunScript(driver, "start hokum");
    for (int i = 0; i < WARM_UPS; ++i) RunScript(driver, round);
    const double objects = ReadKey("objects"), scenes = ReadKey("scenes"), megabytes = heap();
    for (int i = 0; i < rounds; ++i) {
      RunScript(driver, round);
      fmt::print("{} objects, {} scenes, {:.1f} MB\n", ReadKey("objects"), ReadKey("scenes"), heap());
    }
    // Objects may grow by 2 percent, say from 1000 to 1020, and the heap by one megabyte, but the
    // scenes must match exactly.
    EXPECT_LE(ReadKey("objects"), objects * 1.02);
    EXPECT_EQ(ReadKey("scenes"), scenes);
    EXPECT_LE(heap(), megabytes + 1);
  };
  EXPECT_THAT(Play(play).errors, IsEmpty());
}

TEST(WholeGameTest, TenRetriesLeaveObjectsScenesAndMemoryFlat) {
  // Waiting for 1 first matters: right after the tap the change may not have begun, and waiting
  // for 0 alone would then pass at once.
  ExpectFlat(10, R"(
    frames 300
    key Escape
    frames 45
    tap PauseMenu.OnClickRetry
    frames 45
    tap ConfirmSceneManager.ClickYes
    until changing == 1
    until changing == 0
    until flying1 == 1)");
}

TEST(WholeGameTest, ThreeLoopsLeaveObjectsScenesAndMemoryFlat) {
  ExpectFlat(3, R"(
    frames 300
    call StageManager.OnCallClear
    until screen == 101
    frames 2400
    tap 0.5 0.5
    until screen != 101
    start hokum)");
}

}  // namespace
