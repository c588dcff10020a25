// An ObjectPlayer's guns and its option attack.

#include "core/data/Scriptableobject_OptionAttack.h"
#include "core/data/Scriptableobject_Shot.h"
#include "core/framework/ObjectPoolManager.h"
#include "core/save/DiaManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/dialogs/GemShortage.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/PauseMenu.h"
#include "runtime/particles/ParticleSystem.h"
#include "stage/craft/Comanche_Laser.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/Achievements.h"
#include "stage/objects/ObjectOption.h"
#include "stage/timeline/PlayField.h"

namespace {

using shooting::OPTION_OBJECT;

/// From a level's main shot to its sub shot in the shot table.
constexpr int SUB_ROW_OFFSET = 2;
constexpr int MAX_STANDING_UNITS = 6;
constexpr int OPTION_GEM_PRICE = 50;
constexpr int FULL_STOCK_ATTACKS = 6;
/// The trail gains a point when the craft has come this far from the last one.
constexpr float TRAIL_STEP = 0.1F;

}  // namespace

// Guns

bool ObjectPlayer::isInputShotKey() const { return !PlayField::IsSealed() && inShotTime > 0; }

// The main shot uses row shotLevel and the sub shot the row two further on, so level 1 fires rows
// 1 and 3. The sub shot starts at level 1. A level outside the table gives null, and the callers
// then skip that gun.
const shooting::SHOT* ObjectPlayer::ShotRow(bool isSub) const {
  if (!shotData || shotLevel < (isSub ? 1 : 0)) return nullptr;
  const std::size_t row = static_cast<std::size_t>(shotLevel) + (isSub ? SUB_ROW_OFFSET : 0);
  return row < shotData->setData.size() ? &shotData->setData[row] : nullptr;
}

// Reads the trigger only. Rows with isAuto start a volley here, and OnUpdateAutoShot creates its
// shots.
void ObjectPlayer::OnUpdateShot() {
  if (!isFiring()) return;
  CheckInputShot(shotInfoMain, false);
  CheckInputShot(shotInfoSub, true);
}

// A row without isAuto fires its group at once, while one with isAuto only has its volley begun.
void ObjectPlayer::CheckInputShot(ShotInfo& info, bool isSub) {
  const shooting::SHOT* row = ShotRow(isSub);
  if (!row) return;
  if (row->rapid.isAuto) {
    info.BeginVolleyIfReloaded(row->rapid);
  } else if (info.TakeSingleGroup(row->rapid)) {
    CreateShot(info, *row, !isSub);
  }
}

void ObjectPlayer::OnUpdateAutoShot() {
  AutoShotEx(shotInfoMain, false);
  AutoShotEx(shotInfoSub, true);
}

// The trigger is not checked here, so a volley already begun goes on after the key is released,
// until it ends or StopVolleys cuts it.
void ObjectPlayer::AutoShotEx(ShotInfo& info, bool isSub) {
  const shooting::SHOT* row = ShotRow(isSub);
  if (row && row->rapid.isAuto && info.TakeVolleyGroup(row->rapid)) CreateShot(info, *row, !isSub);
}

// FireGroup calls back for each shot of the group, while the muzzle effect is emitted once for the
// whole group.
void ObjectPlayer::CreateShot(ShotInfo& info, const shooting::SHOT& row, bool isPlayEffect) {
  info.FireGroup(row, [&](bool isReverse, float swingScale) { InstanceShot(row, isReverse, swingScale); });
  if (!isPlayEffect || !effectShot) return;
  effectShot->transform().localScale(row.commons.effShotScale);
  effectShot->Emit(1);
}

// The shot starts at parentModel if there is one, but takes its rotation from the craft itself.
void ObjectPlayer::InstanceShot(const shooting::SHOT& row, bool isReverse, float swingScale) {
  const rt::Transform& muzzle = parentModel ? *parentModel : transform();
  const rt::Ref<ObjectShot> shot =
      ObjectShot::Create(row, parentShot, muzzle.position(), transform().rotation());
  if (!shot) return;
  shot->Init(row, isReverse, shotParent(), swingScale);
  isCreditShot = true;
}

void ObjectPlayer::StopVolleys() {
  shotInfoMain.Stop();
  shotInfoSub.Stop();
}

// The trigger state is passed on in every call, so the laser also learns of a release.
void ObjectPlayer::OnUpdateLaser() const {
  if (!laser) return;
  laser->SetLaser(shotLevel > 0, shotLevel > 1);
  laser->SetInput(isFiring());
}

// The option attack

bool ObjectPlayer::isCoolTimeOption() const {
  // An option marked isSingle stays blocked while one of its units is listed, whatever the cool
  // time says.
  const bool isOutAlready = optionData && optionData->setData.isSingle && !listOption.empty();
  return !_isPlay || optionCoolTime > 0 || isOutAlready || PlayField::IsSealed();
}

void ObjectPlayer::OnUpdateOptionAttack() {
  // Payment comes after these checks because it takes energy or gems, or opens a dialog.
  if (isCoolTimeOption() || !optionData || !isOption() || optionComanche >= MAX_STANDING_UNITS) return;
  if (!PayForOptionAttack()) return;

  const shooting::OPTION& option = optionData->setData;
  optionCoolTime = option.coolTime;
  SoundManager::CallSE("OPTION_ATK");
  if (option.type == OPTION_OBJECT::Shot) {
    // An option of type Shot goes through the guns' own path with its own ShotInfo, so it doesn't
    // disturb their volleys, and it plays no muzzle effect.
    CreateShot(shotInfoOption, option.shot, false);
  } else {
    CreateOptionObject();
  }
  if (effectOptionEnter) effectOptionEnter->Emit(1);
  AddOptionCnt();
}

// Energy is spent first and gems only when it falls short. With neither, the player is asked about
// the shop and the attack doesn't happen.
bool ObjectPlayer::PayForOptionAttack() {
  if (optionEnergy() >= bomb_cost()) {
    // The stock is measured before the cost comes off: at a cost of 10, holding 60 reports the
    // achievement and leaves 50.
    if (optionEnergy() >= FULL_STOCK_ATTACKS * bomb_cost()) Achievements::Report(Achievements::OPTION_STOCK);
    optionEnergy(optionEnergy() - bomb_cost());
    return true;
  }
  if (DiaManager::GetDia() >= OPTION_GEM_PRICE) {
    DiaManager::AddDia(-OPTION_GEM_PRICE);
    return true;
  }
  if (ConfirmManager::Instance)
    ConfirmManager::Instance->DisplayIngame(GemShortage::Question(), ClickConfirmYes);
  // Even a yes in the dialog doesn't fire this attack; a later one has to pay anew.
  return false;
}

// The dialog and the pause menu are dealt with before the shop opens, and the shop opens even if
// neither exists.
void ObjectPlayer::ClickConfirmYes() {
  if (ConfirmManager::Instance) ConfirmManager::Instance->AndroidBack();
  if (PauseMenu::Instance()) PauseMenu::Instance()->Open();
  GemShortage::OpenShop();
}

void ObjectPlayer::AddOptionCnt() const { PlayerInfo::Count(isPlayer2(), &shooting::SCORE::optionCount); }

void ObjectPlayer::CreateOptionObject() {
  const shooting::OPTION& option = optionData->setData;
  if (!Require(bool(option.prefab), "optionData.prefab")) return;
  const bool isChild = option.type == OPTION_OBJECT::Child;
  // Child options make at least one unit, so a count of 0 still gives one. Other types make
  // exactly one.
  const int count = isChild ? std::max(option.childOnly.objectCount, 1) : 1;
  for (int i = 0; i < count; ++i) {
    const rt::Ref<rt::Object> copy = ObjectPoolManager::GetObject(option.prefab);
    if (!copy) return;
    copy->transform().SetParent(transform().parent(), rt::Keep::Local);
    copy->transform().position(transform().position());
    copy->transform().rotation(transform().rotation());
    // A pooled copy may still carry its ObjectOption from an earlier use, so one is added only if
    // it is missing.
    ObjectOption& unit = copy->As<ObjectOption>() ? *copy->As<ObjectOption>() : copy->Add<ObjectOption>();
    unit.Init(*this, optionData, parentShot);
    // Listed units follow the craft's angle and hold back a further isSingle attack.
    if (isChild || option.isSingle) listOption.emplace_back(unit);
  }
  // Child units start the trail, while the others count towards MAX_STANDING_UNITS.
  if (isChild) {
    isPointCash = true;
  } else {
    ++optionComanche;
  }
}

// Drops the unit along with any dead references. When the last one goes, the trail is cleared so
// that the next units don't start on old points.
void ObjectPlayer::OnDeleteOption(ObjectOption& option) {
  std::erase_if(listOption, [&](rt::Ref<ObjectOption> unit) { return !unit || unit.get() == &option; });
  if (listOption.empty()) {
    isPointCash = false;
    pointCash.clear();
  }
  if (optionData && optionData->setData.type == OPTION_OBJECT::Stand) --optionComanche;
}

// Records the craft's path, newest point last, and strings the child units along it.
void ObjectPlayer::OnUpdatePointCash() {
  std::erase(listOption, nullptr);
  for (const rt::Ref<ObjectOption> unit : listOption) unit->angle(angle());
  if (!isPointCash || listOption.empty()) return pointCash.clear();
  // While the craft has barely moved, no point is added and the units stay where they are.
  if (!pointCash.empty() && glm::distance(pointCash.back().pos, pos()) < TRAIL_STEP) return;
  pointCash.push_back({pos()});

  std::optional<std::size_t> oldestNeeded;
  // Unit i trails by (i + 1) lengths: with a length of 0.5, the third sits 1.5 back along the
  // path.
  for (std::size_t i = 0; i < listOption.size(); ++i)
    oldestNeeded =
        PlaceOnTrail(*listOption[i], optionData->setData.childOnly.length * static_cast<float>(i + 1));
  // The last unit's answer is the one kept, as it reaches furthest back. Points older than its
  // segment are dropped; if the trail is still too short for it, nothing is.
  if (oldestNeeded)
    pointCash.erase(pointCash.begin(), pointCash.begin() + static_cast<std::ptrdiff_t>(*oldestNeeded));
}

/// Answers the older point of the segment that the unit is put on; none while the trail is too short for it.
std::optional<std::size_t> ObjectPlayer::PlaceOnTrail(ObjectOption& unit, float distance) const {
  // Walks back from the newest point, taking each segment off the distance. With points at 0, 0.4
  // and 1.0 and a distance of 0.8, the 0.6 segment leaves 0.2, which is half of the 0.4 segment,
  // so the unit goes to 0.2 and the answer is 0. The trail must hold at least one point, or size()
  // - 1 would wrap.
  for (std::size_t newer = pointCash.size() - 1; newer > 0; --newer) {
    const float length = glm::distance(pointCash[newer].pos, pointCash[newer - 1].pos);
    if (length >= distance) {
      unit.SetPos(rt::Lerp(pointCash[newer].pos, pointCash[newer - 1].pos, distance / length));
      return newer - 1;
    }
    distance -= length;
  }
  return std::nullopt;
}

void ObjectPlayer::OptionAtkCoolTime() {
  if (isAutoChargeOption) {
    // The whole charge takes about a second.
    const int goal = std::min(PlayerInfo::bomb_start(isPlayer2()), PlayerInfo::bomb_max(isPlayer2()));
    // Rounding up keeps a small goal from charging by 0 each frame. A goal of 90 at 1/60 s gives
    // 1.5, so 2 is added.
    const int charge = rt::ToInt(std::ceil(rt::Time::delta() * static_cast<float>(goal)));
    // Energy already above the goal is left as it is, and the charge then ends.
    if (optionEnergy() < goal) optionEnergy(std::min(optionEnergy() + charge, goal));
    isAutoChargeOption = optionEnergy() < goal;
  }
  PlayerUI::Bomb_Cool(isPlayer2(), isCoolTimeOption());
}
