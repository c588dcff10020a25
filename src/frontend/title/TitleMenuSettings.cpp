/*
 * Ties the widgets of the title menu to the player's settings in PlayerInfo. A row changes through
 * SetIndex, which clamps the value, stores it through the virtual index and recolours the images;
 * activation sends the stored value down the same path. The difficulty and control rows override
 * index, so PlayerInfo is their only store. A slider is placed from its stored factor on
 * activation and from then on writes it back in every frame.
 */
#include "frontend/title/TitleMenuSettings.h"

#include "core/data/Scriptableobject_Difficulty.h"
#include "frontend/menus/Confine.h"
#include "frontend/title/SelectMenuSystem.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

/// TypeA, TypeB, or TypeC for anything else.
int AmongFirstThreeTypes(int type) {
  // Reading and writing both pass through here, so a stored type beyond TypeC shows as TypeC and
  // the row cannot save one.
  constexpr int TYPE_C = static_cast<int>(InputType::TypeC);
  return type >= 0 && type < TYPE_C ? type : TYPE_C;
}

}  // namespace

void TitleMenuSettingBase::Describe(rt::Type<TitleMenuSettingBase>& type) {
  RT_FIELDS(type, selectImage, colorSelect, colorNotSelect, _index);
  RT_OPERATIONS(type, SetIndex, MoveIndexL, MoveIndexR);
}
RT_REGISTER(TitleMenuSettingBase);

void TitleMenuSettingBase::SetIndex(int value) {
  value = std::clamp(value, 0, lastIndex());
  index(value);
  ColourChoice(selectImage, value, colorSelect, colorNotSelect);
}

// With three images, a step left from 0 asks for -1 and wraps to 2; an empty row stays at 0.
void TitleMenuSettingBase::MoveIndexL() { SetIndex(Confine(index() - 1, 0, lastIndex(), true)); }

void TitleMenuSettingBase::MoveIndexR() { SetIndex(Confine(index() + 1, 0, lastIndex(), true)); }

void TitleMenuDifficultySetting::Describe(rt::Type<TitleMenuDifficultySetting>& type) {
  type.Extends<TitleMenuSettingBase>();
  RT_FIELDS(type, data, label);
}
RT_REGISTER(TitleMenuDifficultySetting);

int TitleMenuDifficultySetting::index() const { return PlayerInfo::difficulty(); }

void TitleMenuDifficultySetting::index(int value) { PlayerInfo::difficulty(value); }

void TitleMenuDifficultySetting::SetIndex(int value) {
  // Without data the difficulty falls back to 0, and neither the row nor the label is touched.
  if (!data) return index(0);
  TitleMenuSettingBase::SetIndex(value);
  // Read back instead of using `value`, which the base may have clamped.
  const auto chosen = static_cast<size_t>(index());
  if (label && Require(chosen < data->setData.size(), "data", "too short")) {
    label->text = data->setData[chosen].name;
  }
}

void DifficultyMark::Describe(rt::Type<DifficultyMark>& type) { RT_FIELDS(type, difficulty, mark); }
RT_REGISTER(DifficultyMark);

void DifficultyMark::OnAfterFrame() {
  if (mark) mark->active(PlayerInfo::difficulty() == difficulty);
}

RT_REGISTER(TitleMenuInputSetting);

int TitleMenuInputSetting::index() const {
  return AmongFirstThreeTypes(static_cast<int>(PlayerInfo::inputType()));
}

void TitleMenuInputSetting::index(int value) {
  PlayerInfo::inputType(static_cast<InputType>(AmongFirstThreeTypes(value)));
}

void TitmeMenuSpeedfactor::Describe(rt::Type<TitmeMenuSpeedfactor>& type) {
  RT_FIELDS(type, slider, min, max, isRotate);
}
RT_REGISTER(TitmeMenuSpeedfactor);

void TitmeMenuSpeedfactor::OnActivate() {
  if (!Require(bool(slider), "slider")) return;
  slider->value(rt::Progress(min, max, isRotate ? PlayerInfo::rotateFactor() : PlayerInfo::speedFactor()));
}

// Overwrites the stored factor in every frame, so OnActivate has to place the slider first. With
// the default range of 0.5 to 1.5, a slider at 0.25 stores 0.75.
void TitmeMenuSpeedfactor::OnFrame() {
  if (!slider) return;
  const float factor = rt::Lerp(min, max, slider->value());
  isRotate ? PlayerInfo::rotateFactor(factor) : PlayerInfo::speedFactor(factor);
}
