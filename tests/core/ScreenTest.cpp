/*
 * Runs the screen changes, fades, back key, asset bundles, cameras and log view on a simulated
 * device. StartUpTest mostly loads the game's own scenes or builds small ones, while ScreenTest
 * puts RecordingScreen objects behind the ScreenManager and compares the calls they note. A change
 * is asked for through ChangeScreen or a Decision and then needs many frames, so the tests step
 * until a state is reached and read the order of calls afterwards. TakeCalls empties the shared
 * list, which keeps each comparison to the calls since the last one.
 */
#include "core/bundles/AB_Manager.h"
#include "core/bundles/ConfigFile.h"
#include "core/bundles/DownloadRequest.h"
#include "core/camera/CameraAspectFitter.h"
#include "core/camera/CameraHelpers.h"
#include "core/data/Scriptableobject_Screen.h"
#include "core/devtools/Debugger.h"
#include "core/input/InputUpdater.h"
#include "core/save/ContinueDiaDisplay.h"
#include "core/save/SaveUser.h"
#include "core/screens/AndroidBackManager.h"
#include "core/screens/ScreenBase.h"
#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/hud/PlayerUI.h"
#include "runtime/audio/Sound.h"
#include "runtime/host/Device.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "services/consent/AgreeManager.h"
#include "stage/gamestate/PlayerInfo.h"
#include "support/SceneTest.h"

namespace {

using CustomAssetBundle::AB_Manager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

auto& calls = rt::Static<std::vector<std::string>>();
bool& areScreensFaulty = rt::Static<bool>(false);

// Stands in for a real screen and writes each call it gets, with its screen id, to the shared
// list. Several instances are alive at once, so the id tells them apart.
class RecordingScreen : public ScreenBase {
 public:
  void Load() override { Note("Load"); }
  void Init() override { Note("Init"); }
  void Close() override { Note("Close"); }
  void AndroidBack() override { Note("Back"); }

 private:
  void Note(std::string_view call) const {
    calls.push_back(fmt::format("{} {}", call, screenID));
    // Thrown after the call is noted, so the list stays complete and the error text names the call
    // that failed.
    if (areScreensFaulty) throw std::runtime_error("fault in " + calls.back());
  }
};
RT_REGISTER(RecordingScreen);

using StartUpTest = SceneTest;

TEST_F(StartUpTest, TheRealScenesHandOverToTheTitle) {
  rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
  // Stops at the moment the bundles are ready, before Main is loaded, to catch the start-up mark
  // while it is still 1.
  ASSERT_TRUE(StepUntil([] { return AB_Manager::isEndInit; }));
  EXPECT_FALSE(rt::Scenes::IsLoaded("Main"));
  EXPECT_EQ(SaveUser::IsStartup(), 1);

  ASSERT_TRUE(StepUntil([] { return ScreenManager::Instance->start_end_flg; }));
  EXPECT_FALSE(rt::Scenes::IsLoaded("Empty"));
  EXPECT_EQ(ScreenManager::GetCurrentScreen()->screenID, 2);
  EXPECT_EQ(SaveUser::IsStartup(), 0);
  EXPECT_FALSE(platform.device.display.rotations.portrait);
  EXPECT_EQ(platform.device.display.systemBarFlags, 1030);
}

TEST_F(StartUpTest, EachMenuScreenPlaysItsMusic) {
  rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
  const auto hears = [&](std::string_view music) {
    // A reference and not a copy, so the condition sees a voice that starts during the wait.
    const auto& voice = platform.audio.latest;
    return StepUntil([&] { return voice.sound && voice.sound->name.ends_with(music) && !voice.stopped; },
                     600);
  };
  EXPECT_TRUE(hears("title"));
  for (const auto& [id, music] : {std::pair{3, "player_select"}, {2, "title"}}) {
    // A change asked for while another runs is refused, so the one before has to end first.
    ASSERT_TRUE(StepUntil([] { return !ScreenManager::isSceneChange(); }));
    ASSERT_TRUE(ScreenManager::ChangeScreen(id));
    EXPECT_TRUE(hears(music)) << music;
  }
}

TEST_F(StartUpTest, InKoreaTheTitleWaitsForTheAgreement) {
  platform.device.localeName = "ko_KR";
  rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
  Step(120);
  EXPECT_FALSE(ScreenManager::Instance->start_end_flg);
  Quorm::AgreeManager::Instance()->Disagree();
  EXPECT_TRUE(rt::Device::quitRequested());

  // Giving consent completes the start within the call, since no Step comes before the check.
  Quorm::AgreeManager::Instance()->CdnDataSave();
  EXPECT_TRUE(ScreenManager::Instance->start_end_flg);
  EXPECT_FALSE(ScreenManager::GetActive(302));
}

TEST_F(StartUpTest, ContinuesGetDearerUpToTheLastStep) {
  rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
  ASSERT_TRUE(StepUntil([] { return ScreenManager::Instance->start_end_flg; }));
  // The object holds no prices of its own: the same constant one answers 70 and then 500 once the
  // difficulty and the count have changed. Full power costs twice as much in both cases.
  const ContinueDiaDisplay prices;
  PlayerInfo::entrydifficulty(4);
  EXPECT_EQ(std::pair(prices.require(), prices.fullpower()), std::pair(70, 140));
  PlayerUI::Instance->continueCount = 25;
  EXPECT_EQ(std::pair(prices.require(), prices.fullpower()), std::pair(500, 1000));
}

/// The real splash and cover, over screens that only note what they are told.
class ScreenTest : public SceneTest {
 protected:
  ScreenTest() {
    // These scenes must be known before Start is loaded, as the ScreenManager looks them up by
    // name. The list below also has an entry 101 whose scene is deliberately not added.
    for (const auto& [scene, id] : {std::pair{"Main", 2}, {"dialog", 306}, {"first", 11}, {"second", 12}}) {
      AddDocument(fmt::format("Scene/{}", scene),
                  fmt::format("objects: {{Screen: {{RecordingScreen: {{screenID: {}}}}}}}", id));
    }
    AddDocument("Scene/Start", R"(
objects:
  Application:
    children:
      Managers: {AB_Manager: {}, AndroidBackManager: {}, PlayerInfo: {}}
      Hud: {active: false}
      Screens:
        extends: Prefab/UI/_ScreenChange
        ScreenManager:
          mainGameUI: Hud
          screenData:
            ScreenDataList:
              - {id: 2, SceneName: Main, type: TITLE}
              - {id: 11, SceneName: first, type: STAGE, isLoaded: true, isFirstHalf: true}
              - {id: 12, SceneName: second, type: STAGE, isLoaded: true}
              - {id: 101, SceneName: absent, type: ENDING}
              - {id: 306, SceneName: dialog, type: CLOSE, isLoaded: true})");
    rt::Scenes::LoadNow("Start", rt::Scenes::Mode::Single);
    // A constructor cannot use ASSERT, so a failure here is reported and the test still runs.
    // Taking the first "Init 2" leaves the list empty for the test itself.
    EXPECT_TRUE(StepUntil([] { return !calls.empty(); }));
    EXPECT_THAT(TakeCalls(), ElementsAre("Init 2"));
    ScreenManager::Instance->StageDetermination();
  }

  static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  // Returns once the change is over. ASSERT ends only this helper, so a test goes on after a
  // refused change.
  void Change(int id) {
    ASSERT_TRUE(ScreenManager::ChangeScreen(id));
    ASSERT_TRUE(StepUntil([] { return !ScreenManager::isSceneChange(); }));
  }
};

TEST_F(ScreenTest, StagesComeAndGoWithTheirScenes) {
  // Number 4 is in no entry of the screen list: it stands for the stage that is due. stageUnderWay
  // selects it, with 0 leading to screen 11 and 1 to screen 12.
  Change(4);
  EXPECT_THAT(TakeCalls(), ElementsAre("Close 2", "Load 11", "Init 11"));
  EXPECT_THAT(AndroidBackManager::Instance->mDisplayViews, ElementsAre(11));
  EXPECT_EQ(rt::Scenes::active().name, "first");
  EXPECT_TRUE(Find("Hud").active());

  PlayerInfo::stageUnderWay = 1;
  Change(4);
  EXPECT_FALSE(rt::Scenes::IsLoaded("first"));

  // A retry from the second stage starts the order again, so no name in it leads to the old scene.
  PlayerInfo::stageUnderWay = 0;
  Change(4);
  EXPECT_FALSE(rt::Scenes::IsLoaded("second"));
  Change(2);
  EXPECT_FALSE(rt::Scenes::IsLoaded("first"));
  EXPECT_FALSE(Find("Hud").active());
}

TEST_F(ScreenTest, ARefusedChangeGivesTheInputBack) {
  // With two stages in the order, 2 points past the last one, and 999 is no known screen. Both
  // refusals must clear flgPause, or the input would stay blocked on a screen that never changes.
  PlayerInfo::stageUnderWay = 2;
  for (const int id : {4, 999}) {
    InputUpdater::flgPause = true;
    EXPECT_FALSE(ScreenManager::ChangeScreen(id));
    EXPECT_FALSE(InputUpdater::flgPause);
  }
  EXPECT_TRUE(ScreenManager::ChangeScreen(2));
  EXPECT_FALSE(ScreenManager::ChangeScreen(2));
}

TEST_F(ScreenTest, AChangeToAMissingScreenDoesNotBlockTheNext) {
  Change(4);
  // The change is accepted first and the absent scene is found out later, so it has to end by
  // itself and take the splash away.
  Change(101);
  EXPECT_THAT(TakeErrors(), ElementsAre("not next load scene"));
  EXPECT_FALSE(Find("Splash").active());
  Change(2);
  EXPECT_EQ(calls.back(), "Init 2");
}

TEST_F(ScreenTest, AChangeOutlastsFaultsInItsScreens) {
  areScreensFaulty = true;
  Change(4);
  // Each step reports its own fault and the next one still runs: a throwing Close does not keep
  // screen 11 from being loaded and shown.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Close 2"), HasSubstr("Load 11"), HasSubstr("Init 11")));
  EXPECT_FALSE(Find("Splash").active());
  EXPECT_TRUE(ScreenManager::GetActive(11));
}

TEST_F(ScreenTest, ADecidedChangeHoldsTheStageAndKeepsOverlaysShutUntilItIsTakenOrLetGo) {
  Change(4);
  // Opened earlier in the frame of the decision.
  ScreenManager::SetActive(false, 306);
  {
    const ScreenManager::Decision decision;
    // The overlay was asked for before the decision and is still held back. In SetActive false
    // opens a screen and true shuts it, as the later reads of GetActive show.
    EXPECT_FALSE(ScreenManager::GetActive(306));
    EXPECT_TRUE(ScreenManager::isLeavingStage());
    ScreenManager::SetActive(false, 306);
    Step(1);
    EXPECT_FALSE(ScreenManager::GetActive(306)) << "opened after the decision";
    // A refused change leaves the decision standing: its holder may go on elsewhere.
    EXPECT_FALSE(decision.ChangeScreen(999));
    EXPECT_TRUE(ScreenManager::isLeavingStage());
    EXPECT_TRUE(ScreenManager::isChanging());
  }
  // Leaving the block destroys the decision. As no change was accepted, the stage runs on and
  // overlays open again.
  EXPECT_FALSE(ScreenManager::isLeavingStage()) << "the stop ends with its holder";
  EXPECT_FALSE(ScreenManager::isChanging());
  EXPECT_EQ(rt::Time::scale(), 1);
  ScreenManager::SetActive(false, 306);
  Step(1);
  EXPECT_TRUE(ScreenManager::GetActive(306));
  ScreenManager::SetActive(true, 306);

  {
    const ScreenManager::Decision decision;
    Step(10);
    // The stage's time stands still while the decision is held, and it must be back at 1 at the
    // end of the test.
    EXPECT_EQ(rt::Time::scale(), 0);
    const ScreenManager::Decision second;
    EXPECT_FALSE(second.ChangeScreen(2)) << "only the first decision leads";
    EXPECT_FALSE(ScreenManager::ChangeScreen(2));
    // Once a change is accepted it outlives the decision. isLeavingStage ends first, when the
    // stage is unloaded, and isChanging only after the title has been revealed.
    ASSERT_TRUE(decision.ChangeScreen(2));
  }
  EXPECT_TRUE(ScreenManager::isLeavingStage()) << "until the stage is unloaded";
  ASSERT_TRUE(StepUntil([] { return !ScreenManager::isLeavingStage(); }));
  EXPECT_FALSE(rt::Scenes::IsLoaded("first"));
  EXPECT_TRUE(ScreenManager::isChanging()) << "until the title's reveal has ended";
  ASSERT_TRUE(StepUntil([] { return !ScreenManager::isChanging(); }));
  EXPECT_THAT(AndroidBackManager::Instance->mDisplayViews, ElementsAre(2));
  EXPECT_EQ(rt::Time::scale(), 1);
}

TEST_F(ScreenTest, ADecisionLetGoUndoesWhatItBeganAndNoneIsTakenWhileAChangeRuns) {
  const rt::Image& cover = *ScreenManager::Instance->fade;
  const auto isUsable = [] {
    return ScreenManager::GetCurrentScreen()->object().As<rt::CanvasGroup>()->usable;
  };
  bool isGuarded = true;
  {
    // The function given here undoes what the holder began and runs when the decision is let go
    // without a change. It has to run inside the destructor, because isGuarded is read right after
    // the block.
    const ScreenManager::Decision decision([&] { isGuarded = false; });
    EXPECT_FALSE(isUsable()) << "the screen answers no tap from the decision on";
    ScreenManager::CallFadeIn(1);
    ASSERT_TRUE(StepUntil([] { return !ScreenManager::isFade(); }));
    EXPECT_EQ(cover.color.a, 1);
  }
  EXPECT_FALSE(isGuarded);
  EXPECT_TRUE(isUsable());
  EXPECT_FALSE(ScreenManager::isChanging());
  ASSERT_TRUE(StepUntil([&] { return !cover.object().active(); }, 90)) << "the cover lifts";

  ASSERT_TRUE(ScreenManager::ChangeScreen(11));
  ASSERT_TRUE(StepUntil([] { return ScreenManager::GetActive(11); })) << "its reveal begins";
  isGuarded = true;
  {
    // Made while a change is still running, this decision never takes hold. Outliving that change
    // does not bring it to life, and its undo function must not run.
    const ScreenManager::Decision late([&] { isGuarded = false; });
    EXPECT_FALSE(late.ChangeScreen(2)) << "nothing is decided during a reveal";
    ASSERT_TRUE(StepUntil([] { return !ScreenManager::isSceneChange(); }));
    EXPECT_FALSE(ScreenManager::isChanging()) << "the late decision holds nothing";
    EXPECT_TRUE(isUsable());
  }
  EXPECT_TRUE(isGuarded) << "it began nothing to undo";
}

TEST_F(ScreenTest, TheBackKeyGoesToTheTopScreenExceptDuringAFadeIn) {
  const auto pressBack = [&] {
    platform.input.Press(rt::Key::Escape);
    Step(2);
    return TakeCalls();
  };
  ScreenManager::SetActive(false, 306);
  EXPECT_THAT(pressBack(), ElementsAre("Back 306"));
  ScreenManager::SetActive(true, 306);
  EXPECT_THAT(pressBack(), ElementsAre("Back 2"));
  // While the cover is closing nobody is told of the key, not even the screen that got it just
  // before.
  ScreenManager::CallFadeIn(1);
  EXPECT_THAT(pressBack(), IsEmpty());
}

TEST_F(ScreenTest, ADialogTakesTheBackKeyBeforeTheScreenBelow) {
  rt::Scenes::LoadNow("Confirm", rt::Scenes::Mode::Additive);
  Step();
  ConfirmManager::Instance->Display("Sure?", [] {});
  Step();
  platform.input.Press(rt::Key::Escape);
  platform.input.Press(rt::Key::A);
  Step(2);
  EXPECT_FALSE(ConfirmManager::Instance->getActive());
  // Exactly one Back reaches screen 2, although two keys went down before the same step and the
  // dialog is shut as well.
  EXPECT_THAT(TakeCalls(), ElementsAre("Back 2"));
}

TEST_F(ScreenTest, OnlyAForcedFadeInterruptsAFadeIn) {
  const rt::Image& cover = Find<rt::Image>("Cover");
  ScreenManager::CallFadeIn(1);
  ScreenManager::CallFadeOut(10);
  // The plain fade-out is ignored, so after 32 frames the cover is about half closed, a full fade
  // at speed 1 taking some 60. The forced one at speed 10 removes that half well within 12 frames.
  Step(32);
  EXPECT_NEAR(cover.color.a, 0.5F, 0.05F);

  ScreenManager::CallFadeOut(10, true);
  Step(12);
  EXPECT_FALSE(cover.object().active());
  EXPECT_FALSE(ScreenManager::isFade());
}

TEST_F(ScreenTest, AFadeCoversAndUncoversButOneThatCouldNeverEndIsRefused) {
  const rt::Image& cover = Find<rt::Image>("Cover");
  // At speed 0 the cover would never get anywhere and isFade would stay true, so the call is
  // refused before anything is shown.
  ScreenManager::CallFadeIn(0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("speed")));
  EXPECT_FALSE(ScreenManager::isFade());
  EXPECT_FALSE(cover.object().active());

  ScreenManager::Fade(1);
  // Fade runs both ways: the cover is nearly closed after 62 frames and gone after 68 more.
  Step(62);
  EXPECT_NEAR(cover.color.a, 1, 0.05F);
  Step(68);
  EXPECT_FALSE(cover.object().active());
}

TEST_F(StartUpTest, ABundleIsReadOnceAndServesItsClips) {
  Build("Bundles: {AB_Manager: {}}");
  AB_Manager& manager = Find<AB_Manager>();
  // Asked for before the manager has finished its own start. The later call must return the same
  // bundle and not read it a second time.
  const auto early = manager.LocalLoadBundleData("se");
  ASSERT_TRUE(StepUntil([] { return AB_Manager::isEndInit; }));
  EXPECT_EQ(manager.LocalLoadBundleData("se"), early);
  EXPECT_TRUE(manager.LoadClipData("se", "cursor"));
  EXPECT_FALSE(manager.LoadClipData("voices", "cursor"));
}

TEST_F(StartUpTest, ABundleNameCannotLeadOutOfItsFolder) {
  using namespace CustomAssetBundle;
  Build("Bundles: {AB_Manager: {}}");
  AB_Manager& manager = Find<AB_Manager>();
  manager.configFile = std::make_shared<ConfigFile>(R"([{"Key_0":"config"},{"Key_0":"../x","Key_3":"7"}])");
  // The list accepts the name and finds its entry, so the refusal has to come from the loading
  // itself. DownloadRequest checks the name again on its own before it takes any data.
  EXPECT_EQ(manager.configFile->Find("../x")->crc, 7U);
  manager.Start(manager.ServerLoadBundleData("../x"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no plain file name")));

  EXPECT_FALSE(DownloadRequest("", "../x").ReceiveData("abc"));
  EXPECT_TRUE(DownloadRequest("", "x").ReceiveData("abc"));
  EXPECT_EQ(CommonData::MD5Run(std::string(CommonData::BasePath) + "/x"), "af5da9f45af7a300e3aded972f8ff687");
}

TEST_F(StartUpTest, ThePictureIsFittedToATallScreen) {
  platform.display.pixels = {1024, 768};
  Build(
      "View: {CameraAspectFitter: {}, children: {Eye: {active: false, Camera: {}}, Ui: {CanvasScaler: {}}}}");
  // A 16:9 picture 1024 wide is 576 high. That leaves 192 of the 768 pixels, 96 at each edge, and
  // 96 / 768 is 0.125. The camera is fitted although its object is inactive.
  EXPECT_NEAR(Find<rt::Camera>().viewport.y, 0.125F, 1e-5F);
  EXPECT_NEAR(Find<rt::CanvasScaler>().referenceResolution.y, 960, 1e-2F);
}

TEST_F(StartUpTest, ThePictureIsTurnedOrMirroredAfreshInEachFrame) {
  Build(R"(
    Turned: {Camera: {}, CameraPortrait: {}}
    Mirrored: {Camera: {}, ReverseRightAndLeft: {roatation: [-1, 1, 1]}, CRT: {material: {shader: CRT}, noiseX: 2}})");
  const auto signsOf = [](std::string_view name) {
    const rt::Mat4 projection = Find<rt::Camera>(name).projection();
    return rt::Vec3(glm::sign(projection[0][0]), glm::sign(projection[1][1]), 0);
  };
  // Two frames upside down in a row show that the turn starts from the plain projection each time.
  // Applied on top of the last frame, the second would cancel the first and give 1, 1.
  for (const bool isUpsideDown : {true, true, false}) {
    CameraPortrait::isUpsideDown = isUpsideDown;
    Step();
    EXPECT_THAT(signsOf("Turned"), isUpsideDown ? IsNear(-1, -1, 0) : IsNear(1, 1, 0));
    EXPECT_THAT(signsOf("Mirrored"), IsNear(-1, 1, 0));
    // Mirroring turns the winding of the triangles round, but the inverted culling must not remain
    // set once the frame is over.
    EXPECT_FALSE(Find<rt::Camera>("Mirrored").invertCulling);
  }
}

TEST_F(StartUpTest, TheDeveloperSceneKeepsTheLastTwentyLines) {
  rt::Scenes::LoadNow("Developer", rt::Scenes::Mode::Single);
  for (int line = 1; line <= 25; ++line) rt::LogInfo("line {}", line);
  Step();
  // Of 25 lines the last 20 stay, so the oldest one left is 25 - 20 + 1 = 6.
  EXPECT_THAT(Orlenta::Debugger::instance->logLabel->text,
              testing::StartsWith("<color=white>line 6</color>\n"));

  // A warning's or an error's place leaves out the first line of its trace, which is the logging call.
  Orlenta::Debugger::instance->HandleLog("near", "Log()\nStage()", Orlenta::Debugger::ViewLogType::Warning);
  // This trace has nothing but the logging call, so the place after "on" stays empty.
  Orlenta::Debugger::instance->HandleLog("far", "Log()", Orlenta::Debugger::ViewLogType::Error);
  Step();
  EXPECT_THAT(Orlenta::Debugger::instance->logLabel->text,
              testing::EndsWith("<color=yellow>near</color> <color=white>on Stage()</color>\n"
                                "<color=red>far</color> <color=white>on </color>\n"));
}

}  // namespace
