// The tables are small and many, so they share one source file.

#include "core/data/ScriptableObject_BossTurretAction.h"
#include "core/data/ScriptableObject_EnemyAnimationPattern.h"
#include "core/data/ScriptableObject_Stage.h"
#include "core/data/ScriptableObject_StageEX.h"
#include "core/data/ScriptableObject_StageEnemy.h"
#include "core/data/ScriptableObject_StageEnemyShot.h"
#include "core/data/Scriptableobject_Advice.h"
#include "core/data/Scriptableobject_Base.h"
#include "core/data/Scriptableobject_BossParameter.h"
#include "core/data/Scriptableobject_Difficulty.h"
#include "core/data/Scriptableobject_Ending.h"
#include "core/data/Scriptableobject_Item.h"
#include "core/data/Scriptableobject_OptionAttack.h"
#include "core/data/Scriptableobject_Particle.h"
#include "core/data/Scriptableobject_PlayerAnim.h"
#include "core/data/Scriptableobject_SOUNDLIST.h"
#include "core/data/Scriptableobject_Screen.h"
#include "core/data/Scriptableobject_Shot.h"
#include "core/sound/SoundManager.h"
#include "runtime/scene/Scenes.h"

void Scriptableobject_Screen::Describe(rt::Type<Scriptableobject_Screen>& type) {
  RT_FIELDS(type, ScreenDataList);
}
RT_REGISTER(Scriptableobject_Screen);

// Returns a copy, so changes to it do not reach the table. If two rows share an id, the first one
// wins.
std::optional<ScreenData::Screen> Scriptableobject_Screen::SelectScreenData(int id) const {
  const auto found = std::ranges::find(ScreenDataList, id, &ScreenData::Screen::id);
  return found == ScreenDataList.end() ? std::nullopt : std::optional(*found);
}

std::optional<ScreenData::Screen> Scriptableobject_Screen::SelectScreenData(
    std::string_view sceneName) const {
  const auto found = std::ranges::find(ScreenDataList, sceneName, &ScreenData::Screen::SceneName);
  return found == ScreenDataList.end() ? std::nullopt : std::optional(*found);
}

// Logs each row whose scene does not exist and carries on, so one pass reports them all.
void Scriptableobject_Screen::Verify() {
  for (const ScreenData::Screen& screen : ScreenDataList) {
    if (!rt::Scenes::Exists(screen.SceneName)) {
      rt::LogError("{}: screen {} has no scene \"{}\"", assetPath(), screen.id, screen.SceneName);
    }
  }
}

void Scriptableobject_Particle::OBJ_LIST::Describe(rt::Type<OBJ_LIST>& type) { RT_FIELDS(type, id, effect); }

void Scriptableobject_Particle::Describe(rt::Type<Scriptableobject_Particle>& type) { RT_FIELDS(type, List); }
RT_REGISTER(Scriptableobject_Particle);

// An empty result has two possible causes: no entry has the id, or the first entry that has it
// holds no template.
rt::Ref<rt::Object> Scriptableobject_Particle::GetEffectObject(int id) const {
  const auto found = std::ranges::find(List, id, &OBJ_LIST::id);
  return found == List.end() ? nullptr : found->effect;
}

void Scriptableobject_Particle::Verify() {
  for (const OBJ_LIST& entry : List) {
    if (!entry.effect) {
      rt::LogError("{}: effect {} has no template", assetPath(), entry.id);
    } else if (GetEffectObject(entry.id) != entry.effect) {
      rt::LogError("{}: effect {} is listed twice", assetPath(), entry.id);
    }
  }
}

void Scriptableobject_Base::SE::Describe(rt::Type<SE>& type) {
  RT_FIELDS(type, fileName, detail, ResourceLoadPath, AssetBundleName, AssetBundlePath, isLoop);
}

void Scriptableobject_Base::Describe(rt::Type<Scriptableobject_Base>& type) { RT_FIELDS(type, List); }
// The registered type is the derived list, which adds no fields and inherits its Describe from
// Scriptableobject_Base.
RT_REGISTER(Scriptableobject_SOUNDLIST);

// Returns null for a negative index, for one past the end and for a free place in the list. The
// list still owns the sound, so the pointer is good only while the entry stays in it.
const Scriptableobject_Base::SE* Scriptableobject_Base::Find(int index) const {
  return index >= 0 && index < std::ssize(List) ? List[static_cast<std::size_t>(index)].get() : nullptr;
}

// Skips free places and returns the first sound with the name, compared with letter case. A later
// sound of the same name can be reached by index only.
const Scriptableobject_Base::SE* Scriptableobject_Base::Find(std::string_view fileName) const {
  for (const std::shared_ptr<SE>& sound : List) {
    if (sound && sound->fileName == fileName) return sound.get();
  }
  return nullptr;
}

void Scriptableobject_Base::Verify() {
  for (const std::shared_ptr<SE>& sound : List) {
    // Free places are allowed and are not reported.
    if (!sound) continue;
    if (!SoundManager::GetClip(sound->ResourceLoadPath, sound->AssetBundleName, sound->AssetBundlePath)) {
      rt::LogError("{}: sound {} has no clip", assetPath(), sound->fileName);
    }
    // Compares addresses, so a repeated name is reported even if both entries are otherwise equal.
    // With "hit" at places 0 and 4, Find gives place 0 both times, and only place 4 is logged.
    if (Find(sound->fileName) != sound.get())
      rt::LogError("{}: sound {} is listed twice", assetPath(), sound->fileName);
  }
}

void Scriptableobject_Item::Describe(rt::Type<Scriptableobject_Item>& type) {
  RT_FIELDS(type, prefab, setData);
}
RT_REGISTER(Scriptableobject_Item);

// A row's position in setData is its shot id, as ScriptableObject_StageEX::Verify shows by
// indexing with shotID. Inserting or moving a row therefore changes the bullets of the spawns that
// point at the rows after it.
void Scriptableobject_Shot::Describe(rt::Type<Scriptableobject_Shot>& type) { RT_FIELDS(type, setData); }
RT_REGISTER(Scriptableobject_Shot);

void Scriptableobject_Advice::Describe(rt::Type<Scriptableobject_Advice>& type) { RT_FIELDS(type, setData); }
RT_REGISTER(Scriptableobject_Advice);

void Scriptableobject_Difficulty::Describe(rt::Type<Scriptableobject_Difficulty>& type) {
  RT_FIELDS(type, setData);
}
RT_REGISTER(Scriptableobject_Difficulty);

void Scriptableobject_Ending::Describe(rt::Type<Scriptableobject_Ending>& type) { RT_FIELDS(type, setData); }
RT_REGISTER(Scriptableobject_Ending);

// Here setData is one OPTION, unlike the lists of that name in the other tables.
void Scriptableobject_OptionAttack::Describe(rt::Type<Scriptableobject_OptionAttack>& type) {
  RT_FIELDS(type, setData);
}
RT_REGISTER(Scriptableobject_OptionAttack);

// animatorName and invincibleTime are records themselves, with their fields listed in their own
// Describe.
void Scriptableobject_PlayerAnim::Describe(rt::Type<Scriptableobject_PlayerAnim>& type) {
  RT_FIELDS(type, animatorName, invincibleTime, clearMoveCurve, clearMoveTime);
}
RT_REGISTER(Scriptableobject_PlayerAnim);

void ScriptableObject_BossTurretAction::Describe(rt::Type<ScriptableObject_BossTurretAction>& type) {
  RT_FIELDS(type, actionList);
}
RT_REGISTER(ScriptableObject_BossTurretAction);

void ScriptableObject_EnemyAnimationPattern::Describe(
    rt::Type<ScriptableObject_EnemyAnimationPattern>& type) {
  RT_FIELDS(type, list);
}
RT_REGISTER(ScriptableObject_EnemyAnimationPattern);

// The pattern table is a separate asset held by shared pointer. It may be null, and then
// FindPattern finds nothing.
void ScriptableObject_StageEX::Describe(rt::Type<ScriptableObject_StageEX>& type) {
  RT_FIELDS(type, stageEnemyData, pattern);
}
RT_REGISTER(ScriptableObject_StageEX);

void ScriptableObject_StageEnemy::Describe(rt::Type<ScriptableObject_StageEnemy>& type) {
  RT_FIELDS(type, stageEnemyData);
}
RT_REGISTER(ScriptableObject_StageEnemy);

void ScriptableObject_StageEnemyShot::Describe(rt::Type<ScriptableObject_StageEnemyShot>& type) {
  RT_FIELDS(type, shotData);
}
RT_REGISTER(ScriptableObject_StageEnemyShot);

void ScriptableObject_Stage::Describe(rt::Type<ScriptableObject_Stage>& type) {
  RT_FIELDS(type, stageEnemyData);
}
RT_REGISTER(ScriptableObject_Stage);

// This one is a component, not an asset, and it declares no Describe of its own.
RT_REGISTER(Scriptableobject_BossParameter);
