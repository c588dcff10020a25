/*
 * Fires a single row of a shot table from a muzzle object, on a button press or through the
 * registered `Shot` operation. The panel draws its controls once a player craft, the player and
 * bullet area references and a table are there. A shot builds an `EnemyBullet` at the muzzle,
 * gives it a heading in one of two ways, and then starts it.
 */
#include "enemies/devtools/SandBoxScene.h"

#include "core/data/Scriptableobject_Shot.h"
#include "enemies/enemies/EnemyBullet.h"
#include "runtime/host/Strings.h"
#include "runtime/ui/Gui.h"
#include "stage/craft/ObjectPlayer.h"

void SandBoxScene::Describe(rt::Type<SandBoxScene>& type) {
  RT_FIELDS(type, player, BulletArea, shotObj, shotData, shotID, isPlayField, circleSpanNum);
  RT_OPERATIONS(type, Shot);
}
RT_REGISTER(SandBoxScene);

void SandBoxScene::OnDrawGui() {
  namespace Gui = rt::Gui;
  if (!ObjectPlayer::Of(false)) return Gui::Label("<color=red>Not ObjectPlayer Instance</color>");
  if (!player || !BulletArea) {
    if (!player) Gui::Label("<color=red>Not attach player</color>");
    if (!BulletArea) Gui::Label("<color=red>Not attach BulletArea</color>");
    return;
  }
  if (!shotData) return;

  // Text that is not a number keeps the former ID. Any whole number is accepted here; `Shot`
  // checks it against the table.
  shotID = rt::ParseInt(Gui::TextField(std::to_string(shotID))).value_or(shotID);
  isPlayField = Gui::Toggle(isPlayField, "PlayField内");
  if (Gui::Button("shot")) Shot();
}

void SandBoxScene::Shot() {
  if (!shotData || shotID < 0 || shotID >= std::ssize(shotData->setData))
    return rt::LogError("選択のIDの弾はありません");
  // The panel does not look at `shotObj`, and the operation can run without the panel, so both
  // references are checked again.
  if (!Require(shotObj != nullptr, "shotObj") || !Require(BulletArea != nullptr, "BulletArea")) return;

  const shooting::SHOT& row = shotData->setData[shotID];
  const rt::Transform& muzzle = shotObj->transform();
  EnemyBullet bullet(*this, row, BulletArea->transform(), muzzle.position());
  const rt::Ref<ObjectShot> shot = bullet.shot();
  if (!shot) return rt::LogInfo("NOT Object :{}", row.commons.prefab ? row.commons.prefab->name() : "");

  if (isPlayField) {
    bullet.Turn(muzzle.rotation());
  } else {
    const rt::Vec3 ahead = BulletArea->transform().PointToLocal(muzzle.position() + muzzle.forward());
    // The bullet sits at the muzzle, so subtracting its local position from the point one unit
    // ahead leaves the muzzle's forward as the bullet area sees it. A direction of (0, 1) is 90
    // degrees, and a `circleSpanNum` of 15 makes it 105.
    const rt::Vec3 direction = ahead - shot->transform().localPosition();
    shot->isGlobal = false;
    shot->angle({0, 0, circleSpanNum + std::atan2(direction.y, direction.x) * rt::TO_DEGREES});
  }
  bullet.Fire();
}
