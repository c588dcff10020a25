// ScreenManager: the splash that covers a change of screen.

#include "core/data/Scriptableobject_Screen.h"
#include "core/screens/ScreenManager.h"
#include "runtime/animation/Animator.h"
#include "runtime/host/Strings.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"

using StageSplash = ScreenManager::StageSplash;

void StageSplash::StageNameData::Describe(rt::Type<StageNameData>& type) {
  RT_FIELDS(type, stageName, stagenameSprite);
}

void StageSplash::Describe(rt::Type<StageSplash>& type) {
  RT_FIELDS(type, parent, splashAnimator, splashCanvas, StageLabelImage, stageIDs, stageID, stageNameList,
            stageName, symbolImages, symbol);
}

void StageSplash::Init(int id, int stageCnt, const Scriptableobject_Screen& screenData) {
  const std::optional<ScreenData::Screen> record = screenData.SelectScreenData(id);
  if (!record) return;

  if (parent) parent->active(true);
  SetAlpha(0);
  // A scene name without a sprite keeps the sprite from before.
  if (auto name = GetStageNameSprite(record->SceneName); name && stageName)
    stageName->sprite = std::move(name);

  const bool isStage = record->type == ScreenData::ScreenType::STAGE;
  // PlayAnimation later reads the enabled state of `symbol` to tell a stage from other screens, so
  // Init has to run before it.
  for (const rt::Ref<rt::Image> image : {stageName, symbol, StageLabelImage, stageID}) {
    if (image) image->enabled(isStage);
  }
  if (!isStage) return;

  SetSymbol();
  // The count is clamped to the list: with 5 sprites, -1 gives index 0 and 9 gives index 4. The
  // test for an empty list matters, as size() - 1 would wrap round.
  if (stageID && !stageIDs.empty()) {
    stageID->sprite =
        stageIDs[std::min(static_cast<std::size_t>(std::max(stageCnt, 0)), stageIDs.size() - 1)];
  }
}

void StageSplash::SetAlpha(float alpha) const {
  if (splashCanvas) splashCanvas->alpha = alpha;
}

std::shared_ptr<rt::Sprite> StageSplash::GetStageNameSprite(std::string_view name) const {
  for (const StageNameData& entry : stageNameList) {
    if (rt::EqualsIgnoringCase(entry.stageName, name)) return entry.stagenameSprite;
  }
  return nullptr;
}

// Takes the symbols in turn: with three images, index 2 is followed by 0. Without images or a
// target the turn does not advance.
void StageSplash::SetSymbol() {
  if (symbolImages.empty() || !symbol) return;
  symbol->sprite = symbolImages.at(static_cast<std::size_t>(selectSymbol));
  selectSymbol = (selectSymbol + 1) % static_cast<int>(symbolImages.size());
}

// Returns whether the slide-in was started; for a screen that is no stage the animator is switched
// off instead.
bool StageSplash::PlayAnimation() const {
  if (!splashAnimator) return false;
  const bool isStage = symbol && symbol->enabled();
  splashAnimator->enabled(isStage);
  if (isStage) splashAnimator->Play("Stage_Fade_slideIn");
  return isStage;
}

void StageSplash::End() const {
  if (parent) parent->active(false);
}
