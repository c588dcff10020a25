/*
 * Tests the shared groundwork: the object pool, pooled effects, a flipping material, saved values
 * and the reading of stage records. The pool tests share a scene with a manager and an empty
 * Field, and take copies of one small document through ObjectPoolManager. They tell the pool's
 * state from which copy comes next and from how many children the manager has. Tests call Step to
 * let frames pass, for instance between destroying a copy and looking at its slot.
 */
#include "core/data/ActionRecords.h"
#include "core/data/StageRecords.h"
#include "core/framework/Common.h"
#include "core/framework/EffectManager.h"
#include "core/framework/MaterialAnimation.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ObjectPoolManager.h"
#include "core/framework/Save.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/Material.h"
#include "runtime/render/Renderer.h"
#include "stage/shots/ObjectShot_ExplosionMissile.h"
#include "support/Allocations.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;

class PoolTest : public SceneTest {
 protected:
  PoolTest() {
    // Glow is switched off in the document, so finding it active in a taken copy is the pool's
    // doing.
    AddDocument("Test/Shot", "{BoxCollider: {}, children: {Glow: {active: false}}}");
    Build("Pool: {ObjectPoolManager: {}}\nField: {}");
  }

  static rt::Ref<rt::Object> Take() { return ObjectPoolManager::GetObject(Common::Load("Test/Shot")); }
  static std::vector<rt::Ref<rt::Object>> Take(int count) {
    std::vector<rt::Ref<rt::Object>> copies(static_cast<std::size_t>(count));
    for (rt::Ref<rt::Object>& copy : copies) copy = Take();
    return copies;
  }
  // Counts the manager's children, in use or not. The figure stands one above the number of
  // copies: a pool of 5 gives 6.
  static int Pooled() { return Find("Pool").transform().childCount(); }
};

TEST_F(PoolTest, ALaterManagerDestroysItsObjectAndAMissingOneIsReported) {
  Build("Second: {ObjectPoolManager: {}}");
  Step();
  // The first manager keeps its place, and the counter shows that the second is no longer counted.
  EXPECT_FALSE(rt::Scenes::FindObject("Second"));
  EXPECT_EQ(Orlenta::SingletonCounter::SingletonTotalCt, 1);

  Find("Pool").Destroy();
  Step();
  EXPECT_FALSE(Take());
  EXPECT_THAT(TakeErrors(), ElementsAre("NOT SET ObjectPoolManager Instance"));
}

TEST_F(PoolTest, StartsWithThreeCopiesAndGrowsByOne) {
  Take(3);
  EXPECT_EQ(Pooled(), 4);
  EXPECT_EQ(Take()->name(), "Shot");
  EXPECT_EQ(Pooled(), 5);
}

TEST_F(PoolTest, AReturnedCopyComesBackReady) {
  const auto copy = Take();
  copy->transform().SetParent(Find("Field").transform(), rt::Keep::World);
  copy->Get<rt::BoxCollider>()->enabled(false);
  copy->transform().Child(0)->object().active(false);
  ObjectPoolManager::DeActive(copy);
  // The copy had been moved under Field, so a count of 4 shows that freeing it also brought it
  // back to the manager.
  EXPECT_EQ(Pooled(), 4);

  EXPECT_EQ(Take(), copy);
  EXPECT_TRUE(copy->Get<rt::BoxCollider>()->enabled());
  EXPECT_TRUE(copy->transform().Child(0)->object().activeInScene());
}

TEST_F(PoolTest, TakesTheFirstInactiveCopyHoweverItWasFreed) {
  const auto copies = Take(200);
  // Copy 150 is freed without the pool being told, and before copy 70, yet 70 is to come out
  // first: the order is by place in the pool, not by time of freeing.
  copies[150]->active(false);
  ObjectPoolManager::DeActive(copies[70]);
  // Below a hidden parent one copy is still in use, and the other is freed without any hook running.
  for (const std::size_t hidden : {5U, 9U})
    copies[hidden]->transform().SetParent(Find("Field").transform(), rt::Keep::World);
  // With Field hidden, copies 5 and 9 are both out of sight, but 5 keeps its own active flag. The
  // pool has to go by that flag, or it would hand out a copy still in use.
  Find("Field").active(false);
  copies[9]->active(false);

  EXPECT_THAT(Take(3), ElementsAre(copies[9], copies[70], copies[150]));
  // The three free copies are used up, so this one must be new.
  EXPECT_THAT(copies, testing::Not(testing::Contains(Take())));
}

TEST_F(PoolTest, DestroyedCopiesAreReplacedSkippedAndCleared) {
  const auto copies = Take(4);
  copies[0]->Destroy();
  copies[2]->Destroy();
  ObjectPoolManager::DeActive(copies[3]);
  // Lets the destruction take effect, so that places 0 and 2 are empty when the pool is next
  // searched.
  Step();
  const auto replacement = Take();
  EXPECT_EQ(Take(), copies[3]);

  ObjectPoolManager::Clear();
  // The replacement took place 0. Clear has freed the copies in use and dropped the empty place 2,
  // so the rest close up to a list of three.
  EXPECT_THAT(Take(3), ElementsAre(replacement, copies[1], copies[3]));
  EXPECT_EQ(Find<Orlenta::ObjectPool>().allList().front().list.size(), 3U);
}

TEST_F(PoolTest, APoolGrowsOnRequestAndAllItsCopiesCanBeFreedAtOnce) {
  auto& pool = Find<Orlenta::ObjectPool>();
  EXPECT_EQ(pool.AddCreateObjectPools("Shot", 2), 0) << "no pool yet";
  const auto copies = Take(2);
  // The 3 copies of a new pool and the 2 added make 5.
  EXPECT_EQ(pool.AddCreateObjectPools("Shot", 2), 5);
  EXPECT_EQ(Pooled(), 6);

  pool.DeActiveAll();
  EXPECT_FALSE(copies[0]->active() || copies[1]->active());
  EXPECT_EQ(pool.allList().front().maxObject, 5);
  EXPECT_THAT(Take(2), ElementsAre(copies[0], copies[1]));
  Take(3);
  EXPECT_EQ(Pooled(), 6) << "the added copies are taken before any new one is made";
}

TEST_F(PoolTest, AWarmPoolAllocatesNothing) {
  const auto copies = Take(500);
  const auto cycle = [&] {
    for (const auto copy : copies) ObjectPoolManager::DeActive(copy);
    Step();
    // Copies are taken singly because Take(int) builds a vector, which would itself count as an
    // allocation.
    for (std::size_t i = 0; i < copies.size(); ++i) Take();
    Step();
  };
  // Two rounds let the containers reach their working size before the third is measured.
  cycle();
  cycle();
  const std::size_t before = AllocationCount();
  cycle();
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(PoolTest, APooledBlastPaysWhoeverCalledItLast) {
  AddDocument("Test/Blast", "{ParticleSystem: {}, AutoDeleteParticle: {}, ObjectShot_ExplosionMissile: {}}");
  Build(R"(
    Effects:
      rotation: [90, 0, 0]
      EffectManager: {viewParent: ., particleList: {List: [{id: 7, effect: /Test/Blast}]}})");
  // A turn of 30 degrees about z sends the up direction to (-sin 30, cos 30, 0), about (-0.5,
  // 0.866, 0), which is checked below.
  Find("Field").transform().localAngles({0, 0, 30});
  // The blast freed at the end of the first round is there to be taken again in the second, where
  // it must not keep Player2 as its owner.
  for (const ShotParent owner : {ShotParent::Player2, ShotParent::Player1}) {
    EffectManager::Call(7, Find("Field").transform(), true, owner);
    rt::Transform& blast = *Find("Effects").transform().Child(0);
    EXPECT_EQ(blast.object().Get<ObjectShot_ExplosionMissile>()->shotP, owner);
    EXPECT_THAT(blast.position(), IsNear(0, 5, -1));
    // A bullet's effect takes the source's own turn as its turn in the world, whatever its parent's.
    EXPECT_THAT(blast.up(), IsNear(-0.5F, 0.866F, 0));
    ObjectPoolManager::DeActive(blast.object());
  }
}

using FrameworkTest = SceneTest;

TEST_F(FrameworkTest, AMaterialFlipsInTurnButOnlyWhileItIsSeen) {
  Build(R"(
    Eye: {active: false, position: [0, 0, -50], Camera: {}}
    Sign:
      MeshRenderer: {mesh: Model/Craft/comanche/body}
      MaterialAnimation: {waitTime: 1, animSprite: [Sprite/en/manual01, Sprite/en/manual02]})");
  const auto& pictures = Find<MaterialAnimation>().animSprite;
  const auto shown = [] { return Find<rt::Renderer>("Sign").material()->texture; };
  StepSeconds(3);
  // Three seconds are three waits long, yet unseen the sign has not been given even its first
  // picture.
  EXPECT_FALSE(shown());

  Find("Eye").active(true);
  Step(5);
  // Each batch of 62 steps is to outlast one wait but not two, and the third look shows the list
  // starting over.
  for (const std::size_t index : {0, 1, 0}) {
    EXPECT_EQ(shown(), pictures[index]);
    Step(62);
  }
}

TEST_F(FrameworkTest, ASavedValueOutlastsTheProcessAndAnAbsentOneIsMarked) {
  namespace Save = Orlenta::Save;
  Save::SetInt("lives", 3);
  Save::SetString("name", "RVK");
  // Without this the values could come from memory rather than from what was stored.
  Restart();
  EXPECT_EQ(Save::GetInt("lives"), 3);
  EXPECT_TRUE(Save::DeleteKey("name"));
  EXPECT_FALSE(Save::DeleteKey("name"));
  // DEF_STRING and -123456 are what a read gives for an absent key.
  EXPECT_EQ(Save::GetString("name"), "DEF_STRING");
  EXPECT_EQ(Save::GetFloat("speed"), -123456);
}

TEST(RecordsTest, ABulletIdServesTheEmptyEntriesAfterIt) {
  const auto idsOf = [](std::string list) {
    shooting::TurretAction action;
    // 99 is the fallback for a place with no id at or before it, such as place 0 of ",8". In
    // "10,,11,,12," place 2 holds 11, while place 6 lies past the end and takes the 12 of place 4.
    action.bulletID = 99;
    action.bulletIDs = std::move(list);
    return std::array{action.BulletIdAt(0), action.BulletIdAt(2), action.BulletIdAt(4), action.BulletIdAt(6)};
  };
  EXPECT_THAT(idsOf(""), ElementsAre(99, 99, 99, 99));
  EXPECT_THAT(idsOf("7"), ElementsAre(7, 7, 7, 7));
  EXPECT_THAT(idsOf(",8"), ElementsAre(99, 8, 8, 8));
  EXPECT_THAT(idsOf("10,,11,,12,"), ElementsAre(10, 11, 12, 12));
}

TEST(RecordsTest, LargeEnergyDropsBeforeSmall) {
  using enum shooting::ItemType;
  const Stage::StageEnemy enemy{.dropPowerUp = 1, .dropEnergyS = 2, .dropEnergyL = 1};
  // The small drops are declared ahead of the large one, yet the large one comes out first. A
  // count of 2 gives two entries.
  EXPECT_THAT(enemy.dropItem(), ElementsAre(PowerUp, OptionEnergyL, OptionEnergyS, OptionEnergyS));
}

}  // namespace
