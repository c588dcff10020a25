/*
 * Sets up a small game out of scene and data documents and drives it through real input and frame
 * steps. The constructor lays down the documents, Boot waits for the title, and Launch, which
 * boots by itself while no ScreenManager exists, goes on until a craft flies. ClearStage and
 * LoseLastLife need a launched game. The waits end in Insist, which throws when the awaited state
 * never comes.
 */
#include "frontend/InGameTest.h"

#include "core/save/SaveUser.h"
#include "core/screens/ScreenManager.h"
#include "runtime/assets/Resources.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Selectable.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/timeline/StageManager.h"

namespace {

constexpr int SLIDE_FRAMES = 16;

// Throws because a fatal test assertion would merely return from the helper and let the test run
// on in the wrong state.
void Insist(bool isSo, const char* fault) {
  if (!isSo) throw std::runtime_error(fault);
}

}  // namespace

InGameTest::InGameTest() {
  AddDocument("Data/SCREEN_DATA", R"(
asset: Scriptableobject_Screen
ScreenDataList:
  - {id: 2, SceneName: Main, type: TITLE}
  - {id: 3, SceneName: jiki_select, type: JIKI_SELECT, isLoaded: true}
  - {id: 11, SceneName: stage11, type: STAGE, isLoaded: true}
  - {id: 12, SceneName: stage12, type: STAGE, isLoaded: true}
  - {id: 1, SceneName: UI_, type: LOGO, isLoaded: true}
  - {id: 101, SceneName: ending, type: ENDING, isLoaded: true}
  - {id: 201, SceneName: ranking, type: RANKING, isLoaded: true}
  - {id: 309, SceneName: Confirm, type: CONFIRM, isLoaded: true})");
  AddDocument("Scene/Main", R"(
objects:
  Title: {ScreenBase: {screenID: 2}}
  Shop: {ScreenBase: {screenID: 305}}
  Review: {ScreenBase: {screenID: 310}})");
  AddDocument("Scene/jiki_select", "objects: {Select: {ScreenBase: {screenID: 3}}}");
  for (const int id : {11, 12}) {
    // The doubled braces come out of fmt as single ones, and {0} takes the id twice: 11 gives id
    // 11 and identifier Stage11.
    AddDocument(fmt::format("Scene/stage{}", id), fmt::format(R"(
extends: Stage/_Stage
with: {{id: {0}, identifier: Stage{0}}}
objects: {{Stage: {{StageManager: {{MBoss: ~, Boss1st: ~, Boss2st: ~}}}}}})",
                                                              id));
    for (const int difficulty : {3, 7})
      AddDocument(fmt::format("Data/Stage/STAGE_stage{}_01_0{}", id, difficulty),
                  "asset: ScriptableObject_StageEX");
  }
}

void InGameTest::Boot() {
  platform.input.Connect(1);
  platform.input.Connect(2);
  rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
  Insist(StepUntil([] { return ScreenManager::Instance->start_end_flg; }), "No title");
  Step(2);
  SaveUser::GuidReview(0);
}

void InGameTest::Launch(Craft first, Craft second) {
  if (!ScreenManager::Instance) Boot();
  PlayerInfo::Initialize();
  ScreenManager::Instance->StageDetermination();
  PlayerInfo::playChara_p1(first);
  PlayerInfo::playChara_p2(second);
  ScreenManager::ChangeScreen(ScreenData::Screen::Stage);
  ArriveAt(11);
  // With NONE as the first craft player 2 flies alone, so Launch(NONE, hokum) has to wait on
  // ObjectPlayer::Of(true).
  const bool isPlayer2 = first == Craft::NONE;
  Insist(StepUntil([=] { return ObjectPlayer::Of(isPlayer2)->isPlay(); }), "The craft never flew");
}

int InGameTest::screen() { return ScreenManager::Instance->s_name; }

void InGameTest::ArriveAt(int id) {
  // The number alone is not enough, since it may already match while the change is still running.
  Insist(StepUntil([=] { return screen() == id && !ScreenManager::isSceneChange(); }),
         "The screen never came");
}

void InGameTest::ClearStage() {
  StageManager::current()->OnCallClear();
  // The target is picked before ArriveAt steps a frame, while screen() still names the cleared
  // stage: 11 leads to 12, and 12 to the ending.
  ArriveAt(screen() == 11 ? 12 : ScreenData::Screen::Ending);
  StepSeconds(4);
}

void InGameTest::LoseLastLife(bool isPlayer2) {
  ObjectPlayer& craft = *ObjectPlayer::Of(isPlayer2);
  Insist(StepUntil([&] { return craft.isPlay(); }), "The craft never flew");
  // The count must be 0 before the explosion, so that this loss is the last one and brings up the
  // continue view.
  craft.rest(0);
  craft.Explosion();
  Insist(StepUntil([=] { return view(isPlayer2) == View::CONTINUE; }), "No game over");
  Step(SLIDE_FRAMES);
}

void InGameTest::Press(int pad, Button button) {
  platform.input.Press(pad, button);
  Step(SLIDE_FRAMES);
}

void InGameTest::PressBack() {
  platform.input.Press(rt::Key::Escape);
  Step(SLIDE_FRAMES);
}

void InGameTest::Tap(std::string_view name) {
  const auto controls = rt::EventSystem::ReachableControls();
  // Takes the first reachable control whose own name matches, so a name used twice taps whichever
  // is listed first.
  const auto found =
      std::ranges::find_if(controls, [&](const auto& in) { return in.control->object().name() == name; });
  Insist(found != controls.end(), "The control is out of reach");
  platform.input.Tap(found->point);
  Step(SLIDE_FRAMES);
}

std::string InGameTest::Spelling(const rt::Object& row) {
  std::string text;
  row.ForEachInChildren<rt::Image>([&](const rt::Image& image) {
    // The string_view leaves out the literal's closing zero, which a loop over the bare literal
    // would also visit.
    for (const char letter : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
      // An image counts as a letter when its sprite is the one loaded for that glyph. Images with
      // other sprites add nothing, and letters follow the order of the walk.
      if (image.sprite == rt::Resources::Load<rt::Sprite>(fmt::format("UI/Kit/Glyph/{}", letter)))
        text += letter;
    }
  });
  return text;
}
