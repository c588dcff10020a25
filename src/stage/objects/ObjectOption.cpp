/*
 * Runs a small firing unit from Init to Delete. Init loads the shot limit or the time limit; each
 * frame then follows the field's seal, moves the unit, fires and checks the limit. While the field
 * is sealed the frame ends early, so neither limit runs down. The craft is told when the unit
 * goes.
 */
#include "stage/objects/ObjectOption.h"

#include "core/data/Scriptableobject_OptionAttack.h"
#include "frontend/hud/PlayerUI.h"
#include "runtime/particles/ParticleSystem.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/objects/Recycle.h"
#include "stage/shots/ObjectShot_ColorSet.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

constexpr float SWAY_RATE = 10;  ///< Radians a second.

}  // namespace

void ObjectOption::Describe(rt::Type<ObjectOption>& type) {
  type.Extends<ObjectBase>();
  RT_FIELDS(type, shotPoint, shotEffect, isChangeColor, colorFrom, colorTo, colorSpeed);
}
RT_REGISTER(ObjectOption);

const shooting::OPTION& ObjectOption::option() const { return data->setData; }

void ObjectOption::Init(ObjectPlayer& craft, std::shared_ptr<Scriptableobject_OptionAttack> attack,
                        rt::Ref<rt::Transform> shotRoot) {
  if (!Require(attack != nullptr, "data")) return;
  player = craft;
  is2 = craft.isPlayer2();
  data = std::move(attack);
  parentShot = shotRoot;
  shot = ShotInfo::initalize();
  // Only one of the two limits is loaded. The other starts at zero and may go negative, since
  // OnUpdateLimit tests just the one that applies.
  limitCounter = isCounted() ? option().limit : 0;
  limitTimer = isCounted() ? 0 : static_cast<float>(option().limit);
  startPos = pos();
  isShotSeared = false;
  isInit = false;
}

void ObjectOption::OnFrame() {
  if (isInit) return;
  if (isShotSeared != PlayField::IsSealed()) {
    isShotSeared = !isShotSeared;
    OnSealChanged();
  }
  if (isShotSeared) return;

  if (option().type == shooting::OPTION_OBJECT::Stand)
    pos(startPos + LeftOf(forward()) * std::sin(limitTimer * SWAY_RATE));
  BorderCheck(CameraRect::ScaleBorder::Player);
  OnUpdateAutoShot();
  OnUpdateLimit();
}

void ObjectOption::OnSealChanged() {
  // Only units with a shot limit outlast a seal; timed ones go as soon as it starts.
  if (!isCounted()) return Delete();

  // The list is taken at sealing and used again at the release. The unit's own transform is passed
  // over below, because its OnFrame must keep running to notice that release.
  if (isShotSeared) childList = object().GetAllInChildren<rt::Transform>();
  for (const rt::Ref<rt::Transform> child : childList) {
    if (child && child.get() != &transform()) child->object().active(!isShotSeared);
  }
  if (!player) return;
  // The craft may have moved during the seal, so the unit rejoins it there.
  if (!isShotSeared) transform().position(player->transform().position());
  player->ClearPointCache();
}

void ObjectOption::OnUpdateAutoShot() {
  const shooting::SHOT& row = option().shot;
  if (!option().isPlayerSameShot || (player && player->isInputShotKey()))
    shot.BeginVolleyIfReloaded(row.rapid);
  if (!shot.TakeVolleyGroup(row.rapid)) return;
  shot.FireGroup(row, [this](bool isReverse, float swingScale) { InstanceShot(isReverse, swingScale); });
  // A whole group costs one from the limit, however many shots it holds.
  --limitCounter;
}

void ObjectOption::InstanceShot(bool isReverse, float swingScale) {
  const rt::Transform& muzzle = shotPoint ? *shotPoint : transform();
  const rt::Ref<ObjectShot> fired =
      ObjectShot::Create(option().shot, parentShot, muzzle.position(), transform().rotation());
  if (!fired) return;
  fired->Init(option().shot, isReverse, is2 ? ShotParent::Player2 : ShotParent::Player1, swingScale);

  if (const auto coloured = fired.As<ObjectShot_ColorSet>(); coloured && isChangeColor) {
    // The absolute sine runs the blend back and forth between 0 and 1: at a timer of 0 the colour
    // is colorFrom, and at a quarter wave it is colorTo.
    const rt::Color color = rt::Lerp(colorFrom, colorTo, std::abs(std::sin(limitTimer * colorSpeed)));
    coloured->SetColor(color);
    if (shotEffect) shotEffect->startColor = color;
  }
  if (shotEffect) shotEffect->Emit(1);
}

void ObjectOption::OnUpdateLimit() {
  ShowShotsLeft(limitCounter);
  if (isCounted() ? limitCounter <= 0 : limitTimer <= 0) return Delete();
  limitTimer -= rt::Time::delta();
}

void ObjectOption::ShowShotsLeft(int count) const {
  if (player && option().type == shooting::OPTION_OBJECT::Child && isCounted())
    PlayerUI::OptionBult(is2, count);
}

void ObjectOption::Delete() {
  // Has to come before the player is cleared, or the display would not be brought to zero.
  ShowShotsLeft(0);
  // The reference is emptied before the call, so a repeated Delete does not tell the craft twice.
  if (const rt::Ref<ObjectPlayer> craft = std::exchange(player, nullptr)) craft->OnDeleteOption(*this);
  isInit = true;
  Recycle(object());
}
