/*
 * Plays the ending as one long routine: a slide per cleared stage, the closing pages, the ranking
 * entries, and then the change to craft selection or the main screen. Load copies both players'
 * records and builds the models before the routine is let past its first wait. Player 1 is entered
 * under the stored name without being asked, while player 2 may enter a name in a routine of its
 * own. The game-over page waits until the flags of both players are down. Close stops everything
 * and releases models and records.
 */
#include "frontend/results/SceneEndingManager.h"

#include <algorithm>
#include <string>

#include "core/data/Scriptableobject_Ending.h"
#include "core/framework/Common.h"
#include "core/input/InputApp.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/Difficulty.h"
#include "frontend/results/EndingNumbers.h"
#include "frontend/results/RankingInput.h"
#include "frontend/results/RankingManager.h"
#include "runtime/input/Input.h"
#include "runtime/render/Light.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/Image.h"
#include "stage/effects/ColorMove.h"

namespace {

constexpr int SLIDES_MUSIC = 2;
constexpr int PAGES_MUSIC = 3;

// Seconds, on top of the fades.
constexpr double SLIDE_TIME = 5;
constexpr double SLIDE_GAP = 0.1;
constexpr double AFTER_SLIDES = 2;
constexpr double PAGE_TIME = 2;
constexpr double PAGE_GAP = 0.25;
constexpr float NAME_ENTRY_TIME = 10;

// Starts the fade at once and returns a wait for its length plus the extra time. The caller has to
// await the result, or the show would run on during the fade.
rt::Wait Forward(ColorMove& fade, double thenSeconds) {
  fade.Play();
  return rt::Seconds(fade.playTime() + thenSeconds);
}

rt::Wait Backward(ColorMove& fade, double thenSeconds) {
  fade.PlayReverse();
  return rt::Seconds(fade.playTime() + thenSeconds);
}

/// Leaves only what is seen of a model.
void MakeStill(const rt::Object& model) {
  model.ForEachInChildren<rt::Component>(
      [](rt::Component& part) {
        // Renderers and lights are kept, and every other component found is removed, so the model
        // no longer behaves like a boss.
        if (!dynamic_cast<rt::Renderer*>(&part) && !dynamic_cast<rt::Light*>(&part)) part.RemoveComponent();
      },
      rt::Search::All);
}

void ShowRecord(const EndingPlayerScoreUI& panel, const shooting::SCORE* record,
                const Digits::Sprites& digits) {
  // A player who has no record for this slide gets no panel.
  panel.isView(record != nullptr);
  if (!record) return;
  panel.SetValueShotDown(record->shotDown, digits);
  panel.SetValueScore(record->score, digits);
}

void StartNextLoop() {
  // After the highest difficulty there is no further loop. Below it, the difficulty rises by one
  // step, limited to VERY_HARD, before the craft selection opens.
  if (PlayerInfo::difficulty() >= Difficulty::VERY_HARD) {
    ScreenManager::ChangeScreen(ScreenData::Screen::Main);
    return;
  }
  if (ScreenManager::Instance) ScreenManager::Instance->StageDetermination();
  ScreenManager::InitSelectSymbol();
  PlayerInfo::difficulty(std::min(PlayerInfo::difficulty() + Difficulty::STEP, Difficulty::VERY_HARD));
  ScreenManager::ChangeScreen(ScreenData::Screen::jiki_select);
}

}  // namespace

void SceneEndingManager::Describe(rt::Type<SceneEndingManager>& type) {
  type.Extends<ScreenBase>();
  RT_FIELDS(type, modelParent, uiMain, thankYou, theEnd, gameOver, tapPrompt, uiP1, uiP2, uiStage, uiTime,
            fadeUI, fadeModel, numberSpriteScore, numberSpriteStage, p1_ranking, p2_ranking);
}
RT_REGISTER(SceneEndingManager);

bool SceneEndingManager::SetNumberSprite(int value, std::span<const rt::Ref<rt::Image>> images,
                                         const Sprites& sprites, bool isRight, bool isPushZero) {
  // Negative values count as 0 here, so that a minus sign does not take up a digit.
  const size_t length = std::to_string(std::max(value, 0)).size();
  const bool isTooLong = length > images.size();
  // With three images, 1234 is too long and becomes 10^3 - 1 = 999.
  if (isTooLong) value = rt::ToInt(std::pow(10.0, images.size())) - 1;

  // A left-aligned number uses only the images it needs: 42 in five images takes the first two,
  // and the other three are hidden. A right-aligned one is given all of them.
  const size_t used = isRight ? images.size() : std::min(length, images.size());
  Digits::ShowUnitsLast(value, images.first(used), sprites, isRight && isPushZero);
  for (const rt::Ref<rt::Image> unused : images.subspan(used)) unused->object().active(false);
  return isTooLong;
}

void SceneEndingManager::Load() {
  // IEEnding waits on this flag, so no slide is shown before records and models are ready.
  isLoading = true;
  data = Common::Load<Scriptableobject_Ending>("Data/ENDING_DATA");
  p1_score = PlayerInfo::p1_clear_stage_list().value_or(Records{});
  p2_score = PlayerInfo::p2_clear_stage_list().value_or(Records{});
  ShowPage(nullptr);
  for (const Records* records : {&p1_score, &p2_score}) {
    // Both players usually cleared the same stages. BuildModel skips a stage that already has its
    // model, so the two share it.
    for (const shooting::SCORE& record : *records) BuildModel(record.stage);
  }
  ScreenBase::Load();
  isLoading = false;
  p1_ranking->Clear();
  p2_ranking->Clear();
}

void SceneEndingManager::Init() {
  Start(IEEnding());
  ScreenBase::Init();
}

void SceneEndingManager::Close() {
  // The routines go first, because they read the records and models that are released below.
  StopRoutines();
  // A stopped name entry can no longer lower its own flag, and a raised one would hold up the next
  // ending's last page.
  isRankingWait_p1 = isRankingWait_p2 = false;
  DestroyModels();
  p1_score.clear();
  p2_score.clear();
  data = nullptr;
  ScreenBase::Close();
}

// The models

rt::Ref<rt::Object> SceneEndingManager::ModelOf(const std::string& stage) const {
  for (const rt::Transform& model : modelParent->children()) {
    if (model.object().name() == stage) return model.object();
  }
  return nullptr;
}

void SceneEndingManager::BuildModel(const std::string& stage) const {
  if (!data || ModelOf(stage)) return;
  // The first ending record whose stage text occurs within the given name is used, so the two need
  // not be equal.
  const auto record = std::ranges::find_if(data->setData, [&](const shooting::ENDING& candidate) {
    return stage.find(candidate.stage) != std::string::npos;
  });
  if (record == data->setData.end() || !record->bossPrefab) return;

  // The copy must not come alive before it is stripped.
  rt::Object& prefab = *record->bossPrefab;
  // The prefab is switched off only for the copying and then gets its former state back. The copy
  // stays inactive, which also hides it until its slide comes.
  const bool wasActive = prefab.active();
  prefab.active(false);
  rt::Object& model = prefab.Copy(modelParent);
  prefab.active(wasActive);

  // ModelOf finds the model by this name, both for its slide and to avoid building it twice.
  model.name(stage);
  model.transform().localPosition(record->position);
  model.transform().localAngles(record->rotation);
  model.transform().localScale(record->scale);
  MakeStill(model);
}

void SceneEndingManager::DestroyModels() const {
  for (const rt::Transform& model : modelParent->children()) model.object().Destroy();
}

// The show

void SceneEndingManager::ShowPage(rt::Ref<rt::Object> page) const {
  // Passing null hides all four pages.
  for (const rt::Ref<rt::Object> each : {uiMain, thankYou, theEnd, gameOver}) each->active(each == page);
}

// The index must lie below the longer of the two record lists, since player 2's record is read
// unchecked when player 1 has none.
rt::Ref<rt::Object> SceneEndingManager::ShowSlide(size_t index) const {
  const shooting::SCORE* first = index < p1_score.size() ? &p1_score[index] : nullptr;
  const shooting::SCORE* second = index < p2_score.size() ? &p2_score[index] : nullptr;
  ShowRecord(*uiP1, first, numberSpriteScore);
  ShowRecord(*uiP2, second, numberSpriteScore);
  uiStage->SetNumber(static_cast<int>(index) + 1, numberSpriteStage);
  // Both players share one time display, which shows the larger of their times.
  uiTime->SetTime(std::max(first ? first->time : 0, second ? second->time : 0), numberSpriteScore);

  const rt::Ref<rt::Object> model = ModelOf(first ? first->stage : p2_score[index].stage);
  if (model) model->active(true);
  return model;
}

rt::Routine SceneEndingManager::ShowSlides() {
  // The longer list decides, so a stage that only one player cleared still gets its slide. Without
  // records just the pause at the end remains.
  const size_t count = std::max(p1_score.size(), p2_score.size());
  ShowPage(uiMain);
  if (count > 0) SoundManager::CallBGM(SLIDES_MUSIC);
  for (size_t index = 0; index < count; ++index) {
    const rt::Ref<rt::Object> model = ShowSlide(index);
    co_await rt::NextFrame();
    // The first slide is uncovered together with the whole panel, later ones by uncovering the
    // model alone. With two slides the order is fadeUI forward, fadeModel forward, fadeModel
    // backward, fadeUI backward.
    if (index == 0) {
      co_await Forward(*fadeUI, SLIDE_TIME);
    } else {
      co_await Backward(*fadeModel, SLIDE_TIME);
    }
    if (index + 1 == count) {
      co_await Backward(*fadeUI, PAGE_GAP);
    } else {
      co_await Forward(*fadeModel, SLIDE_GAP);
    }
    // Hidden only now that the fade has covered it, so the model is not seen vanishing.
    if (model) model->active(false);
  }
  ShowPage(nullptr);
  co_await rt::Seconds(AFTER_SLIDES);
}

rt::Routine SceneEndingManager::IEEnding() {
  while (isLoading) co_await rt::NextFrame();
  co_await ShowSlides();

  DestroyModels();
  SoundManager::CallBGM(PAGES_MUSIC);
  ShowPage(thankYou);
  co_await Forward(*fadeUI, PAGE_TIME);
  co_await Backward(*fadeUI, PAGE_GAP);

  ShowPage(theEnd);
  co_await Forward(*fadeUI, PAGE_TIME);
  // One past the last stage, which the ranking shows as all of them.
  ++PlayerUI::stageRNumber;
  // The entries begin while this page fades out, so a name entry can already be running when the
  // game-over page appears.
  Start("IERankingInput_p1", IERankingInput_p1());
  Start("IERankingInput_p2", IERankingInput_p2());
  co_await Backward(*fadeUI, PAGE_GAP);

  // The prompt stays away while a name is still being entered, since a tap would not end the page
  // yet.
  if (tapPrompt) tapPrompt->active(false);
  ShowPage(gameOver);
  co_await Forward(*fadeUI, 0);
  while (isRankingWait_p1 || isRankingWait_p2) co_await rt::NextFrame();
  if (tapPrompt) tapPrompt->active(true);
  // The press that has ended a name entry does not also end this page.
  do {
    co_await rt::NextFrame();
  } while (!Overlays::HasPad(object()) || !(rt::Input::pointerReleased() || InputApp::isOKWithAll()));
  co_await Backward(*fadeUI, PAGE_GAP);
  ShowPage(nullptr);
  StartNextLoop();
}

// The ranking

rt::Routine SceneEndingManager::IERankingInput_p1() {
  if (PlayerInfo::p1_score() != 0) RankingManager::EnterUnderStoredName(false);
  isRankingWait_p1 = false;
  co_return;
}

rt::Routine SceneEndingManager::IERankingInput_p2() {
  const int score = PlayerInfo::p2_score();
  // Returning here leaves the flag down, so the last page does not wait for a player without a
  // place.
  if (score == 0 || !RankingManager::CheckRankingInsert(score, PlayerInfo::difficulty())) co_return;

  p2_ranking->Init();
  isRankingWait_p2 = true;
  float countDown = NAME_ENTRY_TIME;
  while (!p2_ranking->_Update(countDown, true)) {
    // The time starts again at ten seconds whenever there is input. A frame takes off at most one
    // second, so a long stall cannot use up the whole time at once.
    countDown = p2_ranking->isInput ? NAME_ENTRY_TIME : countDown - rt::Clamp01(rt::Time::unscaledDelta());
    // When the time has run out the name is committed for the player, and the loop ends once
    // _Update reports that the entry is done.
    if (countDown < 0) p2_ranking->Commit(true);
    co_await rt::NextFrame();
  }
  isRankingWait_p2 = false;
}
