/*
 * Runs a transport that carries several cannons, from its entry to its fall. Its shots follow a
 * plan read from the pattern's texts, one text per cannon, which is merged into a single list by
 * time and worked off by a routine. When it breaks up it gives score, an effect and items; with a
 * delay set, it also stops that routine and plays a fall that ends in its deletion.
 */
#include "enemies/enemies/EnemyC17.h"

#include "core/framework/EffectManager.h"
#include "enemies/enemies/C17Cannon.h"
#include "enemies/enemies/EnemyBullet.h"
#include "runtime/animation/Animator.h"
#include "runtime/host/Strings.h"
#include "stage/objects/ObjectItem.h"
#include "stage/objects/ObjectItemDrop.h"

namespace {

constexpr int EXPLOSION_EFFECT = 1410;
constexpr rt::Vec3 EXPLOSION_ANGLES{180, 0, 0};
constexpr float DESTROYED_LIFE = 0.1F;
constexpr int FRAMES_UNTIL_THE_FALL_PLAYS = 3;

}  // namespace

void EnemyC17::Describe(rt::Type<EnemyC17>& type) {
  type.Extends<EnemyParameter>();
  RT_FIELDS(type, cannonList, deadAnimator, defaultBodyRotation);
}
RT_REGISTER(EnemyC17);

void EnemyC17::OnInit() {
  if (Require(enemyBody != nullptr, "enemyBody")) enemyBody->localAngles(defaultBodyRotation);
}

void EnemyC17::OnPlay() {
  if (moveAnimator) moveAnimator->speed = 1;
  for (const rt::Ref<C17Cannon> cannon : cannonList) {
    if (cannon) cannon->StartTargetting();
  }
  explosionEffId = EXPLOSION_EFFECT;
  if (deadAnimator) {
    deadAnimator->Play("dead");
    // The fall is loaded but frozen at its start until `IEFall` sets the speed to 1.
    deadAnimator->speed = 0;
    Invincible(0, true);
  }
}

void EnemyC17::Shot() {
  // The times in the plan count from this moment.
  shotStartTime = rt::Time::now();
  if (Require(param != nullptr, "param")) Start(IEFirePlan(ReadShotPlan()));
}

std::vector<EnemyC17::ShotDatas> EnemyC17::ReadShotPlan() const {
  const std::vector<std::string>& texts = param->animationParameter;
  // An empty first text means no plan at all, even if later cannons have times.
  if (texts.empty() || texts[0].empty()) return {};

  std::vector<ShotDatas> plan;
  for (int cannon = 0; cannon < std::ssize(texts); ++cannon) {
    std::string times = texts[cannon];
    // The texts "1.5,3;" and "2" become 1.5 for cannon 0, 2 for cannon 1 and 3 for cannon 0. Empty
    // pieces are skipped, but one bad entry discards the whole plan.
    std::erase(times, ';');
    for (const std::string_view piece : rt::Split(times, ',')) {
      if (piece.empty()) continue;
      const std::optional<float> time = rt::ParseFloat(piece);
      if (!Require(time.has_value(), "animationParameter", "not a number")) return {};
      // Checked per time, so a text without times needs no cannon, and `IEFirePlan` can use the
      // index as it is.
      if (!Require(cannon < std::ssize(cannonList) && cannonList[cannon], "cannonList", "too short"))
        return {};
      plan.push_back({*time, cannon});
    }
  }
  // The routine waits for one entry after another, so a late time in front would hold back the
  // earlier ones. Equal times keep the order of the cannons.
  std::ranges::stable_sort(plan, {}, &ShotDatas::time);
  return plan;
}

rt::Routine EnemyC17::IEFirePlan(std::vector<ShotDatas> plan) {
  for (const ShotDatas& shot : plan) {
    // The wait comes before the test, so two entries with the same time fire in successive frames.
    do {
      co_await rt::EndOfFrame();
    } while (shot.time >= rt::Time::now() - shotStartTime);
    if (isEnd) break;
    FireCannon(cannonList[shot.cannon]->transform());
  }
}

void EnemyC17::FireCannon(const rt::Transform& cannon) {
  EnemyBullet bullet(*this, shotData, transform().parent(), cannon.position());
  if (const rt::Ref<ObjectCharacter> target = GetTargetPlayerChara()) {
    // Aiming comes before `JoinTarget`, which changes the parent that the direction refers to but
    // keeps the bullet's pose in the world.
    bullet.Aim(target->pos() - InParentSpaceOf(transform(), cannon.position()))
        .JoinTarget(target->transform());
  } else {
    bullet.Turn(cannon.rotation());
  }
  bullet.Fire();
}

void EnemyC17::Explosion() {
  if (!BreakUp()) return;
  // This comes before the rewards and, through `StopRoutines`, ends any shots still planned.
  if (explosionDereteDelay > 0) DeadEffect();
  if (!object().active()) return;

  // A break-up with life left, 0.1 or more, earns no score.
  if (explosionAddScore > 0 && life < DESTROYED_LIFE) AddExplosionScore(explosionAddScore);
  EffectManager::Call(explosionEffId, body().position(), EXPLOSION_ANGLES, rt::ONE);
  ThrowCarriedItemsAtTarget();
  const rt::Ref<ObjectItemDrop> drops = object().Get<ObjectItemDrop>();
  if (drops && enableItemDrop()) drops->ItemDrop(body());
  isInvincible(true);
  Delete(explosionDereteDelay);
}

void EnemyC17::ThrowCarriedItemsAtTarget() {
  // The list is taken before the release, after which the items may no longer be found below this
  // object.
  const std::vector<rt::Ref<ObjectItem>> items = object().GetAllInChildren<ObjectItem>();
  ReleaseCarriedItems(body());
  for (const rt::Ref<ObjectItem> item : items) item->axis(GetTargetPlayerPos() - item->pos());
}

void EnemyC17::DeadEffect() {
  // Stopping has to come before `IEFall` is started, or it would end the fall as well.
  StopRoutines();
  Invincible(FOREVER, false);
  if (moveAnimator) moveAnimator->speed = 0;
  if (Require(deadAnimator != nullptr, "deadAnimator")) Start(IEFall());
}

rt::Routine EnemyC17::IEFall() {
  deadAnimator->speed = 1;
  deadAnimator->Play("dead");
  co_await rt::NextFrame();
  // These frames let `Play` take effect; a finished time left from before would end the loop at
  // once and cut the fall short.
  for (int frame = 0; frame < FRAMES_UNTIL_THE_FALL_PLAYS; ++frame) co_await rt::EndOfFrame();
  while (deadAnimator->currentState().normalizedTime < 1) co_await rt::NextFrame();
  Delete(0);
}
