/*
 * Sets up the copies of a boss's generator by their id. OnActivate fills in missing references and
 * enables the generator, and OnCreateObject then handles a copy at a time. The overrides write
 * their mover's values first and call the base last, so a weapon's animator starts on a copy that
 * is already set up.
 */
#include "enemies/turrets/BossMoveIdSetter.h"

#include "enemies/Indexes.h"
#include "enemies/bosses/BossIndependentWeapon.h"
#include "enemies/bosses/BossParameterBase.h"
#include "enemies/turrets/BossMovers.h"
#include "stage/timeline/PlayField.h"

void BossMoveIdSetter::Describe(rt::Type<BossMoveIdSetter>& type) { RT_FIELDS(type, parentBoss, generator); }
RT_REGISTER(BossMoveIdSetter);

void BossMoveIdSetter::OnActivate() {
  if (!parentBoss) parentBoss = object().GetInParents<BossParameterBase>();
  if (!generator) return;
  if (!generator->parent) generator->parent = PlayField::root();
  // Comes last, so that the generator has its parent before it is enabled.
  generator->enabled(true);
}

void BossMoveIdSetter::OnCreateObject(rt::Object& created, int /*id*/) {
  if (auto* weapon = created.As<BossIndependentWeapon>()) {
    // The weapon gets its boss before its animator starts.
    weapon->SetParentBoss(parentBoss);
    weapon->IwAnimatorStart();
  }
}

void BossMoveIdSetter::VerifyCount(std::string_view field, std::size_t entries) const {
  // A longer list passes, and so does a missing generator: a createCount of 4 needs 4 entries or
  // more.
  Require(!generator || generator->createCount <= static_cast<int>(entries), field,
          "shorter than the generator's createCount");
}

void BossMove2DIdSetter::Describe(rt::Type<BossMove2DIdSetter>& type) {
  type.Extends<BossMoveIdSetter>();
  RT_FIELDS(type, tgtPos);
}
RT_REGISTER(BossMove2DIdSetter);

void BossMove2DIdSetter::OnCreateObject(rt::Object& created, int id) {
  auto* mover = created.As<BossMove2D>();
  if (mover && RequireIndex(*this, "tgtPos", tgtPos, id))
    mover->SetMoveTo(tgtPos[id].x, tgtPos[id].y, tgtPos[id].z);
  BossMoveIdSetter::OnCreateObject(created, id);
}

RT_REGISTER(BossMoveCircleIdSetter);

void BossMoveCircleIdSetter::OnCreateObject(rt::Object& created, int id) {
  if (auto* mover = created.As<BossMoveCircle>(); mover && generator) {
    const auto count = static_cast<float>(generator->createCount);
    // With 8 copies the step is 45 degrees, so id 3 starts at 135. A count of zero must not reach
    // the division.
    mover->startAngle = count > 0 ? 360 / count * static_cast<float>(id) : 0;
  }
  BossMoveIdSetter::OnCreateObject(created, id);
}

void BossMoveFowerdIdSetter::Describe(rt::Type<BossMoveFowerdIdSetter>& type) {
  type.Extends<BossMoveIdSetter>();
  RT_FIELDS(type, posY, angle);
}
RT_REGISTER(BossMoveFowerdIdSetter);

void BossMoveFowerdIdSetter::OnCreateObject(rt::Object& created, int id) {
  if (auto* copy = created.As<ObjectBase>(); copy && Require(bool(parentBoss), "parentBoss")) {
    // A list that is too short is no error here: a copy beyond its end keeps the position or angle
    // that it has. Angles add to the boss's own, so 30 on a boss at 90 gives 120.
    if (HasIndex(posY, id)) copy->pos(parentBoss->pos() + parentBoss->forward() * posY[id]);
    if (HasIndex(angle, id)) copy->angle({0, 0, parentBoss->angle().z + angle[id]});
  }
  BossMoveIdSetter::OnCreateObject(created, id);
}

void BossMoveSimpleIdSetter::Describe(rt::Type<BossMoveSimpleIdSetter>& type) {
  type.Extends<BossMoveIdSetter>();
  RT_FIELDS(type, startPos, angle);
}
RT_REGISTER(BossMoveSimpleIdSetter);

void BossMoveSimpleIdSetter::OnCreateObject(rt::Object& created, int id) {
  auto* mover = created.As<BossMoveSimple>();
  // Both lists must have the entry, or neither value is applied. The base call below runs in
  // either case.
  if (mover && RequireIndex(*this, "startPos", startPos, id) && RequireIndex(*this, "angle", angle, id)) {
    if (mover->character()) mover->character()->pos(startPos[id]);
    // Only stored here, since BossMoveSimple::OnFrame applies it to the character.
    mover->angle = angle[id];
  }
  BossMoveIdSetter::OnCreateObject(created, id);
}

void BossMoveSimpleIdSetter::Verify() {
  VerifyCount("startPos", startPos.size());
  VerifyCount("angle", angle.size());
}
